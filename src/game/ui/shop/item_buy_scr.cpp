/*
 * On every frame an entry works out its current price and then paints it against the money of the
 * match. The price starts from a base fixed once, which is then moved by what stands in the world
 * or by fixed coins, or else discounted. A copy among the favourites computes nothing itself: it
 * refreshes its source and takes over the result. Presses are passed to the ShopScr above the
 * entry.
 */
#include "game/ui/shop/item_buy_scr.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/net/game_data.h"
#include "game/state/catalogue.h"
#include "game/state/index/tag.h"
#include "game/state/match.h"
#include "game/ui/shop/shop_scr.h"
#include "game/world/heroes/hero_scr.h"

namespace holdout {
namespace {

// Placed items are recognised by name alone: for an original called "Mill" only items named
// "Mill(Clone)" count. Renaming a placed item would take it out of the count and lower the growing
// price.
int CountStanding(World& world, const Object& original) {
    const std::string name = original.Name() + "(Clone)";
    int count = 0;
    for (const Object& item : world.WithTag(Tag::Items)) count += item.Name() == name ? 1 : 0;
    return count;
}

}  // namespace

void ItemBuyScr::Describe(Description<ItemBuyScr>& d) {
    d.Field("ItemIndex", &ItemBuyScr::ItemIndex);
    d.Field("LangValNumber1", &ItemBuyScr::LangValNumber1);
    d.Field("LangValNumber2", &ItemBuyScr::LangValNumber2);
    d.Field("CostArray", &ItemBuyScr::CostArray);
    d.Field("CostShop", &ItemBuyScr::CostShop);
    d.Field("IsWeapon", &ItemBuyScr::IsWeapon);
    d.Field("IsWeaponBuyed", &ItemBuyScr::IsWeaponBuyed);
    d.Field("IsFactory", &ItemBuyScr::IsFactory);
    d.Field("IsFarm", &ItemBuyScr::IsFarm);
    d.Field("IsKolodec", &ItemBuyScr::IsKolodec);
    d.Field("IsSheep", &ItemBuyScr::IsSheep);
    d.Field("IsGrowingPrice", &ItemBuyScr::IsGrowingPrice);
    d.Field("CostIncreaseMultiplier", &ItemBuyScr::CostIncreaseMultiplier);
    d.Field("FarmObj", &ItemBuyScr::FarmObj);
    d.Field("CostTrans", &ItemBuyScr::CostTrans);
    d.Field("SelectObj", &ItemBuyScr::SelectObj);
    d.Field("favoriteImageObj", &ItemBuyScr::favoriteImageObj);
    d.Field("WeapBuyedObj", &ItemBuyScr::WeapBuyedObj);
    d.Field("GreenCol", &ItemBuyScr::GreenCol);
    d.Field("RedCol", &ItemBuyScr::RedCol);
    d.Method("SelectItem", &ItemBuyScr::SelectItem);
    d.Method("SelectAsFavorite", &ItemBuyScr::SelectAsFavorite);
}

void ItemBuyScr::MarkBought() {
    IsWeaponBuyed = true;
    WeapBuyedObj->SetActive(true);
}

void ItemBuyScr::CopyInto(Object& favourites) { Instantiate(Self(), &favourites).Require<ItemBuyScr>().source_ = this; }

void ItemBuyScr::Refresh() {
    if (source_) {
        // The source is refreshed first, as its own Update cannot be relied on while its tab is
        // hidden.
        source_->Refresh();
        CostArray = source_->CostArray;
        style_ = source_->style_;
        return;
    }
    const Money& base = BasePrice();
    // Weapons, and all entries while there is no local hero, are priced with Head::None.
    const HeroScr* hero = IsWeapon ? nullptr : LocalHero(*this);
    // A moving price takes precedence, so an entry that has one gets no discount.
    if (const std::optional<Money> moving = MovingPrice(base)) {
        CostArray = WithCoinsAsGems(*moving);
        style_ = PriceStyle::Thousands;
    } else if (const auto discounted = DiscountedPrice(base, Kind(), hero != nullptr ? hero->HeadIndex : Head::None)) {
        CostArray = *discounted;
        style_ = PriceStyle::Exact;
    }
}

void ItemBuyScr::SelectItem() { Shop().SelectItem(Self().SiblingIndex()); }

void ItemBuyScr::SelectAsFavorite() {
    if (IsWeapon) return;
    // Stopping the earlier routine keeps two presses in a row from toggling the favourite twice.
    StopRoutines();
    Run(AwaitLongPress());
}

void ItemBuyScr::Update() {
    Refresh();
    ShowPrice();
}

ShopScr& ItemBuyScr::Shop() const {
    auto* shop = Self().GetComponentInParent<ShopScr>();
    if (shop == nullptr) Fail("this entry is not in a shop");
    return *shop;
}

const Money& ItemBuyScr::BasePrice() {
    // The base is taken only once, because Refresh later overwrites CostArray with the current
    // price, and starting from that would pile one change on another. The room's option is
    // therefore read only at the first call. In an expensive room 40 coins become 80, while -5 is
    // first raised to 0 and stays there.
    if (!base_price_) {
        // A price below nothing would pay the player for buying.
        for (int& amount : CostArray.amounts) amount = std::max(amount, 0);
        if (Get<GameData>().GameRoomSettings.IsAllExpensive) CostArray += Money(CostArray);
        base_price_ = CostArray;
    }
    return *base_price_;
}

/// The price of an entry that depends on what has been built already.
std::optional<Money> ItemBuyScr::MovingPrice(const Money& base) const {
    if (IsSheep) return SheepPrice(base, WithTag(Tag::Sheeps).Count());
    if (IsGrowingPrice && FarmObj != nullptr) {
        return GrownPrice(base, CostIncreaseMultiplier, CountStanding(GetWorld(), *FarmObj));
    }
    if (!fixed_coins_) return std::nullopt;
    Money price = base;
    price[Resource::Coins] = *fixed_coins_;
    return price;
}

void ItemBuyScr::ShowPrice() {
    const Money& stock = Get<Match>().Money;
    for (int resource = 0; resource < kResourceCount; ++resource) {
        Object& cell = CostTrans->Child(resource);
        cell.SetActive(CostArray[resource] > 0);
        auto& label = cell.Child(0).Require<Text>();
        label.Value = PriceText(CostArray[resource], style_);
        // Having exactly the price is enough: with 10 in stock, a cost of 10 is green and 11 is
        // red.
        label.Color = stock[resource] < CostArray[resource] ? RedCol : GreenCol;
    }
    // The mark follows the resource cells, so its index is their count. A weapon never shows it,
    // even at no cost.
    Object& free_mark = CostTrans->Child(kResourceCount);
    free_mark.SetActive(!IsWeapon && CostArray == Money{});
}

// The button must be held at each check for kFramesPerSecond frames, about one second. Letting go
// earlier ends the routine without any change.
Routine ItemBuyScr::AwaitLongPress() {
    for (int held = 0; held < kFramesPerSecond; ++held) {
        co_await NextFrame();
        if (!Require<Button>().IsHeld()) co_return;
    }
    Shop().ToggleFavorite(*this);
}

}  // namespace holdout
