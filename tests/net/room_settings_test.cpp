/*
 * Checks the two written forms of the room settings, MessagePack and JSON, and the reward computed
 * from them. One record with unusual values goes through both forms and back, and tables of small
 * inputs then fix what a reader accepts, ignores or refuses. The two readers fail differently: the
 * packed one throws WireError, the JSON one returns no value.
 */
#include <gtest/gtest.h>

#include "game/net/game_data.h"
#include "game/net/room_settings_forms.h"
#include "tests/net/hex.h"

namespace holdout {
namespace {

// The numbers need different packed sizes: 200 takes one unsigned byte (CC C8), 2109 takes two (CD
// 083D) and -40 a signed one (D0 D8).
const RoomSettings kUnusual{.GameMode = GameModeType::Survival,
                            .GlobalGameMode = GlobalGameModeType::Farm,
                            .LevelNameLangIdx = 2109,
                            .MaxPlayers = 200,
                            .levelKoef = 1.3F,
                            .currentLevel = -40,
                            .IsHard = true,
                            .IsPoorAim = true};

/// What Python's msgpack.packb(..., use_single_float=True) makes of the same map.
constexpr const char* kUnusualPacked =
    "de0017a847616d654d6f646500ae476c6f62616c47616d654d6f646501b04c6576656c4e616d654c616e67496478cd083daa4d617850"
    "6c6179657273ccc8aa5265776172644b6f6566ca3f800000a96c6576656c4b6f6566ca3fa66666ac63757272656e744c6576656cd0d8"
    "ad49734b69636b456e61626c6564c2b94973506c617965727343616e44657374726f794275696c6473c2a6497348617264c3b249735a"
    "6f6d6269654865726f6573426f7473c2a749734e69676874c2ae4973416c6c457870656e73697665c2ad49734f6e6c795361776d696c"
    "6cc2ad49734d616e795a6f6d62696573c2ad4973466173745a6f6d62696573c2aa49735a6f6d6248705835c2ab49735a6f6d62446d67"
    "5835c2b24973416d6d6f583130457870656e73697665c2b149734865726f537065656448616c766564c2b24973436f6e7374616e7448"
    "505f447261696ec2ad49735765616b5a6f6d62696573c2a94973506f6f7241696dc3";

/// A map of one entry.
Bytes Packed(const std::string& key, const std::string& value) {
    // 0x81 starts a map of one entry, and 0xA0 plus the length starts a short text, which works
    // for keys of up to 31 bytes. "MaxPlayers" has 10 and gets AA.
    Bytes bytes{0x81, static_cast<std::uint8_t>(0xA0 + key.size())};
    bytes.insert(bytes.end(), key.begin(), key.end());
    for (std::uint8_t byte : Hex(value)) bytes.push_back(byte);
    return bytes;
}

TEST(PackedRoomSettings, MatchAnIndependentImplementation) {
    // Compares whole byte strings, so the order of the keys and the size chosen for each number
    // count as well as the values.
    EXPECT_EQ(SerializeToBytes(kUnusual), Hex(kUnusualPacked));
    EXPECT_EQ(DeserializeFromBytes(Hex(kUnusualPacked)), kUnusual);
}

TEST(PackedRoomSettings, AcceptEveryFormThatAFieldCanTake) {
    // No bytes and nil mean no record, while an empty array means one with defaults. The unknown
    // entry hides an IsHard inside its value, which must be skipped and not taken over. Nil for
    // MaxPlayers gives 0, not the default 12. The mode's text spells "fARm", so case does not
    // matter.
    const std::pair<Bytes, std::optional<RoomSettings>> cases[] = {
        {{}, std::nullopt},
        {Hex("C0"), std::nullopt},
        {Hex("90"), RoomSettings{}},
        {Packed("Unknown", "92 81 A6497348617264 C3 C4 01 00"), RoomSettings{}},
        {Packed("MaxPlayers", "C0"), RoomSettings{.MaxPlayers = 0}},
        {Packed("MaxPlayers", "CE 00000007"), RoomSettings{.MaxPlayers = 7}},
        {Packed("levelKoef", "CF 0000000000000002"), RoomSettings{.levelKoef = 2}},
        {Packed("levelKoef", "CB 3FE0000000000000"), RoomSettings{.levelKoef = 0.5F}},
        {Packed("GlobalGameMode", "A4 6641526D"), RoomSettings{.GlobalGameMode = GlobalGameModeType::Farm}},
    };
    for (const auto& [bytes, expected] : cases) {
        EXPECT_EQ(DeserializeFromBytes(bytes), expected) << testing::PrintToString(bytes);
    }
}

TEST(PackedRoomSettings, RefuseAnythingElse) {
    std::string nested;
    // Each 91 opens an array of one. The depth is refused even under an unknown key, whose value
    // is only skipped.
    for (int depth = 0; depth < 19000; ++depth) nested += "91";
    // Some of these come close to being valid: 0x80000000 is one more than an int32 can hold, a 7
    // in the signed 64-bit form D3 is refused although it would fit, and the double is finite but
    // too large for a float. The FFFFFFFF counts announce far more than the bytes that follow.
    const Bytes cases[] = {
        Hex("01"),
        Hex("91 01"),
        Hex("DF FFFFFFFF"),
        Packed("MaxPlayers", "A1 37"),
        Packed("MaxPlayers", "CE 80000000"),
        Packed("MaxPlayers", "D3 0000000000000007"),
        Packed("levelKoef", "CB 7FE0000000000000"),
        Packed("levelKoef", "CA 7FC00000"),
        Packed("IsHard", "01"),
        Packed("GameMode", "07"),
        Packed("Unknown", "DB FFFFFFFF"),
        Packed("Unknown", nested + "C0"),
    };
    for (const Bytes& bytes : cases) {
        EXPECT_THROW(DeserializeFromBytes(bytes), WireError) << testing::PrintToString(bytes);
    }
}

TEST(JsonRoomSettings, LeaveOutOnlyTheZerosThatANewRecordHas) {
    EXPECT_EQ(JsonHelper::Serialize({}),
              R"({"GameMode":1,"LevelNameLangIdx":51,"MaxPlayers":12,"RewardKoef":1.0,"levelKoef":1.0})");
    // Survival is 0 but must be written, because a reader that misses GameMode assumes 1. IsNight
    // appears only when true, since a new record has false. The 1.2 is written in short form,
    // without the digits a float adds as a double.
    EXPECT_EQ(
        JsonHelper::Serialize({.GameMode = GameModeType::Survival, .levelKoef = 1.2F, .IsNight = true}),
        R"({"GameMode":0,"LevelNameLangIdx":51,"MaxPlayers":12,"RewardKoef":1.0,"levelKoef":1.2,"IsNight":true})");
    EXPECT_EQ(JsonHelper::Deserialize(JsonHelper::Serialize(kUnusual)), kUnusual);
}

TEST(JsonRoomSettings, IgnoreWhatIsUnknownAndRefuseWhatIsMalformed) {
    // A null leaves the default of 12 here, unlike nil in the packed form. The IsHard inside the
    // unknown entry is ignored.
    for (const char* json : {"", "{}", R"({"MaxPlayers":null,"Later":{"IsHard":true}})"}) {
        EXPECT_EQ(JsonHelper::Deserialize(json), RoomSettings{}) << json;
    }
    // Well-formed, but nested too deeply, which is refused even in an entry that is otherwise
    // ignored.
    const std::string deep = R"({"Later":)" + std::string(100, '[') + std::string(100, ']') + "}";
    for (const char* json : {"{", "[]", "7", R"({"MaxPlayers":"many"})", R"({"levelKoef":1e99})", deep.c_str()}) {
        EXPECT_EQ(JsonHelper::Deserialize(json), std::nullopt) << json;
    }
}

TEST(RoomReward, MultipliesTheOptionsTheModeAndTheCurrentLevel) {
    GameData game_data;
    // The factor for the level comes from the current room, not from the settings being priced:
    // 2.7 is 1.2 times 2.25, although hard_night has a levelKoef of 1. Passing false halves that
    // to 1.35, and plain Survival gives 1.2 times 0.5.
    game_data.GameRoomSettings.levelKoef = 1.2F;
    const RoomSettings hard_night{.IsKickEnabled = true, .IsHard = true, .IsNight = true};
    EXPECT_FLOAT_EQ(CalculateSettings::TotalReward(hard_night, game_data, true), 2.7F);
    EXPECT_FLOAT_EQ(CalculateSettings::TotalReward(hard_night, game_data, false), 1.35F);
    EXPECT_FLOAT_EQ(CalculateSettings::TotalReward({.GameMode = GameModeType::Survival}, game_data, true), 0.6F);
}

}  // namespace
}  // namespace holdout
