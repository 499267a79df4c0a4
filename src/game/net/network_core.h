#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "game/net/bytes.h"
#include "game/net/room.h"

namespace holdout {

class MarveskNetwork;
class Message;
struct TransportEvent;

/// Who asks to be let onto the game server.
struct ServerLogin {
    std::string game_id;
    std::string hash;
    std::string nickname;
    std::string device_id;
};

/// The connection to the game server, beneath `MarveskNetwork` on the same object: the handshake, the
/// current room and its players, and the pings. Frames reach the facade one by one in their order of
/// arrival, so it always sees the room as it was when the frame was sent.
class NetworkCore final : public Component {
public:
    /// Talk to a server on this machine, whatever is configured.
    bool IsLocalTest = false;
    std::string ServerIP;
    int ServerPort = 0;
    /// Only rooms of the same version are listed and joined.
    std::string AppVersion;
    std::optional<Room> CurrentRoom;
    int LocalPlayer = 0;
    std::vector<int> PlayerList;
    /// The server has accepted the login.
    bool IsConnected = false;

    /// The remote configuration has arrived with these values of "MerchShopUrl" and "IsSpamOff".
    Event<const std::string&, bool> OnConfigValues;

    static void Describe(Description<NetworkCore>& d);

    bool InRoom() const { return CurrentRoom.has_value(); }
    /// Between the request to connect and the server's verdict on the login.
    bool IsConnecting() const { return is_connecting_; }

    void ConnectToServer(ServerLogin login);
    void DisconnectFromServer();

    void AskRooms();
    void CreateRoom(const Room& room);
    void ConnectRoom(const std::string& name);
    void LeaveRoom();
    void ChangeRoomVisible(bool is_visible);
    void ChangeRoomOpen(bool is_open);
    void ChangeGameMode(const std::string& game_mode);

    /// Tells the server who is signed in to the platform; on Android only.
    void SendMyId(const std::string& platform_user);
    void SendMess(int case_number, ByteView payload, int player);

private:
    void Start() override;
    void OnApplicationPause(bool paused) override { is_paused_ = paused; }
    void OnDestroy() override;

    void FetchConfig();
    void SetConfigValues();
    void Pump();
    void OnTransportEvent(const TransportEvent& event);
    void OnMessageRecieved(Message& frame);
    void OnAuthenticated();
    void OnRefused();
    void OnRoomEntered(Message& frame);
    void OnPlayerJoined(int player);
    void OnPlayerLeft(int player);
    void OnRelay(Message& frame);
    void OnRoomList(Message& frame);
    void OnPing();
    void OnConnectionLost();
    void OnDisconnected();
    bool IsStillOpen() const;
    void CheckPing();
    void Send(const Bytes& frame);
    MarveskNetwork& Facade() const;

    ServerLogin login_;
    int ping_counter_ = 0;
    bool is_connecting_ = false;
    bool is_paused_ = false;
};

}  // namespace holdout
