/*
 * Supplies the gallery shop with cards from the catalogue. A card's ItemBuyScr holds two prices:
 * CostShop, in gems, is paid here, while CostArray, in resources, is only displayed. The position
 * in CardsObjs serves as the entry's index and as its place in the owned list, so the two must
 * keep the same order. No "none" entry is listed.
 */
#include "game/ui/menus/menu_cards_scr.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/state/catalogue.h"
#include "game/state/texts.h"
#include "game/ui/shop/item_buy_scr.h"

namespace holdout {
namespace {

/// The children of an entry.
enum CardPart { kPicture, kSelection, kBought, kBadge };

}  // namespace

void MenuCardsScr::Describe(Description<MenuCardsScr>& d) {
    d.Base<GalleryShop>();
    d.Field("inGameCostObjs", &MenuCardsScr::inGameCostObjs);
    d.Method("SelectCard", &MenuCardsScr::Select);
    d.Method("BuyCard", &MenuCardsScr::Buy);
}

std::vector<GalleryShop::Listing> MenuCardsScr::Listings() const {
    std::vector<Listing> listings;
    for (int index = 0; const Object* card : Get<Catalogue>().CardsObjs) {
        const auto& entry = card->Require<ItemBuyScr>();
        // Here kPicture is applied to the catalogue's card, not to a tile, so child 0 has to be
        // the picture in both.
        const Sprite& picture = card->Child(kPicture).Require<Image>().Sprite;
        listings.push_back({index++, picture, entry.CostShop, entry.LangValNumber1, entry.LangValNumber2});
    }
    return listings;
}

void MenuCardsScr::Mark(GalleryEntry& entry) const {
    Object& tile = entry.Self();
    tile.Child(kSelection).SetActive(entry.Index == SelectedIndex);
    tile.Child(kBought).SetActive(Owns(entry.Index));
    tile.Child(kBadge).SetActive(!Owns(entry.Index));
    tile.Child(kBadge).Require<Text>().Value = fmt::format("{}<sprite=5>", entry.Cost);
}

void MenuCardsScr::Present(const GalleryEntry& entry) const {
    // Looked up again by index, since an entry keeps only the gem price.
    const Money& price = Get<Catalogue>().CardsObjs.at(entry.Index)->Require<ItemBuyScr>().CostArray;
    for (int resource = 0; resource < kResourceCount; ++resource) {
        Object& tag = *inGameCostObjs.at(resource);
        // A price of 0 hides the tag, so a card that costs one resource shows one tag.
        tag.SetActive(price[resource] > 0);
        tag.Child(0).Require<Text>().Value = std::to_string(price[resource]);
    }
    DescrObj->Require<Text>().Value = Heading(entry) + Get<Texts>().GetText(entry.DescrTextNumber);
}

}  // namespace holdout
