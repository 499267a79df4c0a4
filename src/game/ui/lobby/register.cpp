/*
 * Hands the component types of the room list and the lobby controls to the registry in one call.
 */
#include "game/ui/register.h"

#include "engine/data/registry.h"
#include "game/ui/lobby/connect_list_bt_scr.h"
#include "game/ui/lobby/lobby_controls.h"

namespace holdout {

void RegisterLobby(Registry& registry) {
    registry.Add<ConnectListBtScr, ConnectPrivateBtScr, PlayersNumberScript, GameModeScr, EmptyListHint, OnlineOnly>();
}

}  // namespace holdout
