/*
 * Chooses by role and scene what this device sends at each beat. In a multiplayer level every
 * device reports its own hero and zombie, and the server adds the state of the shared world.
 */
#include "game/core/online/replication.h"

#include "game/core/online/farm_replication.h"
#include "game/core/online/player_replication.h"
#include "game/core/online/roster.h"
#include "game/core/online/world_replication.h"
#include "game/state/match.h"

namespace holdout {

void Replication::NetSending() const {
    const auto& match = Get<Match>();
    if (!match.IsMultiplayer || !match.InLevel()) return;
    Get<PlayerReplication>().SendHero();
    if (!match.IsServer) return;
    Get<WorldReplication>().SendZombies();
    Get<WorldReplication>().SendCocons();
    Get<FarmReplication>().SendSheeps();
    Get<FarmReplication>().SendFarm();
}

void Replication::NetSendingItems() const {
    if (!Get<Match>().IsMultiplayer) return;
    // Names go out in a lobby too; only the items need a level.
    Get<Roster>().SendNick();
    Get<Roster>().Tidy();
    SendItemsNow();
}

void Replication::SendItemsNow() const {
    // The role is tested here because callers other than the slow beat may come straight in.
    if (Get<Match>().IsHost() && Get<Match>().InLevel()) Get<WorldReplication>().SendItems();
}

}  // namespace holdout
