#pragma once

// The host's orders and answers, and the notices of a room, which only the controller sends.

#include <string>

#include "game/net/room_settings.h"
#include "game/state/index/text_id.h"
#include "game/state/messages.h"

namespace holdout {

/// The player who receives this goes over to the horde.
struct BeZombieMessage {
    static constexpr int kCase = 11;
    int order = 1;

    void Layout(Wire& wire) { wire.Byte(order); }
};

struct KickMessage {
    enum class Reason { ByHost = 1, BlackListed = 2 };

    static constexpr int kCase = 14;
    Reason reason = Reason::ByHost;

    void Layout(Wire& wire) { wire.Byte(reason); }
};

/// The answer to a purchase: its price when it was refused, zeros when it was granted.
using RefundMessage = AmountsMessage<21>;

/// The host's greeting to a newcomer.
struct RoomSettingsMessage {
    static constexpr int kCase = 23;
    static constexpr int kCapacity = 512;
    RoomSettings settings;

    void Layout(Wire& wire) { wire.Record(settings); }
};

/// A newcomer asks the host which scene the room is in.
using AskRoomMessage = EmptyMessage<24>;

struct RemovalNoticeMessage {
    static constexpr Item kUnknownKind{99999};

    static constexpr int kCase = 25;
    static constexpr int kCapacity = 200;
    Item kind = kUnknownKind;
    std::string remover;

    void Layout(Wire& wire);
};

/// The host has a tombstone for the dead hero of the player who receives this.
struct ResurrectionMessage {
    static constexpr int kCase = 36;
    float x = 0;
    float z = 0;

    void Layout(Wire& wire);
};

/// The sender has arrived, left, been kicked or died.
struct SystemMessage {
    static constexpr int kCase = 38;
    static constexpr int kCapacity = 200;
    TextId text = TextId::PlayerJoined;
    std::string nickname;

    void Layout(Wire& wire);
};

}  // namespace holdout
