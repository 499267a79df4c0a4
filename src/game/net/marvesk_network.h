#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "game/net/room.h"
#include "game/net/wire.h"

namespace holdout {

class NetworkCore;

/// The network as the game sees it: rooms, messages between their players, and who of them is the host.
/// It lives beside `NetworkCore` on the lasting object and is reached with `Get<MarveskNetwork>()`.
class MarveskNetwork final : public Component {
public:
    /// The target that addresses every other player of the room.
    static constexpr int BroadcastTarget = 65000;
    static constexpr int HostAnnounceCase = 9999;
    static constexpr int RoomSettingsCase = 99999;
    /// `ServerUserID` until a host has announced itself.
    static constexpr int kNobody = -1;

    bool IsServerCanMigrate = true;
    /// This client is the room's host.
    bool IsServer = false;
    bool IsAuthenticated = false;
    /// This client is in a room.
    bool IsSocketConnected = false;
    std::string RoomName;
    bool IsServerVisible = false;
    /// The players of the room, this one included; never below 1.
    int PlayersNumber = 1;
    int UserID = 0;
    /// The one player whose word on the shared world is believed.
    int ServerUserID = kNobody;
    std::vector<int> PlayersList;

    Event<> OnConnected;
    /// An accepted connection was lost. `FullDisconnect` does not raise it.
    Event<> OnPhoDisconnected;
    /// The server could not be reached, or it refused the login or the room.
    Event<> OnConnectFailed;
    Event<const std::string&> OnError;
    Event<const std::vector<Room>&> OnMatchFound;
    Event<> OnMatchConnected;
    /// A match message: its case, its payload (good only during the call) and its sender.
    Event<int, ByteView, int> OnMessage;
    /// Half a second after a player entered, when it has been told who the host is.
    Event<int> OnUserJoin;
    Event<int> OnUserLeft;
    /// The player who has just left was the host; nobody has taken over yet.
    Event<> OnHostLeft;
    Event<> OnChangeServerToMe;

    static void Describe(Description<MarveskNetwork>& d);

    void Authenticate(const std::string& game_id, const std::string& hash, const std::string& nickname,
                      const std::string& device_id);
    /// Leaves the server, or gives up the attempt to reach it, without raising any event.
    void FullDisconnect();

    /// Asks for the room list, which comes as `OnMatchFound`.
    void FindMatch();
    void CreateMatch() { CreateRoom(true); }
    void CreatePrivateMatch() { CreateRoom(false); }
    void ConnectToMatch(const std::string& match_id);
    /// Null outside a room.
    const Room* CurrentRoom() const;
    bool IsInRoom(int player) const;

    // The host's operations, which do nothing for anyone else.
    void ChangeOpen(bool is_open);
    void ChangeVisible(bool is_visible);
    /// Sends the current room options to the server's list and to every player.
    void ChangeRoomSettings();

    void SendMess(int case_number, ByteView payload, int to_user = BroadcastTarget);
    template <MatchMessage T>
    void SendMess(T message, int to_user = BroadcastTarget) {
        if (!IsSocketConnected) return;
        const std::optional<Bytes> payload = AnyMessage(message).Write(Get<Log>());
        if (payload) SendMess(static_cast<int>(T::kCase), *payload, to_user);
    }
    /// Tells the server the platform's id of this player.
    void Send(const std::string& platform_user);

private:
    friend class NetworkCore;

    void OnEnable() override;
    void OnDisable() override;

    // What the core reports.
    void OnConnectedToMaster();
    void OnConnectionFailed() { OnConnectFailed.Raise(); }
    void OnDisconnected();
    void OnRoomListUpdate(const std::vector<Room>& rooms) { OnMatchFound.Raise(rooms); }
    void OnJoinedRoom();
    void OnPlayerEnteredRoom(int player);
    void OnPlayerLeftRoom(int player);
    void OnRealTimeMessageReceived(int case_number, ByteView payload, int sender);

    void CreateRoom(bool is_visible);
    void CopyPlayers();
    void Greet(int player);
    void FollowLowestPlayer();
    void TakeOverIfHostless();
    bool IsHosting() const { return IsServer && CurrentRoom() != nullptr; }
    NetworkCore& Core() const;
};

}  // namespace holdout
