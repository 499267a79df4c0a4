#include "game/core/online/room_messages.h"

#include <climits>

namespace holdout {

void RemovalNoticeMessage::Layout(Wire& wire) {
    wire.IntIndex(kind, INT_MAX);
    wire.Require(static_cast<int>(kind) < kItemCount || kind == kUnknownKind, "it names no building");
    wire.Utf8Text(remover);
}

void ResurrectionMessage::Layout(Wire& wire) {
    wire.Coordinate(x);
    wire.Coordinate(z);
}

void SystemMessage::Layout(Wire& wire) {
    wire.IntIndex(text, static_cast<int>(TextId::PlayerDied + 1), static_cast<int>(TextId::PlayerJoined));
    wire.Utf8Text(nickname);
}

}  // namespace holdout
