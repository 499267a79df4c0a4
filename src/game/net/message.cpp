/*
 * Lays out and reads one frame: check number, length and tag, two bytes each, then the fields. The
 * sending constructor leaves the length at zero and EndWriting fills it in; the receiving one
 * skips to the tag, after which fields must be read in the order they were written.
 */
#include "game/net/message.h"

#include <utility>

#include "engine/device/transport.h"
#include "game/net/wire_text.h"

namespace holdout {
namespace {

constexpr std::uint16_t kCheckNumber = 22222;
constexpr std::size_t kLengthOffset = 2;

}  // namespace

Message::Message(FrameTag tag) : tag_(tag) {
    writer_.StartPackage(Transport::kMaxMessageSize);
    Write(kCheckNumber);
    Write(std::uint16_t{0});
    Write(static_cast<std::uint16_t>(tag));
}

Message::Message(ByteView received) {
    reader_.StartRead(received);
    reader_.SkipUShort();
    reader_.SkipUShort();
    tag_ = static_cast<FrameTag>(ReadUshort());
}

void Message::Write(std::string_view text) { Write(BytesOf(ToAscii(text))); }

void Message::Write(ByteView blob) {
    Write(static_cast<std::uint16_t>(blob.size()));
    writer_.AddRaw(blob);
}

Bytes Message::EndWriting() {
    Bytes frame = writer_.EndPackage();
    // Low byte first, and the header counts too: a frame of 300 bytes gets 44, then 1.
    frame[kLengthOffset] = static_cast<std::uint8_t>(frame.size());
    frame[kLengthOffset + 1] = static_cast<std::uint8_t>(frame.size() >> 8);
    return frame;
}

std::string Message::ReadString() { return AsciiOf(ReadBytes()); }

// Bounds a count before a caller sizes a vector with it: with 8 bytes left, 8 passes and 9 throws.
int Message::ReadCount() {
    const int count = ReadInt();
    if (count < 0 || std::cmp_greater(count, reader_.Remaining())) throw WireError("a count exceeds its bytes");
    return count;
}

}  // namespace holdout
