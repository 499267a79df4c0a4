/*
 * Runs a shop of pictures: it builds the tiles once, keeps one index selected and redraws after a
 * click or a purchase. A tile's click goes up to Select; Select, Buy and OnEnable all end in
 * Refresh, which marks the tiles, sets the buy button and presents the selected entry. Ownership
 * is read from the Progress list that owned_ names, where 1 means owned.
 */
#include "game/ui/menus/gallery_shop.h"

#include "engine/ui/image.h"
#include "game/state/texts.h"

namespace holdout {

void GalleryEntry::Describe(Description<GalleryEntry>& d) {
    d.Field("Index", &GalleryEntry::Index);
    d.Field("Cost", &GalleryEntry::Cost);
    d.Method("OnClick", &GalleryEntry::OnClick);
}

void GalleryEntry::OnClick() {
    // The shop is looked up among the parents, so a tile keeps no pointer to it and does nothing
    // outside a shop.
    if (auto* shop = Self().GetComponentInParent<GalleryShop>()) shop->Select(Index);
}

void GalleryShop::Describe(Description<GalleryShop>& d) {
    d.Base<MenuPanel>();
    d.Field("ContentTr", &GalleryShop::ContentTr);
    d.Field("EntryObj", &GalleryShop::EntryObj);
    d.Field("DescrObj", &GalleryShop::DescrObj);
    d.Field("PictureObj", &GalleryShop::PictureObj);
    d.Field("BuyBt", &GalleryShop::BuyBt);
    d.Field("AlmazeValueTr", &GalleryShop::AlmazeValueTr);
    d.Field("SelectedIndex", &GalleryShop::SelectedIndex);
    d.Method("Refresh", &GalleryShop::Refresh);
}

void GalleryShop::OnEnable() {
    // Reopening the shop reuses its tiles, but Refresh still runs, since Progress may have changed
    // meanwhile.
    if (ContentTr->ChildCount() == 0) {
        for (const Listing& listing : Listings()) AddEntry(listing);
    }
    Refresh();
}

void GalleryShop::AddEntry(const Listing& listing) {
    auto& entry = Instantiate(EntryObj, ContentTr.Get()).Require<GalleryEntry>();
    entry.Index = listing.index;
    entry.Cost = listing.cost;
    entry.TitleTextNumber = listing.title;
    entry.DescrTextNumber = listing.description;
    Object& picture = entry.Self().Child(0);
    picture.Require<Image>().Sprite = listing.picture;
    // The sprite is set even when the picture is hidden, because Refresh copies it to the large
    // picture.
    picture.SetActive(listing.index != GalleryEntry::kNothing);
}

void GalleryShop::Select(int index) {
    SelectedIndex = index;
    Refresh();
}

void GalleryShop::Buy() {
    const GalleryEntry* entry = SelectedEntry();
    if (entry != nullptr && !Owns(entry->Index)) PurchaseOf(*entry).Make(*this, AlmazeValueTr);
    Refresh();
}

void GalleryShop::Refresh() {
    for (Object* entry : ContentTr->Children()) Mark(entry->Require<GalleryEntry>());
    // Hidden first, so that an owned entry or no selection leaves it hidden; only Offer shows it
    // again.
    BuyBt->SetActive(false);
    const GalleryEntry* entry = SelectedEntry();
    if (entry == nullptr) return;
    if (!Owns(entry->Index)) PurchaseOf(*entry).Offer(*BuyBt, Get<Progress>());
    PictureObj->Require<Image>().Sprite = entry->Self().Child(0).Require<Image>().Sprite;
    Present(*entry);
}

bool GalleryShop::Owns(int index) const {
    // kNothing is answered first, because at(-1) on the list would throw.
    return index == GalleryEntry::kNothing || (Get<Progress>().*owned_).at(index) == 1;
}

std::string GalleryShop::Heading(const GalleryEntry& entry) const {
    return fmt::format("<color=orange>{}.</color> <br>", Get<Texts>().GetText(entry.TitleTextNumber));
}

// Gives null when no tile has the selected index, as in a shop without a "none" entry while
// SelectedIndex is -1.
GalleryEntry* GalleryShop::SelectedEntry() const {
    for (Object* child : ContentTr->Children()) {
        if (auto& entry = child->Require<GalleryEntry>(); entry.Index == SelectedIndex) return &entry;
    }
    return nullptr;
}

}  // namespace holdout
