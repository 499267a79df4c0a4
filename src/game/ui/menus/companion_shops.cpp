/*
 * Fills the gallery shop with heads or pets and equips the chosen one. The base class builds its
 * tiles from Listings, then on a refresh calls Mark for the tiles and Present for the selected
 * entry. An entry's index is its position in the catalogue and in the owned list, except for the
 * extra first entry, which has kNothing.
 */
#include "game/ui/menus/companion_shops.h"

#include "engine/ui/text.h"
#include "game/state/catalogue.h"
#include "game/state/texts.h"

namespace holdout {
namespace {

/// The children of an entry.
enum EntryPart { kPicture, kBought, kEquipped, kSelection, kBadge, kNoneMark };

}  // namespace

void CompanionShop::Describe(Description<CompanionShop>& d) {
    d.Base<GalleryShop>();
    d.Field("SelectBt", &CompanionShop::SelectBt);
    // Both shops share this description, so the pet shop's methods are bound under the "Head"
    // names too.
    d.Method("SelectHead", &CompanionShop::Select);
    d.Method("BuyHead", &CompanionShop::Buy);
    d.Method("SelectHeadIndex", &CompanionShop::SelectHeadIndex);
}

void CompanionShop::SelectHeadIndex() {
    // Owns also accepts kNothing, so choosing the first entry takes the current companion off.
    if (Owns(SelectedIndex)) Equip(SelectedIndex);
    Refresh();
}

std::vector<GalleryShop::Listing> CompanionShop::Listings() const {
    std::vector<Listing> listings{
        {GalleryEntry::kNothing, Sprite::FromEmoji(U'🚫'), 0, none_title_, TextId::NothingEquipped}};
    // Counting starts after the "none" entry: the first companion is second in the list but has
    // index 0, as in the catalogue.
    for (int index = 0; const CompanionClass& companion : Companions()) {
        listings.push_back({index++, companion.Image, companion.Cost, companion.TitleVal, companion.DescrVal});
    }
    return listings;
}

void CompanionShop::Mark(GalleryEntry& entry) const {
    Object& tile = entry.Self();
    tile.Child(kSelection).SetActive(entry.Index == SelectedIndex);
    tile.Child(kEquipped).SetActive(entry.Index == Equipped());
    // Owns is true for kNothing, so without the second test the "none" tile would show the bought
    // mark.
    tile.Child(kBought).SetActive(Owns(entry.Index) && entry.Index != GalleryEntry::kNothing);
    tile.Child(kNoneMark).SetActive(entry.Index == GalleryEntry::kNothing);
    tile.Child(kBadge).SetActive(!Owns(entry.Index));
    tile.Child(kBadge).Require<Text>().Value = fmt::format("{}<sprite=5>", entry.Cost);
}

void CompanionShop::Present(const GalleryEntry& entry) const {
    SelectBt->SetActive(Owns(entry.Index) && entry.Index != Equipped());
    DescrObj->Require<Text>().Value = Heading(entry) + Explain(entry);
}

std::string CompanionShop::Explain(const GalleryEntry& entry) const {
    const auto& texts = Get<Texts>();
    std::string description = texts.GetText(entry.DescrTextNumber);
    // Has to return before the lookup below, since kNothing is -1 and lies outside the catalogue.
    if (entry.Index == GalleryEntry::kNothing) return description;
    if (!Companions()[entry.Index].IsActive) {
        return fmt::format("<color=#C0C0C0>({})</color> <br>{}", texts.GetText(TextId::Passive), description);
    }
    return fmt::format("<color=#00DC6E>({})</color> <br>{}<br><color=blue>{} </color><sprite=8>",
                       texts.GetText(TextId::Active), description, ReloadSeconds(entry.Index));
}

std::span<const CompanionClass> MenuHeadsScr::Companions() const {
    const auto& heads = Get<Catalogue>().Heads;
    // The span points into the catalogue's own container, so nothing is copied and it must not
    // outlive a change to that container.
    return {heads.begin(), heads.end()};
}

int MenuHeadsScr::ReloadSeconds(int index) const { return Get<Catalogue>().HeadSpellSeconds(static_cast<Head>(index)); }

void MenuHeadsScr::Equip(int index) const {
    Get<Progress>().HeadIndex = static_cast<Head>(index);
    Get<Progress>().Store(&Progress::HeadIndex);
}

std::span<const CompanionClass> MenuPetsScr::Companions() const {
    const auto& pets = Get<Catalogue>().Pets;
    return {pets.begin(), pets.end()};
}

// Explain has already returned for kNothing, so the index is a real position here.
int MenuPetsScr::ReloadSeconds(int index) const { return Get<Catalogue>().petSpellTimers[index]; }

void MenuPetsScr::Equip(int index) const {
    Get<Progress>().PetIndex = static_cast<Pet>(index);
    Get<Progress>().Store(&Progress::PetIndex);
}

}  // namespace holdout
