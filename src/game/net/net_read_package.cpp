/*
 * Cuts fields off the front of rest_, a view of the received bytes. The typed reads end in ReadRaw
 * or Peek, and Peek holds the one bounds check, so a read past the end throws before rest_ moves.
 */
#include "game/net/net_read_package.h"

#include <bit>
#include <cstring>

#include "game/net/room_settings_forms.h"
#include "game/net/wire_text.h"

namespace holdout {
namespace {

template <class T>
T ReadLittleEndian(NetReadPackage& reader) {
    static_assert(std::endian::native == std::endian::little);
    T value;
    // Copied rather than read through a cast pointer, because a field may start at an unaligned
    // address.
    std::memcpy(&value, reader.ReadRaw(sizeof value).data(), sizeof value);
    return value;
}

}  // namespace

std::uint8_t NetReadPackage::ReadByte() { return ReadLittleEndian<std::uint8_t>(*this); }
std::uint16_t NetReadPackage::ReadUShort() { return ReadLittleEndian<std::uint16_t>(*this); }
std::int32_t NetReadPackage::ReadInt() { return ReadLittleEndian<std::int32_t>(*this); }
float NetReadPackage::ReadFloat() { return ReadLittleEndian<float>(*this); }
// Braces fix the order of evaluation, so x, y and z are read in turn.
Vec3 NetReadPackage::ReadVector3() { return {ReadFloat(), ReadFloat(), ReadFloat()}; }

std::string NetReadPackage::ReadString() { return AsciiOf(ReadRaw(ReadByte())); }
std::string NetReadPackage::ReadStringRu() { return Utf8Of(ReadRaw(ReadByte())); }

std::optional<RoomSettings> NetReadPackage::ReadClass() {
    // A negative length turns into a huge unsigned one, -1 into 4294967295, and fails in Peek.
    return DeserializeFromBytes(Peek(static_cast<std::uint32_t>(ReadInt())));
}

ByteView NetReadPackage::ReadRaw(std::size_t count) {
    const ByteView bytes = Peek(count);
    rest_ = rest_.subspan(count);
    return bytes;
}

ByteView NetReadPackage::Peek(std::size_t count) const {
    if (count > rest_.size()) throw WireError("a field runs past the end");
    return rest_.first(count);
}

}  // namespace holdout
