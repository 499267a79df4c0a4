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
    // Any text at all: one that the table lacks reads as empty.
    int number = static_cast<int>(text);
    wire.Int(number);
    text = TextId{number};
    wire.Utf8Text(nickname);
}

}  // namespace holdout
