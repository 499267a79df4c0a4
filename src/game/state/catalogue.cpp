/*
 * Says which data names fill the catalogue and its row types, and finds the template index for a
 * live object. Building a catalogue from an `App` takes the loaded table and turns its spell
 * reloads from seconds into frames. The reverse lookup reduces an object's name to its template's
 * name and compares it with each entry of a table, so it depends on names and not on pointers.
 */
#include "game/state/catalogue.h"

#include "engine/core/app.h"
#include "engine/data/content.h"

namespace holdout {
namespace {

// Strips the suffix as often as it occurs at the end: "Crate(Clone)(Clone)" gives "Crate".
std::string_view TemplateNameOf(const Object& object) {
    constexpr std::string_view kCloneSuffix = "(Clone)";
    std::string_view name = object.Name();
    while (name.ends_with(kCloneSuffix)) name.remove_suffix(kCloneSuffix.size());
    return name;
}

template <class Key, int kSize>
std::optional<Key> KindOf(const Object& object, const Catalogue::Templates<Key, kSize>& templates) {
    const std::string_view name = TemplateNameOf(object);
    for (int index = 0; index < kSize; ++index) {
        // Empty entries are skipped before their name is read. If two templates share a name, the
        // lower index wins.
        if (templates[index] != nullptr && templates[index]->Name() == name) return static_cast<Key>(index);
    }
    return std::nullopt;
}

}  // namespace

void CompanionClass::Describe(Description<CompanionClass>& d) {
    d.Field("Image", &CompanionClass::Image);
    d.Field("IsActive", &CompanionClass::IsActive);
    d.Field("Cost", &CompanionClass::Cost);
    d.Field("TitleVal", &CompanionClass::TitleVal);
    d.Field("DescrVal", &CompanionClass::DescrVal);
}

void ZombStruct::Describe(Description<ZombStruct>& d) {
    d.Field("ZombObj", &ZombStruct::ZombObj);
    d.Field("ChanceToSpawn", &ZombStruct::ChanceToSpawn);
    d.Field("Difficult", &ZombStruct::Difficult);
}

// The delegated constructor fills all fields before the body runs, so the loop converts the
// reloads exactly once. The head and pet timers stay in seconds.
Catalogue::Catalogue(App& app) : Catalogue(app.GetContent().Table<Catalogue>()) {
    for (int& reload : SpellTimeReload) reload = SaturatingMul(reload, kFramesPerSecond);
}

int Catalogue::HeadSpellSeconds(Head head) const {
    // The list starts at `kFirstActiveHead`, so `Eye` (51) less `Demon` (50) reads entry 1.
    // Earlier heads and `None` come out negative and give 0, as does a head beyond the end of the
    // list.
    const int index = static_cast<int>(head) - static_cast<int>(kFirstActiveHead);
    return index >= 0 && index < std::ssize(headSpellTimers) ? headSpellTimers[index] : 0;
}

std::optional<Item> Catalogue::ItemKindOf(const Object& item) const { return KindOf(item, ItemsToPlace); }

std::optional<Dop> Catalogue::ZombieKindOf(const Object& zombie) const { return KindOf(zombie, DopObjects); }

// Name and member are given separately, so a member can be renamed here while its data name stays
// the same.
void Catalogue::Describe(Description<Catalogue>& d) {
    d.Field("HeroesToCreate", &Catalogue::HeroesToCreate);
    d.Field("ItemsToPlace", &Catalogue::ItemsToPlace);
    d.Field("GhostItems", &Catalogue::GhostItems);
    d.Field("CardsObjs", &Catalogue::CardsObjs);
    d.Field("DopObjects", &Catalogue::DopObjects);
    d.Field("OtherObjects", &Catalogue::OtherObjects);
    d.Field("Particles", &Catalogue::Particles);
    d.Field("SpellObjects", &Catalogue::SpellObjects);
    d.Field("SpellSprites", &Catalogue::SpellSprites);
    d.Field("SpellTimeReload", &Catalogue::SpellTimeReload);
    d.Field("Heads", &Catalogue::Heads);
    d.Field("activeHeadSpellPrefabs", &Catalogue::activeHeadSpellPrefabs);
    d.Field("HeadSpellPictures", &Catalogue::HeadSpellPictures);
    d.Field("headSpellTimers", &Catalogue::headSpellTimers);
    d.Field("Pets", &Catalogue::Pets);
    d.Field("petsPrefabs", &Catalogue::petsPrefabs);
    d.Field("petSpellTimers", &Catalogue::petSpellTimers);
    d.Field("ZombArray", &Catalogue::ZombArray);
    d.Field("ZombHardArray", &Catalogue::ZombHardArray);
    d.Field("Sounds", &Catalogue::Sounds);
    d.Field("BoomEffect", &Catalogue::BoomEffect);
    d.Field("BoomSound", &Catalogue::BoomSound);
    d.Field("DopSprites", &Catalogue::DopSprites);
    d.Field("DopMaterials", &Catalogue::DopMaterials);
    d.Field("transpMaterials", &Catalogue::transpMaterials);
    d.Field("BloodMat", &Catalogue::BloodMat);
}

}  // namespace holdout
