/*
 * Pins the bytes of network messages by encoding samples and comparing them with hexadecimal text.
 * Every sample that goes through the helper is also decoded and encoded again, so reader and
 * writer are checked together. The last test covers messages that must be refused.
 */
#include "game/state/messages.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace holdout {
namespace {

const Log kQuiet(nullptr);

/// Also checks that reading it and writing it again changes nothing.
template <class T>
std::string Hex(const T& message) {
    // An empty result makes value() throw, which fails the test at once.
    const Bytes bytes = Encode(message, kQuiet).value();
    EXPECT_EQ(Encode(Decode<T>(bytes, kQuiet).value(), kQuiet), bytes);
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

TEST(Messages, KeepTheLayoutsThatOtherDevicesRead) {
    // Numbers are little-endian: 11 is 17, the 01 after it counts the shots, 0000803f is 1.0 and
    // 00000040 is 2.0.
    EXPECT_EQ(Hex(ShotMessage{17, {{{1, 0, 0}, {0, 0, 1}, 2}}}),
              "0111"
              "0000803f0000000000000000"
              "00000000000000000000803f"
              "00000040");
    EXPECT_EQ(Hex(PlaceItemMessage{Item::Well, {0, 0, 1}, 2, {{1, 2, 3, 4, 5, 6}}}),
              "29000000"
              "00000000000000000000803f"
              "00000040"
              "010000000200000003000000040000000500000006000000");
    EXPECT_EQ(Hex(WaveMessage{WaveMessage::Kind::Countdown, 1, 21}), "010000803f15000000");
    EXPECT_EQ(Hex(ZombieSpellMessage{ZombieSpell::Heal, {1, 0, 2}}), "030000000000803f0000000000000040");
    // The field left at its default comes first: 3f420f00 is 999999.
    EXPECT_EQ(Hex(HarvestedMessage{.object_id = 7}), "3f420f0007000000");
    EXPECT_EQ(Hex(RemovalSoundMessage{}), "01");
    EXPECT_EQ(Hex(SeaMineMessage{}), "");
}

TEST(Messages, ASpellCarriesOnlyWhatItNeeds) {
    const auto cast = [](Spell spell, int level) {
        return Hex(SpellMessage{spell, level, 1, 2, {1, 5, 2}, {2, 1, 2}});
    };
    EXPECT_EQ(cast(Spell::Shockwave, 3), "0003");
    EXPECT_EQ(cast(Spell::ToadstoolHead, 0), "9f00");
    // Only the 1 and 2 of the first point are sent; its 5 appears nowhere. Level 5 adds one more
    // byte.
    EXPECT_EQ(cast(Spell::Grenade, 4), "02040000803f00000040");
    EXPECT_EQ(cast(Spell::Grenade, 5), "02050000803f0000004001");
    EXPECT_EQ(cast(Spell::Cauldron, 1), "26010000803f00000040");
    EXPECT_EQ(cast(Spell::AirStrike, 1), "1b01000000400000803f00000040");
}

TEST(Messages, UnsoundOnesAreNeitherSentNorTaken) {
    EXPECT_TRUE(Encode(ChatMessage{std::string(99, 'a')}, kQuiet));
    EXPECT_FALSE(Encode(ChatMessage{std::string(100, 'a')}, kQuiet));
    // Level 6 is refused, while level 5 passes above.
    EXPECT_FALSE(Decode<SpellMessage>(Bytes{0, 6}, kQuiet));
    Bytes placement = Encode(PlaceItemMessage{}, kQuiet).value();
    // The item number is little-endian, so its lowest byte comes first. The rest of the message
    // stays sound, which leaves the item as the only ground for refusal.
    placement[0] = kItemCount;
    EXPECT_FALSE(Decode<PlaceItemMessage>(placement, kQuiet));
}

}  // namespace
}  // namespace holdout
