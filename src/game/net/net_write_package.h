#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "game/net/bytes.h"

namespace holdout {

struct RoomSettings;

/// Appends little-endian fields to a payload. Going beyond the capacity throws WireError.
class NetWritePackage {
public:
    /// Begins an empty payload that may grow to `capacity` bytes.
    void StartPackage(std::size_t capacity);
    /// Hands over exactly the bytes written and leaves the writer empty.
    Bytes EndPackage();

    void AddBytes(std::uint8_t value);
    void AddBytes(std::uint16_t value);
    void AddBytes(std::int32_t value);
    void AddBytes(float value);
    void AddBytes(Vec3 value);
    /// A length byte and ASCII; every other character becomes "?".
    void AddBytes(std::string_view text);
    /// A length byte and UTF-8.
    void AddBytesRu(std::string_view text);
    /// A length and MessagePack. A record is always the last field of its payload.
    void AddBytes(const RoomSettings& record);
    /// The bytes as they are, with no length in front.
    void AddRaw(ByteView bytes);

    /// Overwrites the four bytes at `index`, for a count that is known only after its items.
    void ChangeBytes(std::int32_t value, std::size_t index);

private:
    Bytes array_;
    std::size_t capacity_ = 0;
};

}  // namespace holdout
