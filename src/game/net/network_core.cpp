/*
 * Drives the connection to the game server. Pump polls the transport in the network phase,
 * OnTransportEvent turns data into a Message, and OnMessageRecieved picks a handler, which updates
 * the room and player list before it calls the facade. Requests go the other way as frames handed
 * to the transport. is_connecting_ and IsConnected tell the handshake from an accepted login, and
 * Pump polls only while one of them is set.
 */
#include "game/net/network_core.h"

#include <algorithm>

#include "engine/device/device_facts.h"
#include "engine/device/remote_config.h"
#include "engine/device/settings.h"
#include "engine/device/transport.h"
#include "game/net/marvesk_network.h"
#include "game/net/message.h"

namespace holdout {
namespace {

constexpr int kMaxEventsPerFrame = 100;
constexpr float kPingCheckSeconds = 10;
// With a check every 10 seconds, a silent server is given up 30 to 40 seconds after its last ping,
// depending on where that ping fell between two checks.
constexpr int kChecksWithoutPing = 4;
constexpr const char* kThisMachine = "localhost";

}  // namespace

void NetworkCore::Describe(Description<NetworkCore>& d) {
    d.Field("IsLocalTest", &NetworkCore::IsLocalTest);
    d.Field("ServerIP", &NetworkCore::ServerIP);
    d.Field("ServerPort", &NetworkCore::ServerPort);
    d.Field("IsConnected", &NetworkCore::IsConnected);
    d.Property("InRoom", &NetworkCore::InRoom);
}

void NetworkCore::Start() {
    ServerIP = Get<Settings>().server_ip;
    ServerPort = Get<Settings>().server_port;
    AppVersion = Get<DeviceFacts>().version;
    FetchConfig();
    Every(kPingCheckSeconds, kPingCheckSeconds, [this] { CheckPing(); });
    // The callback holds a handle and tests it, since the component may be gone by the time it
    // runs.
    GetApp().During(Phase::Network, [self = Handle<NetworkCore>(this)] {
        if (self) self->Pump();
    });
}

// Closes the transport directly, so the facade hears nothing of it.
void NetworkCore::OnDestroy() {
    if (IsConnected || is_connecting_) Get<Transport>().Disconnect();
}

void NetworkCore::FetchConfig() {
    // Subscribed before the fetch begins, so that even an immediate completion is heard.
    Get<RemoteConfig>().FetchCompleted.Subscribe(*this, [this] { SetConfigValues(); });
    Get<RemoteConfig>().Fetch();
}

void NetworkCore::SetConfigValues() {
    const auto& config = Get<RemoteConfig>();
    // A new address does not touch a running connection; the next ConnectToServer uses it. The
    // port stays as the settings gave it.
    ServerIP = config.GetString("ip", Get<Settings>().server_ip);
    OnConfigValues.Raise(config.GetString("MerchShopUrl", "-"), config.GetBool("IsSpamOff", true));
}

/// A request that the transport turns down ends at once; a connection it already has keeps its own login.
void NetworkCore::ConnectToServer(ServerLogin login) {
    if (!Get<Transport>().Connect(IsLocalTest ? kThisMachine : ServerIP, ServerPort)) return OnDisconnected();
    // Kept because the login is not sent here: it goes out when the server's Authenticate frame
    // arrives.
    login_ = std::move(login);
    ping_counter_ = 0;
    is_connecting_ = true;
}

void NetworkCore::DisconnectFromServer() {
    Get<Transport>().Disconnect();
    IsConnected = is_connecting_ = false;
    OnDisconnected();
}

void NetworkCore::OnDisconnected() {
    // The room is dropped before the facade is told, so InRoom is already false for whoever
    // reacts.
    CurrentRoom.reset();
    Facade().OnDisconnected();
    Get<Log>().Info("Disconnect");
    IsConnected = false;
}

void NetworkCore::AskRooms() { Send(Message::Of(FrameTag::RoomList)); }

void NetworkCore::CreateRoom(const Room& room) {
    // Sending the request does not set CurrentRoom; that happens in OnRoomEntered, once the server
    // answers with a JoinRoom frame.
    if (CurrentRoom) return;
    Message frame(FrameTag::CreateRoom);
    room.WriteCharter(frame);
    Send(frame.EndWriting());
}

void NetworkCore::ConnectRoom(const std::string& name) {
    if (!CurrentRoom) Send(Message::Of(FrameTag::JoinRoom, name, AppVersion));
}

void NetworkCore::LeaveRoom() {
    if (!CurrentRoom) return;
    // The slot number must be read before the reset below discards the room.
    Send(Message::Of(FrameTag::LeaveRoom, CurrentRoom->IndexServerArray));
    CurrentRoom.reset();
}

// This and the next two setters change the local copy at once, without waiting for an answer from
// the server.
void NetworkCore::ChangeRoomVisible(bool is_visible) {
    if (!CurrentRoom) return;
    Send(Message::Of(FrameTag::SetVisible, CurrentRoom->IndexServerArray, is_visible));
    CurrentRoom->IsVisible = is_visible;
}

void NetworkCore::ChangeRoomOpen(bool is_open) {
    if (!CurrentRoom) return;
    Send(Message::Of(FrameTag::SetOpen, CurrentRoom->IndexServerArray, is_open));
    CurrentRoom->IsOpen = is_open;
}

void NetworkCore::ChangeGameMode(const std::string& game_mode) {
    if (!CurrentRoom) return;
    Send(Message::Of(FrameTag::SetGameMode, CurrentRoom->IndexServerArray, game_mode));
    CurrentRoom->GameMode = game_mode;
}

void NetworkCore::SendMyId(const std::string& platform_user) {
    if (Get<DeviceFacts>().platform == Platform::Android) Send(Message::Of(FrameTag::PlatformUser, platform_user));
}

void NetworkCore::SendMess(int case_number, ByteView payload, int player) {
    if (!CurrentRoom) return;
    // The frame needs 18 bytes besides the payload: 6 of header, 2 for the slot, 4 each for player
    // and case, and 2 for the payload's length. A payload that no longer fits throws, and the
    // message is logged and given up.
    try {
        Send(Message::Of(FrameTag::Relay, CurrentRoom->IndexServerArray, player, case_number, payload));
    } catch (const WireError&) {
        Get<Log>().Error("Cant Send Message");
    }
}

void NetworkCore::Send(const Bytes& frame) { Get<Transport>().Send(frame); }

void NetworkCore::Pump() {
    // The flags are tested again before each poll, so an event that closes the connection ends the
    // loop. Events beyond the hundredth wait for the next frame.
    for (int handled = 0; handled < kMaxEventsPerFrame && (IsConnected || is_connecting_); ++handled) {
        const std::optional<TransportEvent> event = Get<Transport>().Poll();
        if (!event) return;
        GetApp().Dispatch([&] { OnTransportEvent(*event); }, this);
    }
}

void NetworkCore::OnTransportEvent(const TransportEvent& event) {
    if (event.kind == TransportEvent::Kind::Disconnected) return OnConnectionLost();
    if (event.kind != TransportEvent::Kind::Data) return;
    try {
        Message frame{ByteView(event.data)};
        OnMessageRecieved(frame);
    } catch (const WireError& error) {
        // Only this frame is lost; the connection and the frames behind it carry on.
        Get<Log>().Warning("A frame from the game server was dropped: {}", error.what());
    }
}

/// Each case reads all its fields before it acts, so that a short frame changes nothing.
void NetworkCore::OnMessageRecieved(Message& frame) {
    switch (frame.Tag()) {
        case FrameTag::Authenticate:
            // The server asks for the login with the same tag that carries the answer.
            return Send(Message::Of(frame.Tag(), login_.game_id, login_.hash, login_.nickname, login_.device_id));
        case FrameTag::Authenticated:
            return OnAuthenticated();
        case FrameTag::Refused:
            return OnRefused();
        case FrameTag::JoinRoom:
            return OnRoomEntered(frame);
        case FrameTag::PlayerJoined:
            return OnPlayerJoined(frame.ReadInt());
        case FrameTag::PlayerLeft:
            return OnPlayerLeft(frame.ReadInt());
        case FrameTag::Relay:
            return OnRelay(frame);
        case FrameTag::RoomList:
            return OnRoomList(frame);
        case FrameTag::Ping:
            return OnPing();
        default:
            return;
    }
}

void NetworkCore::OnAuthenticated() {
    // Lowered before the facade is called, so that a Refused frame from now on counts as a refused
    // room and not as a refused login.
    is_connecting_ = false;
    ping_counter_ = 0;
    Facade().OnConnectedToMaster();
    IsConnected = IsStillOpen();
}

/// What the facade's listeners did may have closed the connection already.
bool NetworkCore::IsStillOpen() const { return Get<Transport>().IsConnected(); }

/// A refused login closes the connection, so that the player can try again; a refused room does not.
void NetworkCore::OnRefused() {
    if (is_connecting_) return OnConnectionLost();
    Facade().OnConnectionFailed();
}

void NetworkCore::OnRoomEntered(Message& frame) {
    Room room = Room::ReadCharter(frame);
    room.IndexServerArray = frame.ReadUshort();
    const int own_id = frame.ReadInt();
    // ReadCount only ensures one byte per entry, while an id takes four; a list that is too short
    // throws in the loop below, before any member has changed.
    std::vector<int> players(static_cast<std::size_t>(frame.ReadCount()));
    for (int& player : players) player = frame.ReadInt();

    // Room, own id and players are all stored before the facade is called, so it can read them.
    // LocalPlayer is also what OnRelay compares senders with.
    CurrentRoom = std::move(room);
    LocalPlayer = own_id;
    PlayerList = std::move(players);
    is_connecting_ = false;
    Facade().OnJoinedRoom();
    IsConnected = IsStillOpen();
}

void NetworkCore::OnPlayerJoined(int player) {
    // An id is listed once even if it is announced twice, yet the facade is told each time.
    if (std::ranges::count(PlayerList, player) == 0) PlayerList.push_back(player);
    Facade().OnPlayerEnteredRoom(player);
}

void NetworkCore::OnPlayerLeft(int player) {
    // Removed first, so the facade already sees the list without the player who left.
    std::erase(PlayerList, player);
    Facade().OnPlayerLeftRoom(player);
}

void NetworkCore::OnRelay(Message& frame) {
    const int case_number = frame.ReadInt();
    const ByteView payload = frame.ReadBytes();
    const int sender = frame.ReadInt();
    // Some servers echo a message to the whole room back to its sender.
    if (sender != LocalPlayer) Facade().OnRealTimeMessageReceived(case_number, payload, sender);
}

void NetworkCore::OnRoomList(Message& frame) {
    std::vector<Room> rooms;
    for (int left = frame.ReadCount(); left > 0; --left) {
        Room room = Room::ReadListing(frame);
        // Hidden, closed and other-version rooms are left out. The facade is called even when
        // nothing remains, so an empty list is also an answer.
        if (room.IsVisible && room.IsOpen && room.AppVersion == AppVersion) rooms.push_back(std::move(room));
    }
    Facade().OnRoomListUpdate(rooms);
}

void NetworkCore::OnPing() {
    // While paused, a ping is neither answered nor counted as a sign of life.
    if (is_paused_) return;
    ping_counter_ = 0;
    Send(Message::Of(FrameTag::Ping));
}

void NetworkCore::OnConnectionLost() {
    // Remembered here because DisconnectFromServer clears the flag. A loss during the handshake
    // thus reports both a disconnect and a failed connection, a later one only the disconnect.
    const bool was_connecting = is_connecting_;
    DisconnectFromServer();
    if (was_connecting) Facade().OnConnectionFailed();
}

/// Gives up on a server that has fallen silent, in a room or half-way through the handshake.
void NetworkCore::CheckPing() {
    // Outside a room, once the login is through, silence is not counted and the counter keeps its
    // value.
    if (!CurrentRoom && !is_connecting_) return;
    if (++ping_counter_ >= kChecksWithoutPing) OnConnectionLost();
}

MarveskNetwork& NetworkCore::Facade() const { return Require<MarveskNetwork>(); }

}  // namespace holdout
