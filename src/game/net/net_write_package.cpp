/*
 * Collects fields in array_ up to the capacity set by StartPackage, which must come first because
 * the capacity starts at zero. Additions end in AddRaw, where the limit is checked, and EndPackage
 * moves the bytes out.
 */
#include "game/net/net_write_package.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <utility>

#include "game/net/room_settings_forms.h"
#include "game/net/wire_text.h"

namespace holdout {
namespace {

template <class T>
auto LittleEndian(T value) {
    static_assert(std::endian::native == std::endian::little);
    return std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(value);
}

}  // namespace

void NetWritePackage::StartPackage(std::size_t capacity) {
    array_.clear();
    capacity_ = capacity;
}

Bytes NetWritePackage::EndPackage() { return std::exchange(array_, {}); }

void NetWritePackage::AddBytes(std::uint8_t value) { AddRaw(LittleEndian(value)); }
void NetWritePackage::AddBytes(std::uint16_t value) { AddRaw(LittleEndian(value)); }
void NetWritePackage::AddBytes(std::int32_t value) { AddRaw(LittleEndian(value)); }
void NetWritePackage::AddBytes(float value) { AddRaw(LittleEndian(value)); }

void NetWritePackage::AddBytes(Vec3 value) {
    for (float coordinate : {value.x, value.y, value.z}) AddBytes(coordinate);
}

// Converted first, so that the length byte counts the ASCII result and not the original text.
void NetWritePackage::AddBytes(std::string_view text) { AddBytesRu(ToAscii(text)); }

void NetWritePackage::AddBytesRu(std::string_view text) {
    // The length has a single byte, so 255 bytes pass and 256 throw before anything is added.
    if (text.size() > std::numeric_limits<std::uint8_t>::max()) throw WireError("a text is too long");
    AddBytes(static_cast<std::uint8_t>(text.size()));
    AddRaw(BytesOf(text));
}

void NetWritePackage::AddBytes(const RoomSettings& record) {
    // Packed first, because its size goes in front of it.
    const Bytes packed = SerializeToBytes(record);
    AddBytes(static_cast<std::int32_t>(packed.size()));
    AddRaw(packed);
}

void NetWritePackage::AddRaw(ByteView bytes) {
    // array_ never outgrows capacity_, so the subtraction cannot wrap: with 90 of 100 bytes used,
    // 10 more fit and 11 throw.
    if (bytes.size() > capacity_ - array_.size()) throw WireError("the fields exceed the capacity");
    array_.insert(array_.end(), bytes.begin(), bytes.end());
}

void NetWritePackage::ChangeBytes(std::int32_t value, std::size_t index) {
    // Only bytes already written can be replaced: index 4 needs at least 8 of them.
    if (index + sizeof value > array_.size()) throw WireError("there is no such field to change");
    std::ranges::copy(LittleEndian(value), array_.data() + index);
}

}  // namespace holdout
