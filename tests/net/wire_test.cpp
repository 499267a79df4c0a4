/*
 * Pins down the bytes of the network format at three levels: whole frames, the payloads written
 * and read piece by piece, and messages that describe themselves in a Layout method. Expected
 * bytes are spelled out in hex, so a change that writer and reader share is still noticed.
 * Malformed input must end in a WireError or, for Decode, in no value and one log line.
 */
#include "game/net/wire.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>

#include "engine/core/log.h"
#include "game/net/message.h"
#include "tests/net/hex.h"

namespace holdout {
namespace {

TEST(Frame, IsLaidOutAsTheServerExpects) {
    EXPECT_EQ(Message::Of(FrameTag::Ping), Hex("CE56 0600 51C3"));
    // The second field counts the whole frame, itself included: 0x13 is 19 bytes. Numbers have
    // their low byte first, so the target E8FD0000 is 65000.
    EXPECT_EQ(Message::Of(FrameTag::Relay, std::uint16_t{3}, kBroadcastTarget, 8, Bytes{5}),
              Hex("CE56 1300 1627 0300 E8FD0000 08000000 0100 05"));
    // Frame texts are ASCII: the two bytes of "ë" become a single question mark, and the count is
    // 3.
    EXPECT_EQ(Message::Of(FrameTag::PlatformUser, "Zoë"), Hex("CE56 0B00 1C27 0300 5A6F3F"));
}

TEST(Frame, IsReadWhateverItsHeaderClaimsButNeverPastItsEnd) {
    // The first four bytes are nonsense and are ignored. A boolean of 2 reads as false, and the
    // byte FF in the text becomes a question mark. The last field claims 9 bytes where 1 is left.
    const Bytes bytes = Hex("0000 FFFF 1327 02 0200 41FF 0900 01");
    Message frame{ByteView(bytes)};
    EXPECT_EQ(frame.Tag(), FrameTag::JoinRoom);
    EXPECT_FALSE(frame.ReadBoolean());
    EXPECT_EQ(frame.ReadString(), "A?");
    EXPECT_THROW(frame.ReadBytes(), WireError);
}

TEST(Payload, IsLittleEndianWithCountedTexts) {
    NetWritePackage writer;
    // The fields take 21 of the 22 bytes, so the two-byte number no longer fits and is refused
    // whole. EndPackage returns only the 21 that were written.
    writer.StartPackage(22);
    writer.AddBytes(0);
    writer.AddBytes(1.0F);
    writer.AddBytes("abc");
    writer.AddBytes("");
    writer.AddBytes("да");
    writer.AddBytesRu("да");
    // Overwrites the number at offset 0, as for a count that is known only at the end.
    writer.ChangeBytes(1, 0);
    EXPECT_THROW(writer.AddBytes(std::uint16_t{1}), WireError);
    EXPECT_EQ(writer.EndPackage(), Hex("01000000 0000803F 03616263 00 023F3F 04D0B4D0B0"));
}

TEST(Payload, ReadsARecordWithoutMovingPastIt) {
    NetWritePackage writer;
    writer.StartPackage(500);
    writer.AddBytes(RoomSettings{.IsNight = true});
    const Bytes payload = writer.EndPackage();
    NetReadPackage reader;
    reader.StartRead(payload);
    // Reading the record moves past its length but not its contents, so the next read starts at
    // the record's first byte.
    EXPECT_EQ(reader.ReadClass(), RoomSettings{.IsNight = true});
    // The map header of 23 entries and the length of the first key.
    EXPECT_EQ(reader.ReadInt(), std::bit_cast<std::int32_t>(std::array<std::uint8_t, 4>{0xDE, 0x00, 0x17, 0xA8}));

    const Bytes empty = Hex("00000000");
    reader.StartRead(empty);
    EXPECT_EQ(reader.ReadClass(), std::nullopt);
}

struct Sighting {
    struct Spot {
        Vec3 position{};
        float health = 0;

        // Serves both directions: the same calls write the fields or fill them in, and their order
        // is the order of the bytes.
        void Layout(Wire& wire) {
            wire.Position(position);
            wire.Float(health);
        }
    };

    static constexpr int kCase = 3;
    // A limit in bytes for the whole payload, not a number of spots.
    static constexpr int kCapacity = 40;
    std::vector<Spot> spots;
    std::string scout;

    void Layout(Wire& wire) {
        wire.List(spots);
        wire.Utf8Text(scout);
    }
};

class Layout : public testing::Test {
protected:
    int lines_ = 0;
    Log log_{[this](LogLevel, std::string_view) { ++lines_; }};
};

TEST_F(Layout, ServesWritingAndReading) {
    const Bytes payload = Hex("01000000 0000803F 00000000 000000C0 00002041 02D0AF");
    EXPECT_EQ(Encode(Sighting{{{{1, 0, -2}, 10}}, "Я"}, log_), payload);
    EXPECT_EQ(Encode(Decode<Sighting>(payload, log_).value(), log_), payload);
    // D0 begins a two-byte letter that never ends. The text is kept, with a replacement character
    // in that place.
    EXPECT_EQ(Decode<Sighting>(Hex("00000000 0241D0"), log_).value().scout, "A\uFFFD");
    // Count, text length and 36 letters make 4 + 1 + 36 = 41 bytes, one over the capacity.
    EXPECT_EQ(Encode(Sighting{{}, std::string(36, 'a')}, log_), std::nullopt);
}

TEST_F(Layout, DropsBadPayloadsWithOneLineEach) {
    const char* const cases[] = {
        "",
        "00000000 05 41",                                   // A text that runs past the end.
        "00000000 00 00",                                   // A byte too many.
        "FFFFFF7F 00",                                      // A count beyond the bytes.
        "FFFFFFFF 00",                                      // A negative count.
        "01000000 00000000 00000000 00000000 0000C07F 00",  // Not a number.
        "01000000 00000000 00000000 00000000 CAF24971 00",  // A health of 1e30.
        "01000000 00000000 00247449 00000000 00000000 00",  // A million units up.
    };
    for (const char* payload : cases) EXPECT_FALSE(Decode<Sighting>(Hex(payload), log_)) << payload;
    // The total equals the number of cases, so no refusal is silent or logged twice.
    EXPECT_EQ(lines_, std::ssize(cases));
}

}  // namespace
}  // namespace holdout
