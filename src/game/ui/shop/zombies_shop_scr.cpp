/*
 * Sells zombies to a player who fights on their side, using TabbedShop for tabs and selection.
 * Update shows the selected zombie's summary and price state; Buy checks the match and the waves
 * as well, spawns the zombie near the picked point, marks it as the player's own, and then takes
 * the payment.
 */
#include "game/ui/shop/zombies_shop_scr.h"

#include "game/net/game_data.h"
#include "game/state/match.h"
#include "game/state/progress.h"
#include "game/ui/shop/zomb_spawn_scr.h"
#include "game/ui/shop/zombie_buy_scr.h"
#include "game/world/labels/resources_scr.h"
#include "game/world/waves/zombie_respawn_system_scr.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {

void ZombiesShopScr::Describe(holdout::Description<ZombiesShopScr>& d) {
    d.Base<TabbedShop>();
    d.Field("SpawnPlaceObj", &ZombiesShopScr::SpawnPlaceObj);
    d.Method("Buy", &ZombiesShopScr::Buy);
}

/// A hard room has lists of its own in the first two tabs.
void ZombiesShopScr::Start() {
    constexpr int kTabsWithHardLists = 2;
    if (!Get<GameData>().GameRoomSettings.IsHard) return;
    for (int tab = 0; tab < std::min(kTabsWithHardLists, ViewTabs->ChildCount()); ++tab) {
        Object& lists = ViewTabs->Child(tab).Child(0);
        // Switching the first list off is what makes EntriesOf choose the last one, so the hard
        // list has to be last in its tab.
        lists.Child(0).SetActive(false);
        lists.Child(1).SetActive(true);
    }
}

void ZombiesShopScr::Update() {
    ShowTabs();
    const ZombieBuyScr* selected = Selected<ZombieBuyScr>();
    MarkEntry(selected);
    ShowOffer(selected != nullptr ? selected->Summary() : "", selected != nullptr && selected->IsAffordable());
}

bool ZombiesShopScr::IsScoutSelected() const {
    const ZombieBuyScr* entry = Selected<ZombieBuyScr>();
    return entry != nullptr && entry->ItemIndex == ZombieBuyScr::kScout;
}

/// During a break only the scout is sold, which heads every list.
bool ZombiesShopScr::CanBuy(const ZombieBuyScr& entry) const {
    const auto& waves = Get<ZombRespSyst>().ZRS;
    // The scout is recognised by its place at the head of the list, not by its kind, so the order
    // of entries matters here. With no wave system nothing has to wait.
    const bool must_wait = waves && waves->IsBreak() && entry.Self().SiblingIndex() != 0;
    return !Get<Match>().HasEnded() && !must_wait && entry.IsAffordable();
}

void ZombiesShopScr::Buy() {
    const ZombieBuyScr* entry = Selected<ZombieBuyScr>();
    if (entry == nullptr || !CanBuy(*entry)) return;
    // The picker's scatter is drawn anew for each purchase, so two zombies from one point rarely
    // share a spot.
    Object& body = Instantiate(entry->Template(), SpawnPlaceObj->DrawPosition(), kNoRotation);
    auto& zombie = body.Require<ZombiesScr>();
    zombie.IsHero = true;
    zombie.NickName = Get<Progress>().NickName;
    // Gives the rest of the match a handle to the zombie this player controls.
    Get<Match>().HeroZombObj = body;
    Pay(*entry);
    DisableSelf();
}

void ZombiesShopScr::Pay(const ZombieBuyScr& entry) {
    // Coins and gems are spent, while the wave in CostArray is a threshold and takes no part in
    // the payment.
    Money price = Money::Of(Resource::Coins, entry.CostArray[ZombieBuyScr::kCoins]);
    price[Resource::Gems] = entry.CostArray[ZombieBuyScr::kGems];
    Get<Match>().Money -= price;
    ShowSpent(*this, price);
}

}  // namespace holdout
