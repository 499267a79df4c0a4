/*
 * Carries message fields in either direction. A Wire holds a writer or a reader, and its basic
 * methods either write their argument or overwrite it from the payload. AnyMessage sets up the
 * package, runs the message's layout over the Wire, and turns a WireError into a log line and an
 * empty or false result.
 */
#include "game/net/wire.h"

#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "game/net/net_read_package.h"
#include "game/net/net_write_package.h"

namespace holdout {
namespace {

template <class Narrow>
Narrow Narrowed(int value) {
    // Writing 256 as a byte throws here instead of sending 0.
    if (!std::in_range<Narrow>(value)) throw WireError("a number does not fit its field");
    return static_cast<Narrow>(value);
}

}  // namespace

void Wire::Flag(bool& value) {
    int number = value ? 1 : 0;
    Byte(number);
    value = number == 1;
}

void Wire::Byte(int& value) {
    if (writer_) return writer_->AddBytes(Narrowed<std::uint8_t>(value));
    value = reader_->ReadByte();
}

void Wire::UShort(int& value) {
    if (writer_) return writer_->AddBytes(Narrowed<std::uint16_t>(value));
    value = reader_->ReadUShort();
}

void Wire::Int(int& value) {
    if (writer_) return writer_->AddBytes(value);
    value = reader_->ReadInt();
}

void Wire::Ints(std::span<int> values) {
    for (int& value : values) Int(value);
}

void Wire::Float(float& value) {
    if (writer_) return writer_->AddBytes(value);
    value = reader_->ReadFloat();
    // NaN fails this comparison too, so it is refused along with infinity.
    Require(std::abs(value) <= kMaxNumber, "a number is not of a sane size");
}

void Wire::Coordinate(float& value) {
    Float(value);
    Require(std::abs(value) <= kMaxCoordinate, "a position lies far outside the world");
}

void Wire::Position(Vec3& value) {
    for (float* coordinate : {&value.x, &value.y, &value.z}) Coordinate(*coordinate);
}

void Wire::Direction(Vec3& value) { Position(value); }

void Wire::Text(std::string& value) {
    if (writer_) return writer_->AddBytes(value);
    value = reader_->ReadString();
}

void Wire::Utf8Text(std::string& value) {
    if (writer_) return writer_->AddBytesRu(value);
    value = reader_->ReadStringRu();
}

void Wire::Record(RoomSettings& value) {
    if (writer_) return writer_->AddBytes(value);
    const std::optional<RoomSettings> record = reader_->ReadClass();
    Require(record.has_value(), "the record is missing");
    value = *record;
    // Uses up the rest of the payload, so that the final check in AnyMessage::Read finds nothing
    // left over.
    reader_->ReadRaw(reader_->Remaining());
}

void Wire::Filler(int value) {
    if (writer_) return Byte(value);
    reader_->ReadRaw(reader_->Remaining());
}

void Wire::Require(bool holds, const char* reason) const {
    // Does nothing while writing; the rules apply to received values.
    if (reader_ && !holds) throw WireError(reason);
}

void Wire::RequireIndex(int index, int lowest, int count) const {
    Require(index >= lowest && index < count, "an index lies outside its table");
}

void Wire::RequireRoomFor(int count) const {
    // Runs before Entries resizes its vector, so a count of a billion in a ten-byte payload throws
    // before memory is claimed for it.
    if (reader_) Require(count >= 0 && std::cmp_less_equal(count, reader_->Remaining()), "a count exceeds its bytes");
}

std::optional<Bytes> AnyMessage::Write(const Log& log) const try {
    NetWritePackage writer;
    writer.StartPackage(capacity_);
    Wire wire(writer);
    layout_(message_, wire);
    return writer.EndPackage();
} catch (const WireError& error) {
    log.Warning("Message {} was not sent: {}", case_, error.what());
    return std::nullopt;
}

bool AnyMessage::Read(ByteView payload, const Log& log) const try {
    NetReadPackage reader;
    reader.StartRead(payload);
    Wire wire(reader);
    wire.Require(payload.size() <= capacity_, "it is too long");
    // A throw midway leaves the message partly filled, which is why Decode discards it when this
    // returns false.
    layout_(message_, wire);
    wire.Require(reader.Remaining() == 0, "bytes follow its last field");
    return true;
} catch (const WireError& error) {
    log.Warning("Message {} was dropped: {}", case_, error.what());
    return false;
}

}  // namespace holdout
