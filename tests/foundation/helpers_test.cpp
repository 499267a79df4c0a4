/*
 * Checks the small helpers for names, damage stages, random choice, stored arrays, bits, angles,
 * timers and files. Most tests run a table of inputs and expected results that sit on the edges
 * where rounding, wrapping or cutting changes the answer. The tests share no state; those that
 * need storage, a random source or a folder make their own.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/device/memory_device.h"
#include "game/foundation/kit/arrays.h"
#include "game/foundation/kit/draws.h"
#include "game/foundation/kit/files.h"
#include "game/foundation/kit/plane.h"
#include "game/foundation/kit/timer_class.h"
#include "game/foundation/uni_scrs.h"

namespace holdout::UniScrs {
namespace {

using testing::ElementsAre;

// The limit counts UTF-16 units, where the zombie takes two. After eight digits it fits exactly, 8
// + 2 = 10; after nine it would make 11 and is dropped whole, not split.
TEST(Nickname, IsCutToTenUnitsOfWholeCharacters) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "Player"},
        {"TenLetters", "TenLetters"},
        {"ElevenChars", "ElevenChar"},
        {"Александрина", "Александри"},
        {"12345678🧟", "12345678🧟"},
        {"123456789🧟", "123456789"},
    };
    for (const auto& [typed, kept] : cases) EXPECT_EQ(TruncateNickname(typed), kept);
}

TEST(DamageStage, RunsFromIntactToRuined) {
    // With four stages, a stage spans 25 of the 100, and its lower edge belongs to the better
    // stage: 75 is still 0, 74 is 1. Values beyond either end keep to the first or last stage.
    const std::pair<float, int> cases[] = {{150, 0}, {100, 0}, {75, 0}, {74, 1}, {50, 1}, {49, 2}, {10, 3}, {-5, 3}};
    for (const auto& [health, stage] : cases) EXPECT_EQ(GetGameObjectIndexByValue(4, health, 100), stage) << health;
    // A maximum of zero has no ratio to offer, and yields the last stage.
    EXPECT_EQ(GetGameObjectIndexByValue(4, 1, 0), 3);
}

TEST(WeightedChoice, FollowsTheWeights) {
    Random random(1);
    std::array<int, 3> counts{};
    for (int draw = 0; draw < 4000; ++draw) ++counts.at(RandomWeightedChoose(random, std::array{1, 0, 3}));
    // Weight 1 out of 4 expects 4000 / 4 = 1000 draws. The fixed seed makes the count the same on
    // each run.
    EXPECT_NEAR(counts[0], 1000, 100);
    EXPECT_EQ(counts[1], 0);
    EXPECT_EQ(RandomWeightedChoose(random, std::vector<float>()), 0);
}

// The count asked for is a minimum: shorter text is filled up with zeros, longer text keeps its
// extra entries, so "1||3|" gives four. An entry that is no number, or too large for an int, reads
// as 0 without disturbing its neighbours.
TEST(StoredArrays, ForgiveWhatIsMalformedAndNeverShrink) {
    MemoryStorage storage;
    Preferences preferences(storage);
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"", {0, 0, 0}},         {"1|x|3", {1, 0, 3}},         {"1||3|", {1, 0, 3, 0}},
        {" +7 |-2", {7, -2, 0}}, {"9999999999|4x", {0, 0, 0}},
    };
    for (const auto& [stored, read] : cases) {
        preferences.SetString("Array", stored);
        EXPECT_EQ(PlayerPrefsIntArrayGet(preferences, "Array", 3), read) << stored;
    }
    PlayerPrefsIntArraySet(preferences, "Array", std::array{10, -2, 3, 4});
    EXPECT_EQ(std::get<std::string>(storage.saved.at("Array")), "10|-2|3|4");
    EXPECT_EQ(PlayerPrefsIntArray2Get(preferences, "Array", 2, 2), (IntGrid{{10, -2}, {3, 4}}));
    // Four numbers do not fill a grid of 1 by 3, so the whole grid is zeros rather than a part of
    // the data.
    EXPECT_EQ(PlayerPrefsIntArray2Get(preferences, "Array", 1, 3), (IntGrid{{0, 0, 0}}));
    preferences.SetString("Array", "");
    EXPECT_THROW(PlayerPrefsIntArray2Get(preferences, "Array", 1, 1), Failure) << "one cell, and no number in it";
    EXPECT_EQ(PlayerPrefsIntArray2Get(preferences, "Array", 1, 2), (IntGrid{{0, 0}}));
    // The parser itself throws on a wrong count; the zeros above come from the getter around it.
    EXPECT_THROW(IntStrToArray2("1|2|3", 2, 2, '|'), Failure);
}

TEST(Bits, KeepTheirOrders) {
    // The two differ in order: here the first flag becomes the highest of the three bits, giving
    // 6, and in ConvertToByte the lowest, giving 3.
    EXPECT_EQ(ConvertBoolArrayToByte({true, true, false}), 0b110);
    EXPECT_EQ(ConvertToByte({true, true, false}), 0b011);
    EXPECT_EQ(ConvertBoolArrayToByte(ConvertByteToBoolArray(0xC5)), 0xC5);
    ByteArray bytes;
    ArrayAddUShort(bytes, 0x0102);
    // Source and target are the same array, which must be doubled and not chased as it grows.
    ArrayAddArray(bytes, bytes);
    EXPECT_EQ(ArrayReadByte(bytes), 2);
    EXPECT_EQ(ArrayReadUShort(bytes), 0x0201);
    // Reading takes bytes away: of the four, one and then two are gone.
    EXPECT_THAT(bytes, ElementsAre(1));
}

TEST(Angles, WrapAsPromised) {
    EXPECT_FLOAT_EQ(AngleBetween2({0, 0}, {0, -1}), 270);
    EXPECT_FLOAT_EQ(AngleBetween2S({0, 0}, {0, -1}), -90);
    EXPECT_FLOAT_EQ(AnglesDifferenceSigned(10, 350), 20);
    EXPECT_FLOAT_EQ(AngleDifference(350, 10), 20);
    // The 20 is the full width, 10 to each side of 5. Across zero, 356 is 9 away; 16 is 11 away.
    EXPECT_TRUE(IsAngleInDelta(5, 20, 356));
    EXPECT_FALSE(IsAngleInDelta(5, 20, 16));
    EXPECT_NEAR(EulerAngles(AngleFlipX(30, true)).z, 150, 0.01);
    // 0.125 is exact in binary, so this is a true tie, and it goes to 0.12.
    EXPECT_FLOAT_EQ(FloatTo2DP(0.125F), 0.12F);
}

TEST(Timers, ReportTheirEndOnceOrOnEveryLoop) {
    TimerClass timers(2);
    timers.Timer_start(0, 2);
    timers.Timer_start(1, 2, true);
    std::array<std::string, 2> ends;
    for (int step = 0; step < 6; ++step) {
        timers.TimerStep();
        for (size_t timer : {0, 1}) ends.at(timer) += timers.isTimeEnd(timer) ? '!' : '.';
    }
    // Both end on the second step. The looping timer ends next on the fifth, so its loop takes one
    // step more than its first run.
    EXPECT_THAT(ends, ElementsAre(".!....", ".!..!."));
}

TEST(SavedResources, StayInsideTheirFolder) {
    // The process id keeps test runs that go on side by side out of each other's folder.
    const std::string folder = testing::TempDir() + "holdout-resources-" + std::to_string(getpid());
    SaveBinary(folder, ByteArray{1, 2, 3}, "maps/first");
    EXPECT_EQ(std::filesystem::file_size(folder + "/Resources/maps/first.bytes"), 3U);
    // Climbing at once, climbing after a real subfolder, and an absolute path that is within the
    // folder but outside its Resources.
    for (const std::string& name : {std::string("../out"), std::string("maps/../../out"), folder + "/out"}) {
        EXPECT_THROW(SaveBinary(folder, {}, name), Failure) << name;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace holdout::UniScrs
