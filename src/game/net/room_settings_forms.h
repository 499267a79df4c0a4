#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/net/bytes.h"
#include "game/net/room_settings.h"

namespace holdout {

/// Room options as compact JSON: the form of the preference store and of the server's room list.
namespace JsonHelper {

/// Leaves out each zero that a new record has too.
std::string Serialize(const RoomSettings& settings);

/// An empty text gives a new record; a text that is not such a record gives none.
std::optional<RoomSettings> Deserialize(std::string_view json);

}  // namespace JsonHelper

/// Room options as MessagePack, the form in which players send them to each other.
Bytes SerializeToBytes(const RoomSettings& settings);

/// No bytes, or nil, give no record. Anything else that is not a record throws WireError.
std::optional<RoomSettings> DeserializeFromBytes(ByteView bytes);

}  // namespace holdout
