#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"
#include "game/net/bytes.h"
#include "game/net/room_settings.h"

namespace holdout {

/// Walks a received payload from its start. Reading beyond its end throws WireError.
class NetReadPackage {
public:
    /// The payload is not copied and must outlive the reading.
    void StartRead(ByteView payload) { rest_ = payload; }
    std::size_t Remaining() const { return rest_.size(); }

    std::uint8_t ReadByte();
    std::uint16_t ReadUShort();
    std::int32_t ReadInt();
    float ReadFloat();
    Vec3 ReadVector3();
    /// A length byte and ASCII; every other byte becomes "?".
    std::string ReadString();
    /// A length byte and UTF-8; what is not valid UTF-8 becomes the replacement character.
    std::string ReadStringRu();
    /// A record, or none for an empty or nil one. The position stays just behind the record's length.
    std::optional<RoomSettings> ReadClass();
    ByteView ReadRaw(std::size_t count);

    void SkipByte() { ReadByte(); }
    void SkipUShort() { ReadUShort(); }
    void SkipFloat() { ReadFloat(); }
    void SkipInt() { ReadInt(); }

private:
    ByteView Peek(std::size_t count) const;

    ByteView rest_;
};

}  // namespace holdout
