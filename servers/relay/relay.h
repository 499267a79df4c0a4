#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>

#include "engine/device/settings.h"
#include "game/net/message.h"
#include "game/net/room.h"
#include "servers/relay/allowance.h"
#include "servers/relay/player_numbers.h"

namespace holdout {

/// Names one connection for as long as the relay runs.
using PeerId = std::uint64_t;

/// The relay's way out to its connections. Neither operation may call back into the relay.
class RelayLinks {
public:
    virtual ~RelayLinks() = default;

    virtual void Send(PeerId peer, const Bytes& frame) = 0;
    virtual void Close(PeerId peer) = 0;
};

/// The rooms and rules of the game server, with no sockets and no clock of its own.
class Relay {
public:
    static constexpr std::chrono::seconds kPingInterval{10};

    explicit Relay(RelayLinks& links, std::string game_id = Settings().game_id, RelayLimits limits = {});

    void OnConnected(PeerId peer);
    /// A frame that is malformed, or that the peer has no right to send, changes nothing; nor does one beyond
    /// what the peer may send in a second.
    void OnFrame(PeerId peer, ByteView bytes);
    void OnDisconnected(PeerId peer);

    /// To be called every kPingInterval: pings everyone, and drops whoever has been silent too long.
    void Ping();
    /// To be called every second: renews what each peer may send.
    void Renew();

private:
    struct HostedRoom {
        Room room;
        std::map<int, PeerId> members;
        PlayerNumbers numbers;

        bool Admits(const std::string& version) const;
        /// As the room list shows it: closed while it has no number to give.
        Room Listing() const;
    };

    struct Peer {
        PeerId id = 0;
        Allowance allowance;
        bool is_authenticated = false;
        int silent_rounds = 0;
        HostedRoom* room = nullptr;
        int player = 0;
    };

    void Handle(Peer& peer, Message& frame);
    void HandleInRoom(Peer& peer, Message& frame);
    void Authenticate(Peer& peer, Message& frame);
    void CreateRoom(Peer& peer, Room room);
    void JoinRoom(Peer& peer, Message& frame);
    void Enter(Peer& peer, HostedRoom& hosted);
    void Leave(Peer& peer);
    void Forward(const Peer& sender, Message& frame);
    void SendRoomList(const Peer& peer);
    void Refuse(const Peer& peer);
    void SendToOthers(const Peer& peer, const Bytes& frame);

    RelayLinks& links_;
    std::string game_id_;
    RelayLimits limits_;
    std::map<PeerId, Peer> peers_;
    std::map<std::string, HostedRoom> rooms_;
    /// A peer is in one room at most, so a slot only has to tell that room from the one it left before.
    std::uint16_t next_slot_ = 0;
    /// How many times `Ping` has been called.
    int round_ = 0;
};

}  // namespace holdout
