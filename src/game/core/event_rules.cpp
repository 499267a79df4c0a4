/*
 * Applies an administrator's orders to an event room. `Begin` equips the side with authority once,
 * and `Update` then carries out the standing bans and the one-time orders held in `EventGame`,
 * doing nothing in other rooms.
 */
#include "game/core/event_rules.h"

#include "game/net/event_settings.h"
#include "game/net/marvesk_network.h"
#include "game/state/match.h"
#include "game/state/windows.h"
#include "game/world/items/item_scr.h"

namespace holdout {

void EventRules::Begin() const {
    constexpr int kPlenty = 999999;
    auto& match = Get<Match>();
    if (!Get<EventSettings>().IsEvent || !match.HasAuthority()) return;
    Get<Windows>().Open(Other::EventPanel);
    // A farm gets coins alone; elsewhere five resources are filled and the sixth stays at 0.
    match.Money =
        match.IsFarm ? Money::Of(Resource::Coins, kPlenty) : Money{{kPlenty, kPlenty, kPlenty, kPlenty, kPlenty, 0}};
}

void EventRules::Update() const {
    if (!Get<EventSettings>().IsEvent) return;
    auto& orders = Get<EventGame>();
    auto& network = Get<MarveskNetwork>();
    // Reading the order also clears it, so one request flips the room's visibility once rather
    // than every frame.
    if (std::exchange(orders.IsChangePublic, false)) network.ChangeVisible(!network.IsServerVisible);
    for (ItemScr& item : All<ItemScr>()) {
        if (IsBanned(item)) item.Hp = 0;
    }
    // Cleared only after the loop, since `IsBanned` reads it for each item.
    orders.IsRemoveLamps = false;
}

bool EventRules::IsBanned(const ItemScr& item) const {
    const auto& bans = Get<EventGame>();
    // This ban decides alone: while it holds, a lamp built by the administrator stays even if
    // lamps are banned too.
    if (bans.IsNoPlayersBuilds) return !item.IsBuildByAdmin;
    const std::string& name = item.Self().Name();
    const bool is_lamp = Contains(name, "Lamp");
    // The standing lamp ban takes every lamp, whereas the one-time removal spares those marked
    // `IsUfLamp`.
    return (bans.IsNoFabrics && item.IsFactory) || (bans.IsNoBarr && Contains(name, "Barricade")) ||
           (bans.IsNoMines && item.IsMine) || (bans.IsNoAlmazes && Contains(name, "Almaze")) ||
           (bans.IsNoLamps && is_lamp) || (bans.IsRemoveLamps && is_lamp && !item.IsUfLamp);
}

}  // namespace holdout
