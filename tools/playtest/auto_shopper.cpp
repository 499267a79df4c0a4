#include "tools/playtest/auto_shopper.h"

#include "game/state/catalogue.h"
#include "game/state/match.h"
#include "game/ui/shop/item_buy_scr.h"
#include "game/ui/shop/shop_scr.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/items/ghost_item_scr.h"
#include "game/world/items/item_scr.h"
#include "game/world/weapons/weapon_scr.h"
#include "tools/playtest/driver.h"

namespace holdout {
namespace {

struct Wish {
    int tab;
    std::string_view entry;
    int count;  ///< How many it wants to have in all.
};

constexpr Wish kWishes[] = {
    {ShopScr::kEconomy, "BuyWoodFactory", 1},   {ShopScr::kWeapons, "BuyWeapon1", 1},
    {ShopScr::kDefence, "BuyTurret1", 1},       {ShopScr::kEconomy, "BuyHealingStation", 1},
    {ShopScr::kEconomy, "BuyWoodFactory", 2},   {ShopScr::kEconomy, "BuyStoneFactory", 1},
    {ShopScr::kDefence, "BuyTurret2", 2},       {ShopScr::kWeapons, "BuyWeapon3", 1},
    {ShopScr::kEconomy, "BuySteelFactory", 1},  {ShopScr::kDefence, "BuyTurret3", 3},
    {ShopScr::kEconomy, "BuyRepairStation", 1}, {ShopScr::kEconomy, "BuyUfLamp", 1},
    {ShopScr::kDefence, "BuyTurret3", 6},       {ShopScr::kWeapons, "BuyWeapon4", 1},
    {ShopScr::kEconomy, "BuyWoodFactory", 4},   {ShopScr::kEconomy, "BuyStoneFactory", 3},
    {ShopScr::kEconomy, "BuySteelFactory", 2},  {ShopScr::kDefence, "BuyTurret3", 20},
    {ShopScr::kDefence, "BuyTurret2", 8},
};

int Owned(const ItemBuyScr& entry, const HeroScr& hero) {
    if (entry.IsWeapon) {
        const auto is_this_one = [&](const Handle<WeaponScr>& weapon) {
            return weapon->IsBuyed && weapon->ShopSlotIndex == entry.Self().SiblingIndex();
        };
        return static_cast<int>(std::ranges::count_if(hero._WeaponScr, is_this_one));
    }
    int standing = 0;
    for (const ItemScr& item : hero.All<ItemScr>()) {
        if (hero.Get<Catalogue>().ItemKindOf(item.Self()) == entry.Kind()) ++standing;
    }
    return standing;
}

bool HasMaterials(Money stock, const Money& price) {
    stock[Resource::Coins] = price[Resource::Coins];
    return stock.Covers(price);
}

}  // namespace

bool AutoShopper::Tap(const HeroScr& hero, bool may_buy) {
    if (const GhostItemScr* ghost = hero.All<GhostItemScr>().First()) return Place(*ghost, may_buy);
    const ShopScr* shop = hero.All<ShopScr>(Hidden::Include).First();
    if (shop == nullptr) return false;
    const std::optional<Choice> choice = may_buy ? NextPurchase(*shop, hero) : std::nullopt;
    if (!shop->Self().IsActive()) return choice && Press("ShopBt");
    return choice ? Buy(*shop, *choice) : Press("CloseShopBt");
}

/// It circles the camp, a little wider each time, until the building fits.
std::optional<Vec3> AutoShopper::BuildingSite(Vec3 camp) const {
    constexpr float kDegreesPerSecond = 50;
    constexpr float kSecondsToWiden = 20;
    constexpr float kWidestCircle = 24;
    const GhostItemScr* ghost = driver_.GetWorld().All<GhostItemScr>().First();
    if (ghost == nullptr || !ghost->IsCollide) return std::nullopt;
    const float seconds = driver_.Get<Clock>().Seconds();
    const float radius = Lerp(kWidestCircle / 3, kWidestCircle, glm::fract(seconds / kSecondsToWiden));
    return camp + AngleAxis(seconds * kDegreesPerSecond, kUp) * kForward * radius;
}

/// The first wish that is not met. It saves coins for that one, but passes over one whose materials it lacks.
std::optional<AutoShopper::Choice> AutoShopper::NextPurchase(const ShopScr& shop, const HeroScr& hero) const {
    const Money& stock = hero.Get<Match>().Money;
    for (const Wish& wish : kWishes) {
        Object* offer = shop.ViewTabs->Child(wish.tab).FindDescendant(wish.entry);
        if (offer == nullptr || !offer->IsActiveSelf()) continue;
        auto& entry = offer->Require<ItemBuyScr>();
        if (Owned(entry, hero) >= wish.count || !HasMaterials(stock, entry.CostArray)) continue;
        return stock.Covers(entry.CostArray) ? std::optional(Choice{wish.tab, entry}) : std::nullopt;
    }
    return std::nullopt;
}

bool AutoShopper::Buy(const ShopScr& shop, const Choice& choice) {
    if (shop.SelectedTabIndex != choice.tab) return Press("ShopTab" + std::to_string(choice.tab));
    return Press(choice.entry.SelectObj->IsActive() ? "BuyBt" : choice.entry.Self().Name());
}

bool AutoShopper::Place(const GhostItemScr& ghost, bool has_time) {
    return ghost.IsCollide ? !has_time && Press("CancelBt") : Press("PlaceBt");
}

bool AutoShopper::Press(std::string_view button) {
    if (!driver_.CanTap(button)) return false;
    driver_.Click(button);
    return true;
}

}  // namespace holdout
