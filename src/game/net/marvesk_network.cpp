/*
 * Keeps the game's view of its connection and room, passes requests on to NetworkCore and turns
 * connection callbacks into flags and events. Authentication comes first, then a room is created
 * or joined, and only then do messages go out. One player is the host: a newcomer keeps
 * ServerUserID at kNobody until an announcement names it, and when a known host leaves, the lowest
 * player number takes over if migration is allowed. The host alone changes the room's options and
 * pushes them to the others.
 */
#include "game/net/marvesk_network.h"

#include <algorithm>

#include "game/net/game_data.h"
#include "game/net/message.h"
#include "game/net/network_core.h"
#include "game/net/room_settings_forms.h"

namespace holdout {
namespace {

// Two constants name the same target, and changing one alone must not compile.
static_assert(MarveskNetwork::BroadcastTarget == kBroadcastTarget);

constexpr float kGreetingDelay = 0.5F;
/// Longer than any living host needs to announce itself to a newcomer.
constexpr float kHostlessPatience = 2;
constexpr int kRoomNumbers = 99999;

// Carries nothing but filler, since the number of its sender is the whole news.
struct HostAnnouncement {
    static constexpr int kCase = MarveskNetwork::HostAnnounceCase;

    static void Layout(Wire& wire) { wire.Filler(1); }
};

struct RoomSettingsPush {
    static constexpr int kCase = MarveskNetwork::RoomSettingsCase;
    /// Room for the longest options with a fair margin; anything longer is not a record of ours.
    static constexpr std::size_t kCapacity = 500;
    RoomSettings settings;

    void Layout(Wire& wire) { wire.Record(settings); }
};

/// Gives the options the size, and on the farm the rules, with which a room opens.
void PrepareForNewRoom(GameData& game_data) {
    RoomSettings& settings = game_data.GameRoomSettings;
    const bool is_farm = settings.GlobalGameMode == GlobalGameModeType::Farm;
    if (is_farm) {
        settings.ClearOptions();
        settings.LevelNameLangIdx = RoomSettings::kFarmLevelText;
    }
    settings.MaxPlayers = is_farm ? RoomSettings::kFarmRoom : RoomSettings::kFullRoom;
    // The size is held twice: the room is created with the one in game_data, while the serialized
    // options carry the other. They have to agree.
    game_data.SetMaxPlayers(settings.MaxPlayers);
}

}  // namespace

void MarveskNetwork::Describe(Description<MarveskNetwork>& d) {
    d.Field("IsServerCanMigrate", &MarveskNetwork::IsServerCanMigrate);
    d.Field("IsServer", &MarveskNetwork::IsServer);
    d.Field("IsAuthenticated", &MarveskNetwork::IsAuthenticated);
    d.Field("IsSocketConnected", &MarveskNetwork::IsSocketConnected);
    d.Field("RoomName", &MarveskNetwork::RoomName);
    d.Field("IsServerVisible", &MarveskNetwork::IsServerVisible);
    d.Field("PlayersNumber", &MarveskNetwork::PlayersNumber);
    d.Field("UserID", &MarveskNetwork::UserID);
    d.Field("ServerUserID", &MarveskNetwork::ServerUserID);
    d.Field("PlayersList", &MarveskNetwork::PlayersList);
    d.Method("FindMatch", &MarveskNetwork::FindMatch);
    d.Method("CreateMatch", &MarveskNetwork::CreateMatch);
    d.Method("CreatePrivateMatch", &MarveskNetwork::CreatePrivateMatch);
    d.Method("ConnectToMatch", &MarveskNetwork::ConnectToMatch);
    d.Method("ChangeVisible", &MarveskNetwork::ChangeVisible);
    d.Method("FullDisconnect", &MarveskNetwork::FullDisconnect);
}

/// The main menu brings a spare of the lasting object each time it loads; the first one stays in charge.
void MarveskNetwork::OnEnable() {
    const auto* known = GetApp().Find<MarveskNetwork>();
    // One that is known but no longer running is replaced.
    if (known == nullptr || !known->IsRunning()) GetApp().Provide<MarveskNetwork>(*this);
}

void MarveskNetwork::OnDisable() {
    // A spare that is disabled must not withdraw the instance in charge.
    if (GetApp().Find<MarveskNetwork>() == this) GetApp().Withdraw<MarveskNetwork>();
}

void MarveskNetwork::Authenticate(const std::string& game_id, const std::string& hash, const std::string& nickname,
                                  const std::string& device_id) {
    if (!IsAuthenticated) Core().ConnectToServer({game_id, hash, nickname, device_id});
}

void MarveskNetwork::FullDisconnect() {
    if (!IsAuthenticated && !Core().IsConnecting()) return;
    // Cleared before the core disconnects, because OnDisconnected raises its event only while this
    // is set. Leaving on purpose is thus not reported as a lost connection.
    IsAuthenticated = false;
    RoomName.clear();
    Core().DisconnectFromServer();
}

void MarveskNetwork::FindMatch() {
    if (IsAuthenticated) Core().AskRooms();
}

void MarveskNetwork::CreateRoom(bool is_visible) {
    if (!IsAuthenticated) return OnError.Raise("Error to create match");
    if (IsSocketConnected) return;
    auto& game_data = Get<GameData>();
    // Must come before the room is filled in below, which reads both the options and the size.
    PrepareForNewRoom(game_data);
    // Padded with zeros to five digits, so 42 becomes "00042".
    RoomName = fmt::format("{:05}", Get<Random>().Range(0, kRoomNumbers));
    IsServerVisible = is_visible;
    // Provisional, as OnJoinedRoom decides again from the number of players.
    IsServer = true;

    Room room;
    room.Name = RoomName;
    room.AppVersion = Core().AppVersion;
    room.GameMode = JsonHelper::Serialize(game_data.GameRoomSettings);
    room.MaxPlayers = game_data.MaxPlayers();
    room.IsVisible = is_visible;
    Core().CreateRoom(room);
}

void MarveskNetwork::ConnectToMatch(const std::string& match_id) {
    if (match_id.empty() || IsSocketConnected) return;
    IsServer = false;
    Core().ConnectRoom(match_id);
}

const Room* MarveskNetwork::CurrentRoom() const {
    // Null outside a room, even if the core still holds a record of one.
    return IsSocketConnected && Core().CurrentRoom ? &*Core().CurrentRoom : nullptr;
}

bool MarveskNetwork::IsInRoom(int player) const {
    return IsSocketConnected && std::ranges::count(PlayersList, player) > 0;
}

void MarveskNetwork::ChangeOpen(bool is_open) {
    // The room is used unchecked after IsHosting, here and in ChangeVisible, so that test must
    // hold only inside a room.
    if (IsHosting() && CurrentRoom()->IsOpen != is_open) Core().ChangeRoomOpen(is_open);
}

void MarveskNetwork::ChangeVisible(bool is_visible) {
    if (!IsHosting() || CurrentRoom()->IsVisible == is_visible) return;
    IsServerVisible = is_visible;
    Core().ChangeRoomVisible(is_visible);
}

void MarveskNetwork::ChangeRoomSettings() {
    if (!IsHosting()) return;
    const RoomSettings& settings = Get<GameData>().GameRoomSettings;
    Core().ChangeGameMode(JsonHelper::Serialize(settings));
    // The call above updates the room's own record; this one reaches the players already inside.
    SendMess(RoomSettingsPush{settings});
}

void MarveskNetwork::SendMess(int case_number, ByteView payload, int to_user) {
    // Outside a room the message is dropped without a word.
    if (IsAuthenticated && IsSocketConnected) Core().SendMess(case_number, payload, to_user);
}

void MarveskNetwork::Send(const std::string& platform_user) { Core().SendMyId(platform_user); }

void MarveskNetwork::OnConnectedToMaster() {
    IsAuthenticated = true;
    OnConnected.Raise();
    Get<Log>().Info("OnConnectedToMaster");
}

void MarveskNetwork::OnDisconnected() {
    // Tested before the flags are cleared, or the event would never be raised.
    if (IsAuthenticated) OnPhoDisconnected.Raise();
    IsAuthenticated = IsSocketConnected = false;
    // Greetings and takeovers still waiting belong to a room that is gone.
    CancelCalls();
    Get<Log>().Info("OnDisconnected");
}

void MarveskNetwork::OnJoinedRoom() {
    IsSocketConnected = true;
    // Has to run first, since the choice of host below rests on PlayersNumber and UserID.
    CopyPlayers();
    // Of two quick requests, to create and to join, either may have won. Only a creator finds its room empty.
    IsServer = PlayersNumber == 1;
    // A joiner cannot tell who the host is and waits for its announcement.
    ServerUserID = IsServer ? UserID : kNobody;
    IsServerVisible = CurrentRoom()->IsVisible;
    OnMatchConnected.Raise();
    // A handler may have left the room again.
    if (const Room* room = CurrentRoom()) RoomName = room->Name;
}

void MarveskNetwork::CopyPlayers() {
    UserID = Core().LocalPlayer;
    PlayersList = Core().PlayerList;
    // The local player counts even if the list is empty, so the number is at least 1.
    PlayersNumber = std::max(1, static_cast<int>(PlayersList.size()));
}

void MarveskNetwork::OnPlayerEnteredRoom(int player) {
    CopyPlayers();
    After(kGreetingDelay, [this, player] { Greet(player); });
}

/// A player who left while it waited is not greeted, or the game would count it in again after its leaving.
void MarveskNetwork::Greet(int player) {
    if (!IsInRoom(player)) return;
    // Only the host announces itself, and to the newcomer alone, which takes its ServerUserID from
    // this.
    if (IsServer) SendMess(HostAnnouncement{}, player);
    OnUserJoin.Raise(player);
}

void MarveskNetwork::OnPlayerLeftRoom(int player) {
    CopyPlayers();
    OnUserLeft.Raise(player);
    if (!IsServerCanMigrate) return;
    if (ServerUserID == kNobody) {
        // With no host known, the one who left may have been the host. An announcement may still
        // be on its way, so the takeover is tried only after the wait.
        After(kHostlessPatience, [this] { TakeOverIfHostless(); });
    } else if (player == ServerUserID) {
        Get<Log>().Info("Server lived, now {}", PlayersNumber);
        // Raised before a successor is chosen, so handlers still find the old host in
        // ServerUserID.
        OnHostLeft.Raise();
        FollowLowestPlayer();
    }
}

/// A newcomer whose host left before announcing itself would otherwise wait for ever.
void MarveskNetwork::TakeOverIfHostless() {
    // Only the lowest number acts. If 4 and 7 are both waiting, 4 takes over and 7 learns of it
    // from the announcement.
    if (ServerUserID == kNobody && !PlayersList.empty() && std::ranges::min(PlayersList) == UserID) {
        FollowLowestPlayer();
    }
}

void MarveskNetwork::FollowLowestPlayer() {
    if (CurrentRoom() == nullptr || PlayersList.empty()) return;
    // Clients with the same list reach the same answer without a vote. If host 2 leaves 3 and 5
    // behind, both note 3, and only 3 goes past the next line.
    ServerUserID = std::ranges::min(PlayersList);
    if (ServerUserID != UserID) return;
    IsServer = true;
    // Meant for players still at kNobody; those who have already noted a host ignore it.
    SendMess(HostAnnouncement{});
    // Only the old host knew whether it had closed the room.
    Core().ChangeRoomOpen(CurrentRoom()->IsOpen);
    OnChangeServerToMe.Raise();
}

void MarveskNetwork::OnRealTimeMessageReceived(int case_number, ByteView payload, int sender) {
    if (!IsSocketConnected) return;
    if (case_number == HostAnnounceCase) {
        // The first announcement from someone in the room settles the host, and later ones cannot
        // displace it.
        if (ServerUserID == kNobody && IsInRoom(sender)) ServerUserID = sender;
    } else if (case_number == RoomSettingsCase) {
        // Until a host is known, pushed options are dropped too.
        if (sender != ServerUserID) return;
        const auto push = Decode<RoomSettingsPush>(payload, Get<Log>());
        // Assigned only after a complete decode, so a malformed payload leaves the current options
        // as they were.
        if (push) Get<GameData>().GameRoomSettings = push->settings;
    } else {
        OnMessage.Raise(case_number, payload, sender);
    }
}

NetworkCore& MarveskNetwork::Core() const { return Require<NetworkCore>(); }

}  // namespace holdout
