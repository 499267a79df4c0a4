/*
 * Ties the network's events to scenes, windows and the other online parts, from the first
 * connection to its loss. Start subscribes the handlers and sets the two sending beats going.
 * Connecting leads from the title to the online menu, found rooms fill the room list, and joining
 * one sets up the match's role and options before the player travels to the lobby or the farm.
 * After that a change of host either ends a farm or gives this device the host's role.
 */
#include "game/core/online/room_lifecycle.h"

#include "engine/device/notices.h"
#include "game/core/match_end.h"
#include "game/core/menu_scenes.h"
#include "game/core/online/dispatcher.h"
#include "game/core/online/infection.h"
#include "game/core/online/join_handshake.h"
#include "game/core/online/replication.h"
#include "game/core/online/roster.h"
#include "game/core/online/world_replication.h"
#include "game/core/travel.h"
#include "game/net/game_data.h"
#include "game/net/marvesk_network.h"
#include "game/net/room_settings_forms.h"
#include "game/state/catalogue.h"
#include "game/state/match.h"
#include "game/state/texts.h"
#include "game/state/windows.h"
#include "game/ui/lobby/connect_list_bt_scr.h"
#include "game/ui/menus/levels_img_scr.h"

namespace holdout {
namespace {

constexpr TextId kCannotConnect{1220};
constexpr TextId kCannotJoin{1221};
constexpr TextId kConnectionLost{1222};

// A room whose options cannot be parsed is still listed and joined, with the default settings.
RoomSettings OptionsOf(const Room& room) { return JsonHelper::Deserialize(room.GameMode).value_or(RoomSettings()); }

}  // namespace

void RoomLifecycle::Describe(Description<RoomLifecycle>& d) {
    d.Method("LeaveOnlineMenus", &RoomLifecycle::LeaveOnlineMenus);
}

// The callbacks hold this object's address, so it must live for as long as the controller's tasks
// and subscriptions run.
void RoomLifecycle::Start(Component& controller) const {
    Listen(controller);
    controller.Every(Replication::kQuickBeat, Replication::kQuickBeat, [this] { Get<Replication>().NetSending(); });
    controller.Every(Replication::kSlowBeat, Replication::kSlowBeat, [this] {
        Get<Replication>().NetSendingItems();
        // Asking every second is harmless, as the handshake sends its question only when the host
        // differs from the one last asked.
        Get<JoinHandshake>().AskNewHost();
    });
    Get<Infection>().Start(controller);
    Get<JoinHandshake>().Start(controller);
}

void RoomLifecycle::Listen(Component& controller) const {
    // The network has to be a component of the same object as the controller.
    auto& network = controller.Require<MarveskNetwork>();
    network.OnConnected.Subscribe(controller, [this] { OnSocketConnected(); });
    network.OnConnectFailed.Subscribe(controller, [this] { OnConnectFailed(); });
    network.OnMatchFound.Subscribe(controller, [this](const std::vector<Room>& rooms) { OnMatchFound(rooms); });
    network.OnMatchConnected.Subscribe(controller, [this] { OnMatchConnected(); });
    network.OnMessage.Subscribe(controller, std::bind_front(&Dispatcher::OnMessage, &Get<Dispatcher>()));
    // This fires whatever the role; SendRoomSettings itself stays silent on a device that is not
    // the host.
    network.OnUserJoin.Subscribe(controller, [this](int player) { Get<JoinHandshake>().SendRoomSettings(player); });
    network.OnUserLeft.Subscribe(controller, [this](int player) { Get<Roster>().OnUserLeft(player); });
    network.OnHostLeft.Subscribe(controller, [this] { OnHostLeft(); });
    network.OnChangeServerToMe.Subscribe(controller, [this] { OnChangeServerToMe(); });
    network.OnPhoDisconnected.Subscribe(controller, [this] { OnDisconnected(); });
}

void RoomLifecycle::LeaveOnlineMenus() const {
    Get<Travel>().CloseNetWindows();
    // A player already at the title stays there, without loading the scene again.
    if (Get<Match>().Scene() != SceneName::kTitle) Get<Travel>().GoToLevel(std::string(SceneName::kTitle));
}

void RoomLifecycle::OnSocketConnected() const {
    // Only a player waiting at the title is moved on; a connection made in any other scene changes
    // nothing on the screen.
    if (Get<Match>().Scene() == SceneName::kTitle) Get<Travel>().GoToLevel(std::string(SceneName::kOnlineMenu));
}

void RoomLifecycle::OnConnectFailed() const {
    Get<Windows>().CloseAll();
    // Once the player is authenticated the connection itself has worked, so the failure is put
    // down to joining.
    Get<Notices>().Show(Get<Texts>().GetText(Get<MarveskNetwork>().IsAuthenticated ? kCannotJoin : kCannotConnect));
}

void RoomLifecycle::OnMatchFound(std::vector<Room> rooms) const {
    Get<Log>().Info("OnMatchFound");
    Object* list = Find("Content");
    // The answer may arrive after the player has left the room list, and then there is nothing to
    // fill.
    if (Get<Match>().Scene() != SceneName::kRoomList || list == nullptr) return;
    list->DestroyChildren();
    // The fullest rooms come first, and equal ones keep the order received: counts of 2, 5 and 2
    // become 5, then the two rooms of 2 as they came. The list is taken by value, so the sorting
    // does not touch the network's own.
    std::ranges::stable_sort(rooms, std::greater(), &Room::PlayersCount);
    for (const Room& room : rooms) {
        Object& entry = GetWorld().Instantiate(Get<Catalogue>().DopObjects[Dop::RoomEntry], list);
        entry.Require<ConnectListBtScr>().Offer(room, OptionsOf(room));
    }
}

void RoomLifecycle::OnMatchConnected() const {
    auto& match = Get<Match>();
    const auto& network = Get<MarveskNetwork>();
    RoomSettings& options = Get<GameData>().GameRoomSettings;
    match.IsKicked = false;
    match.IsMultiplayer = true;
    match.IsServer = network.IsServer;
    // The network must hold a current room by now. Its options are read before the test for a farm
    // below, which depends on them.
    options = OptionsOf(*network.CurrentRoom());
    Get<Roster>().Clear();
    // Forgets the host asked in an earlier room; a host with the same id would otherwise never be
    // asked for its scene.
    Get<JoinHandshake>().Begin();
    // Only the host opens the farm directly. A guest goes to the lobby first and learns the scene
    // through the handshake.
    if (match.IsServer && options.GlobalGameMode == GlobalGameModeType::Farm) return Get<Travel>().StartFarm();
    Get<Travel>().GoToLevel(std::string(SceneName::kLobby));
}

/// A farm belongs to its host, so its room ends with it.
void RoomLifecycle::OnHostLeft() const {
    if (Get<Match>().IsFarm) Get<Travel>().Surrend();
}

void RoomLifecycle::OnChangeServerToMe() const {
    auto& match = Get<Match>();
    // A farm is not taken over, even when the network has chosen this device as the new host.
    if (match.IsFarm) return Get<Travel>().Surrend();
    // From the next quick beat on, this makes Replication send the zombies, cocons and farm from
    // here.
    match.IsServer = true;
    Get<WorldReplication>().TakeOver();
    // The level picker and the host's buttons are updated only in a lobby; in a level the change
    // of role ends here.
    if (!SceneName::IsLobby(match.Scene())) return;
    if (auto* picker = GetWorld().All<LevelsImgScr>().First()) picker->UpdateForServer();
    Get<MenuScenes>().ShowHostButtons();
}

void RoomLifecycle::OnDisconnected() const {
    // A loss during a level is left to MatchEnd; from any other scene the player goes back to the
    // title with a notice.
    if (Get<Match>().InLevel()) return Get<MatchEnd>().LoseConnection();
    Get<Travel>().GoToLevel(std::string(SceneName::kTitle));
    Get<Notices>().Show(Get<Texts>().GetText(kConnectionLost));
}

}  // namespace holdout
