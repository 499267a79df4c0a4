/*
 * Casts a hero's head spell by finding its function in a table, at the spell's distance from
 * `Spell::DemonHead`. Some entries create an object at the hero's place, and may tell it who cast
 * it; others switch on a component that the hero already carries, or act at once. The spells, the
 * pictures and the table must all keep the same order, since one index serves them all.
 */
#include "game/abilities/heads/head_casts.h"

#include "engine/physics/rigidbody.h"
#include "game/abilities/heads/area_head_spells.h"
#include "game/abilities/heads/goblin_marauder_head_spell.h"
#include "game/abilities/heads/reptile_head_spell.h"
#include "game/abilities/heads/skin_spells.h"
#include "game/abilities/spells/spells_scr.h"
#include "game/state/catalogue.h"
#include "game/state/effects.h"
#include "game/state/sounds.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/items/placement.h"

namespace holdout {
namespace {

Object& Create(const HeroScr& hero, HeadSpell kind, float height = 0) {
    const Object* original = hero.Get<Catalogue>().activeHeadSpellPrefabs[kind];
    return hero.Instantiate(original, Flat(hero.Position()) + kUp * height, kNoRotation);
}

template <class SkinSpell>
void SwitchOn(HeroScr& hero) {
    // The search includes hidden objects. A hero without this component is left as it was.
    if (auto* spell = hero.Self().GetComponentInChildren<SkinSpell>(Hidden::Include)) spell->SetEnabled(true);
}

void GrantWish(HeroScr& hero) {
    constexpr Vec3 kFlashHeight{0, 3, 0};
    hero.Get<Effects>().Show(Effect::Flash, Flat(hero.Position()) + kFlashHeight);
    hero.Get<Sounds>().PlaySound2(Sound::Genie, Overlap::Allowed);
    SpellsScr* bar = hero.All<SpellsScr>().First();
    // Flash and sound come in any case, but the reload ends only where the hero is not a client
    // and a spell bar exists.
    if (bar != nullptr && !hero.IsClient) bar->EndRandomReload();
}

void OfferBarricade(HeroScr& hero) {
    hero.Get<Sounds>().PlaySound2(Sound::Mason, Overlap::Allowed);
    if (Placement* placement = Placement::Of(hero.GetWorld())) placement->OfferFree(Item::Barricade2);
}

void ThrowToadstool(HeroScr& hero) {
    constexpr float kHandHeight = 4;
    constexpr float kForce = 1500;
    // Normalised after flattening, so looking up or down does not weaken the throw: the force
    // keeps its full length of 1500.
    const Vec3 facing = Normalized(Flat(hero.Self().Forward()));
    Create(hero, HeadSpell::FlyAgaric, kHandHeight).Require<Rigidbody>().AddForce(facing * kForce);
}

/// In the order of the heads.
constexpr auto kHeadCasts = std::to_array<void (*)(HeroScr&)>({
    [](HeroScr& hero) { Create(hero, HeadSpell::BurningGround); },
    [](HeroScr& hero) { Create(hero, HeadSpell::RevealingEye); },
    [](HeroScr& hero) { Create(hero, HeadSpell::Marauder).Require<GoblinMarauderHeadSpell>().HS = hero; },
    GrantWish,
    [](HeroScr& hero) { Create(hero, HeadSpell::DecoyMaker).Require<ReptileHeadSpell>().heroObj = hero.Self(); },
    [](HeroScr& hero) { Create(hero, HeadSpell::BoarCharge).Require<BoarHeadSpell>().heroT = hero.Self(); },
    SwitchOn<PirateHeadSpell>,
    OfferBarricade,
    SwitchOn<VikingHeadSpell>,
    ThrowToadstool,
});

}  // namespace

void PerformHeadSpell(HeroScr& hero, Spell spell) {
    // `DemonHead` gives 0 and so the burning ground; the spell three places after it gives 3,
    // which is `GrantWish`.
    const int index = static_cast<int>(spell) - static_cast<int>(Spell::DemonHead);
    // Pictures are listed for heads, so the same index counts from the first active head here.
    const Object* picture = hero.Get<Catalogue>().HeadSpellPictures[static_cast<int>(kFirstActiveHead) + index];
    // A head may have no picture, and its spell is cast all the same.
    if (picture != nullptr) hero.Instantiate(picture, Flat(hero.Position()));
    // `at` throws `std::out_of_range` when the index is beyond the ten entries, so a new spell
    // needs its entry here at the matching place.
    kHeadCasts.at(index)(hero);
}

}  // namespace holdout
