#pragma once

#include <optional>
#include <vector>

#include "engine/data/description.h"
#include "engine/ui/sprite.h"
#include "game/state/index/dop.h"
#include "game/state/index/dop_sprite.h"
#include "game/state/index/effect.h"
#include "game/state/index/head.h"
#include "game/state/index/hero_kind.h"
#include "game/state/index/item.h"
#include "game/state/index/other.h"
#include "game/state/index/pet.h"
#include "game/state/index/sound.h"
#include "game/state/index/spell.h"
#include "game/state/index/text_id.h"
#include "game/state/indexed_table.h"

namespace holdout {

class App;
class SoundClip;
struct Material;

/// A head or a pet as the gem shop offers it.
struct CompanionClass {
    Sprite Image;
    bool IsActive = false;  ///< It has an ability that is used from a button.
    int Cost = 0;           ///< In gems.
    TextId TitleVal = TextId::None;
    TextId DescrVal = TextId::None;

    static void Describe(Description<CompanionClass>& d);
};
using HeadClass = CompanionClass;
using PetClass = CompanionClass;

/// One kind of zombie that a spawner may choose.
struct ZombStruct {
    const Object* ZombObj = nullptr;
    float ChanceToSpawn = 1;
    float Difficult = 0;

    static void Describe(Description<ZombStruct>& d);
};

/// Everything that the rules choose by index: `Get<Catalogue>().Particles[Effect::Puff]`.
/// Each file of data/catalogue fills in the entries of its own area.
class Catalogue {
public:
    template <class Key, int kSize>
    using Templates = IndexedTable<Key, const Object*, kSize>;

    Catalogue() = default;
    explicit Catalogue(App& app);

    Templates<HeroKind, kHeroKindCount> HeroesToCreate;
    Templates<Item, kItemCount> ItemsToPlace;
    Templates<Item, kItemCount> GhostItems;
    std::vector<const Object*> CardsObjs;
    Templates<Dop, kDopCount> DopObjects;
    Templates<Other, kOtherCount> OtherObjects;
    Templates<Effect, kEffectCount> Particles;

    Templates<Spell, kSpellCount> SpellObjects;
    IndexedTable<Spell, Sprite, kSpellCount> SpellSprites;
    IndexedTable<Spell, int, kSpellCount> SpellTimeReload;  ///< Seconds in data, frames in a running game.

    IndexedTable<Head, HeadClass, kHeadCount> Heads;
    Templates<HeadSpell, kHeadSpellCount> activeHeadSpellPrefabs;
    Templates<Head, kHeadCount> HeadSpellPictures;  ///< Shown at the caster of a spell that has no object.
    std::vector<int> headSpellTimers;               ///< Seconds, from `kFirstActiveHead` on.

    IndexedTable<Pet, PetClass, kPetCount> Pets;
    Templates<Pet, kPetCount> petsPrefabs;
    IndexedTable<Pet, int, kPetCount> petSpellTimers;  ///< Seconds.

    std::vector<ZombStruct> ZombArray;
    std::vector<ZombStruct> ZombHardArray;

    IndexedTable<Sound, const SoundClip*, kSoundCount> Sounds;
    const Object* BoomEffect = nullptr;
    Sound BoomSound = Sound::Explosion;

    IndexedTable<DopSprite, Sprite, kDopSpriteCount> DopSprites;
    std::vector<const Material*> DopMaterials;
    std::vector<const Material*> transpMaterials;
    const Material* BloodMat = nullptr;

    /// The reload of a head's spell; 0 for a head without one.
    int HeadSpellSeconds(Head head) const;

    // The template that an object was made from, found by its name.
    std::optional<Item> ItemKindOf(const Object& item) const;
    std::optional<Dop> ZombieKindOf(const Object& zombie) const;

    static void Describe(Description<Catalogue>& d);
};

}  // namespace holdout
