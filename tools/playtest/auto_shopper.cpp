/*
 * Buys weapons and buildings in a fixed order of priority, one small step per call. Each call of
 * Tap works out the next purchase afresh from what the hero owns and can pay, then opens the shop,
 * changes the tab, selects the entry or buys it, depending on what the shop shows at that moment.
 * No progress is stored between calls, so a purchase that stops being possible halfway is simply
 * dropped and the shop gets closed.
 */
#include "tools/playtest/auto_shopper.h"

#include "engine/ui/scroll_view.h"
#include "game/state/catalogue.h"
#include "game/state/match.h"
#include "game/ui/shop/item_buy_scr.h"
#include "game/ui/shop/shop_scr.h"
#include "game/world/farm/sheep_scr.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/items/item_scr.h"
#include "game/world/weapons/weapon_scr.h"
#include "tools/playtest/driver.h"

namespace holdout {
namespace {

struct Wish {
    std::string_view entry;
    int count = 1;  ///< How many it wants to have in all.
};

// Earlier wishes go first. Counts are totals, so an entry may return with a higher one: with one
// BuyTurret3 standing, the wish for 2 asks for one more, and the wish for 4 later asks for another
// two.
constexpr Wish kLevelWishes[] = {
    {"BuyWoodFactory"},  {"BuyWeapon1"},         {"BuyTurret1"},       {"BuyHealingStation"},  {"BuyWoodFactory", 2},
    {"BuyStoneFactory"}, {"BuyWeapon3"},         {"BuyTurret2", 2},    {"BuySteelFactory"},    {"BuyUfLamp"},
    {"BuyTurret3"},      {"BuyAmmoStation"},     {"BuyWeapon4"},       {"BuyStoneFactory", 2}, {"BuySteelFactory", 2},
    {"BuyTitanFactory"}, {"BuyTurret3", 2},      {"BuyRepairStation"}, {"BuyAlmazeFactory"},   {"BuyTurret3", 4},
    {"BuyWeapon5"},      {"BuyRocketTurret", 2}, {"BuyTurret3", 20},   {"BuyTurret2", 8},
};

constexpr Wish kFarmWishes[] = {
    {"BuyFarmWell"},     {"BuyPlotWheat", 3},    {"BuyPlotCarrot", 2},    {"BuyWeapon1"},        {"BuyPlotPotato", 2},
    {"BuySheep"},        {"BuyDeepWell"},        {"BuyFarmTurret"},       {"BuyPlotCabbage", 2}, {"BuyHealingStation"},
    {"BuyWeapon3"},      {"BuyPlotCorn", 2},     {"BuyTurret2", 2},       {"BuyPump"},           {"BuyPlotTomato", 2},
    {"BuyWeapon4"},      {"BuyTurret3", 2},      {"BuyPlotPumpkin", 2},   {"BuyRepairStation"},  {"BuyTurret3", 4},
    {"BuyPlotMelon", 2}, {"BuyRocketTurret", 2}, {"BuyPlotGemFlower", 3},
};

std::span<const Wish> WishesFor(const Match& match) {
    return match.IsFarm ? std::span<const Wish>(kFarmWishes) : kLevelWishes;
}

int Owned(const ItemBuyScr& entry, const HeroScr& hero) {
    if (entry.IsWeapon) {
        const auto is_this_one = [&](const Handle<WeaponScr>& weapon) {
            // A weapon belongs to an entry by position: its slot number must equal the entry's
            // place among its siblings. Reordering the entries in their parent would break the
            // match.
            return weapon->IsBuyed && weapon->ShopSlotIndex == entry.Self().SiblingIndex();
        };
        return static_cast<int>(std::ranges::count_if(hero._WeaponScr, is_this_one));
    }
    if (entry.IsSheep) return hero.All<SheepScr>().Count();
    int standing = 0;
    for (const ItemScr& item : hero.All<ItemScr>()) {
        if (hero.Get<Catalogue>().ItemKindOf(item.Self()) == entry.Kind()) ++standing;
    }
    return standing;
}

// Climbs until the parent is ViewTabs and gives the place of that ancestor among the tabs. The
// entry must lie below ViewTabs, as everything does that FindDescendant finds there.
int TabOf(const ShopScr& shop, const Object& entry) {
    return entry.Parent() == shop.ViewTabs.Get() ? entry.SiblingIndex() : TabOf(shop, *entry.Parent());
}

// Works on a copy of the stock whose coins are set to the price, so only the materials can fail.
// With 20 coins for a price of 100 the answer is still yes if the materials suffice.
bool HasMaterials(Money stock, const Money& price) {
    stock[Resource::Coins] = price[Resource::Coins];
    return stock.Covers(price);
}

}  // namespace

bool AutoShopper::Tap(const HeroScr& hero, bool may_buy) {
    // A closed shop is an inactive object, so hidden ones have to be included or it could never be
    // opened.
    const ShopScr* shop = hero.All<ShopScr>(Hidden::Include).First();
    if (shop == nullptr) return false;
    const std::optional<Choice> choice = may_buy ? NextPurchase(*shop, hero) : std::nullopt;
    if (!shop->Self().IsActive()) return choice && driver_.TryClick("ShopBt");
    return choice ? Buy(*shop, *choice) : driver_.TryClick("CloseShopBt");
}

/// The first wish that is not met. It saves coins for that one, but passes over one whose materials it lacks.
std::optional<AutoShopper::Choice> AutoShopper::NextPurchase(const ShopScr& shop, const HeroScr& hero) const {
    const Money& stock = hero.Get<Match>().Money;
    for (const Wish& wish : WishesFor(hero.Get<Match>())) {
        Object* offer = shop.ViewTabs->FindDescendant(wish.entry);
        if (offer == nullptr || !offer->IsActiveSelf()) continue;
        auto& entry = offer->Require<ItemBuyScr>();
        if (Owned(entry, hero) >= wish.count) continue;
        entry.Refresh();
        if (!HasMaterials(stock, entry.CostArray)) continue;
        // Too few coins ends the whole search, even if a later wish is affordable; otherwise cheap
        // entries would keep eating the savings.
        return stock.Covers(entry.CostArray) ? std::optional(Choice{TabOf(shop, *offer), entry}) : std::nullopt;
    }
    return std::nullopt;
}

bool AutoShopper::Buy(const ShopScr& shop, const Choice& choice) {
    // The tab comes first, then the selection, then the purchase. Each is a separate call, and the
    // shop's own state tells which one is due.
    if (shop.SelectedTabIndex != choice.tab) return driver_.TryClick("ShopTab" + std::to_string(choice.tab));
    if (choice.entry.SelectObj->IsActive()) return driver_.TryClick("BuyBt");
    // An entry that cannot be tapped is scrolled into view for a later call. This also counts as
    // the turn's action.
    if (!driver_.TryClick(choice.entry))
        choice.entry.Self().GetComponentInParent<ScrollView>()->Reveal(choice.entry.Self());
    return true;
}

}  // namespace holdout
