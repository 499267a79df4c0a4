/*
 * Tests the choice of level and the room options, alone in the lobby and between a host and a
 * guest. Buttons are tapped and the outcome is read both from the texts on screen and from the
 * room settings in GameData. The two-player test steps the whole room after the host's changes, so
 * that they can travel to the guest. Other tests call the options window's methods by name to
 * rebuild its rows.
 */
#include "engine/core/scenes.h"
#include "game/net/game_data.h"
#include "game/net/marvesk_network.h"
#include "game/state/match.h"
#include "game/state/texts.h"
#include "game/state/windows.h"
#include "game/ui/menus/levels_img_scr.h"
#include "tests/support/test_room.h"
#include "tests/ui/menus/lobby.h"

namespace holdout {
namespace {

using testing::ElementsAre;

const RoomSettings& OptionsOf(const TestGame& game) { return game.Get<GameData>().GameRoomSettings; }

TEST(LevelPicker, WrapsRoundAndShowsOnePreviewWithItsReward) {
    Lobby lobby;
    // From the first level one step back wraps to Level10 and the second reaches Level9.
    for (int tap = 0; tap < 2; ++tap) lobby.Tap("PrevLevelBt");
    lobby.Step(2);
    // Exactly two scenes may be loaded: the menu and one preview, so that of Level10 must be gone
    // again.
    EXPECT_THAT(lobby.Get<Scenes>().LoadedNames(), ElementsAre("Main2Menu", "Sublev9"));
    EXPECT_EQ(lobby.Get<Match>().CurrentLevel, "Level9");
    EXPECT_FLOAT_EQ(OptionsOf(lobby).RewardKoef, 1.3F * 0.5F);

    // Goes on to Level10 and makes it hard and dark; the window's total and the picker must then
    // name the same reward.
    for (const char* button : {"NextLevelBt", "SettingsBt", "IsHardCheckBox", "IsNightCheckBox"}) lobby.Tap(button);
    EXPECT_FALSE(lobby.Has("GameMode"));
    EXPECT_EQ(lobby.TextOf("TotalReward"), "1.1x <sprite=5>");
    lobby.Tap("CloseButton");
    EXPECT_EQ(lobby.TextOf("LevelReward"), "1.1x<sprite=5>");
}

TEST(LevelPicker, AGuestFollowsTheHostEvenFromAShopAndTakesOverWhenItLeaves) {
    TestRoom room;
    TestGame& host = room.Create();
    TestGame& guest = room.Join(2);
    room.Run(1);
    EXPECT_TRUE(guest.Sees(host.Get<MarveskNetwork>().RoomName));
    EXPECT_FALSE(guest.Has("NextLevelBt") || guest.Has("GameModeBt"));
    // The guest may open the options, but its tap on the night box must change nothing. The last
    // tap leaves it in the weapon shop, where the host's next choices have to reach it.
    for (const char* button : {"SettingsBt", "IsNightCheckBox", "CloseButton", "WeaponsBt"}) guest.Tap(button);
    EXPECT_FALSE(OptionsOf(guest).IsNight);

    for (const char* button : {"PrevLevelBt", "PrevLevelBt", "GameModeBt"}) host.Tap(button);
    room.Run(1);
    // Counted from zero, so 8 is Level9, two steps back from the first.
    EXPECT_EQ(guest.First<LevelsImgScr>().CurrentLevel, 8);
    EXPECT_FLOAT_EQ(OptionsOf(guest).RewardKoef, 1.3F * 0.5F);

    guest.Tap("BackBt");
    host.Tap("BackBt");
    room.Run(1);
    EXPECT_EQ(host.Scene(), SceneName::kTitle);
    // With the host gone to the title, the guest has the level arrows and the play button to
    // itself.
    EXPECT_TRUE(guest.CanTap("NextLevelBt"));
    EXPECT_TRUE(guest.Find("PlayBt").Require<Button>().Interactable);
    guest.Tap("GameModeBt");
    EXPECT_EQ(OptionsOf(guest).GameMode, GameModeType::ZombiesVsHumans) << "back from the host's choice";
    guest.Tap("NextLevelBt");
    // Level9 was on show from the host, so the next is Level10, not the Level2 that would follow
    // the guest's own start.
    EXPECT_EQ(guest.Get<Match>().CurrentLevel, "Level10") << "the step is from the level shown";
}

TEST(LevelPicker, OpensOnItsFirstLevelEachTimeAndSaysSo) {
    Lobby lobby;
    lobby.Tap("PrevLevelBt");
    lobby.Tap("BackBt");
    lobby.Enter();
    EXPECT_EQ(lobby.Get<Match>().CurrentLevel, "Level1");
    lobby.Tap("PrevLevelBt");
    // The second round ends in a kill instead of the way back, and the kept room options must
    // return to the first level too, both index and reward.
    lobby.KillAndRestart();
    lobby.Enter();
    EXPECT_EQ(lobby.Get<Match>().CurrentLevel, "Level1");
    EXPECT_EQ(OptionsOf(lobby).currentLevel, 0);
    EXPECT_FLOAT_EQ(OptionsOf(lobby).levelKoef, LevelsImgScr::levelRewards[0]);
}

TEST(RoomOptions, RebuiltRowsReadAndWorkLikeThoseTheyReplace) {
    Lobby lobby;
    lobby.Tap("SettingsBt");
    const auto rows = [&] {
        std::vector<std::string> lines;
        // Name and text together, so comparing two lists checks the order, the identity and the
        // wording of the rows.
        for (Object* row : lobby.Find("Options").Children()) lines.push_back(row->Name() + lobby.TextOf(row->Child(0)));
        return lines;
    };
    const std::vector<std::string> placed = rows();
    EXPECT_EQ(lobby.TextOf("IsHardCheckBox"), lobby.Get<Texts>().GetText(540) + " 1.5x<sprite=5>");
    EXPECT_EQ(lobby.TextOf("IsKickEnabledCheckBox"), lobby.Get<Texts>().GetText(539));
    lobby.Call("RoomOptionsWindow", "SettingsWindow", "RebuildCheckboxList");
    lobby.Step();
    EXPECT_EQ(rows(), placed);
    lobby.Call("RoomOptionsWindow", "SettingsWindow", "ClearCheckboxList");
    lobby.Call("RoomOptionsWindow", "SettingsWindow", "CreateCheckbox", "IsHard");
    lobby.Call("RoomOptionsWindow", "SettingsWindow", "CreateCheckbox", "IsNothing");
    lobby.Step();
    // Clearing spares the first row, which is no checkbox, and a name that matches no option adds
    // nothing. What is left is that row and IsHard.
    EXPECT_THAT(rows(), ElementsAre(placed.front(), placed[3]));
    lobby.Call("RoomOptionsWindow", "SettingsWindow", "GenerateCheckboxes");
    lobby.Step();
    // Generating adds a full set without clearing. Had there been 8 rows, the 2 present and 7 new
    // checkboxes would make 9.
    EXPECT_EQ(rows().size(), placed.size() + 1);
    lobby.Tap("IsNightCheckBox");
    EXPECT_TRUE(OptionsOf(lobby).IsNight);
    EXPECT_FALSE(OptionsOf(lobby).IsHard);
}

TEST(RoomOptions, AreOnlyShownDuringAMatch) {
    Lobby lobby;
    lobby.Load("Level100");
    lobby.Get<Windows>().Open(Other::RoomOptionsWindow);
    // The window opens in a match, but a tap on a box must leave the option as it was.
    lobby.Tap("IsHardCheckBox");
    EXPECT_FALSE(OptionsOf(lobby).IsHard);
    lobby.Tap("CloseButton");
    EXPECT_FALSE(lobby.Has("IsHardCheckBox"));
}

}  // namespace
}  // namespace holdout
