/*
 * Drives a single game from its title screen and checks what it keeps, offers and refuses. Press
 * calls a method of the controller by name and steps a frame, while Tap goes through a button on
 * the screen. Stored preferences, settings and web replies are handed to TestGame when it is
 * built; results are read from its state, its windows, or the device's clipboard and opened links.
 * Restart and KillAndRestart begin another start from what was stored.
 */
#include "game/core/general_scr.h"
#include "game/net/game_data.h"
#include "game/state/match.h"
#include "game/state/progress.h"
#include "game/state/room_options.h"
#include "tests/support/test_game.h"

namespace holdout {
namespace {

void Press(TestGame& game, std::string_view method, std::string_view text = {}) {
    game.Call("GeneralObj", "GeneralScr", method, text);
    game.Step();
}

TEST(Title, AsksForARatingOnTheThirdStartOnly) {
    TestGame game;
    // RunCounts is already 1 in a new game, so the Restart at the end of a pass leads to the next
    // number.
    for (int start = 1; start <= 4; ++start) {
        EXPECT_EQ(game.Get<Progress>().RunCounts, start);
        EXPECT_EQ(game.Has("RateUsWindow"), start == 3) << start;
        game.Restart();
    }
}

TEST(Title, ComingBackKeepsTheOneControllerAndLeavesOnlinePlay) {
    TestGame game({.seed = 0xABCDEF12});
    const GeneralScr* first = &game.First<GeneralScr>();
    Press(game, "ToggleHardMode");
    game.Load("Level1");
    auto& match = game.Get<Match>();
    match.IsMultiplayer = match.IsServer = true;
    // Replaces the settings as a whole. Back at the title, hard mode must be the player's own
    // choice again and the night must be gone.
    game.Get<GameData>().GameRoomSettings = {.IsNight = true};

    Press(game, "GoToLevel", "Main1Menu");
    game.Step();
    EXPECT_EQ(game.Count<GeneralScr>(), 1);
    EXPECT_EQ(&game.First<GeneralScr>(), first);
    EXPECT_EQ(game.Get<Progress>().RunCounts, 1);
    EXPECT_FALSE(match.IsMultiplayer || match.IsServer);
    EXPECT_TRUE(game.Get<GameData>().GameRoomSettings.IsHard);
    EXPECT_FALSE(game.Get<GameData>().GameRoomSettings.IsNight);
    EXPECT_TRUE(game.Sees("ver. 1.0.0"));
    game.Tap("PlayerIdTx");
    // The id begins with the seed's eight hex digits in lower case, here abcdef12.
    EXPECT_EQ(game.device.clipboard.Text(), "abcdef1200");
}

TEST(Title, StoredNonsenseKeepsNobodyFromTheShopsAMatchOrTheFarm) {
    // Broken JSON, numbers out of range in both directions, and a negative level alone. The other
    // preferences add text where a number belongs, a repeated weapon slot, and indices that are
    // too high or below zero.
    for (const char* options : {"{", R"({"GameMode":7,"currentLevel":99,"levelKoef":-3})", R"({"currentLevel":-1})"}) {
        TestGame game({.preferences = {
                           {"GameRoomSettings", options},
                           {"Almazes", "many"},
                           {"SelectedHeroIdx", 99},
                           {"HeadIndex", 999},
                           {"PetIndex", -7},
                           {"WeaponSlots", "8|8|99|-1"},
                           {"IsNewSpellSystem", 0},
                           {"IsNewSpellSystemIos", 0},
                           {"SelectedSpells", "38|20|400"},
                           {"FarmSave", R"({"IsSaved":true,"WeaponSelected":99,"CountSheeps":-4,"ItemsIdx":[99]})"},
                       }});
        game.Tap("SoloBt");
        for (const char* button : {"WeaponsBt", "BackBt", "SkillsBt", "BackBt", "PetsBt", "BackBt", "PlayBt"}) {
            // A screen may need some frames before its button can be tapped. ASSERT ends the test
            // here, since the later taps depend on this one.
            ASSERT_TRUE(game.StepUntil([&] { return game.CanTap(button); })) << options << ' ' << button;
            game.Tap(button);
        }
        const auto& match = game.Get<Match>();
        ASSERT_TRUE(game.StepUntil([&] { return match.IsLoadedStartLevel; })) << options;
        // Must hold even for the stored levelKoef of -3.
        EXPECT_GT(RoomRewardFactor(game.GetApp()), 0) << options;
        Press(game, "StartFarm");
        game.StepSeconds(3);
        EXPECT_TRUE(match.IsFarm && match.HeroObj && !match.HasEnded()) << options;
    }
}

TEST(Title, ExitAsksFirst) {
    TestGame game;
    game.Tap("ExitBt");
    game.Tap("StayBt");
    EXPECT_FALSE(game.GetGame().WantsToQuit());
    game.Tap("ExitBt");
    game.Tap("QuitBt");
    EXPECT_TRUE(game.GetGame().WantsToQuit());
}

TEST(Offers, TheCommunityPaysOnceAndOnlyWebAddressesOpen) {
    TestGame game({.language = "ru",
                   .settings = {.community_url = "https://a.example/en", .community_url_ru = "https://a.example/ru"}});
    Press(game, "OpenTelegram");
    game.KillAndRestart();
    // The game was killed in between, yet no second payment is made, so the first one must already
    // have been stored.
    Press(game, "OpenTelegram");
    Press(game, "OpenMerchShop");
    Press(game, "OpenUrl", "file:///etc/passwd");
    EXPECT_EQ(game.Get<Progress>().Almazes, 10100);
    // The Russian address is taken both times, and neither the shop nor the file address adds an
    // entry.
    EXPECT_THAT(game.device.links.opened, testing::ElementsAre("https://a.example/ru", "https://a.example/ru"));
}

TEST(Offers, TheThirdSpellSlotIsSoldOnce) {
    // One gem short of the price of 25000.
    TestGame game({.preferences = {{"IsSpell3Unlocked", 0}, {"Almazes", 24999}}});
    Press(game, "BuySpell3ForAlmazes");
    EXPECT_FALSE(game.Get<Progress>().IsSpell3Unlocked);
    game.Get<Progress>().Almazes = 60000;
    Press(game, "BuySpell3ForAlmazes");
    Press(game, "BuySpell3ForAlmazes");
    game.KillAndRestart();
    EXPECT_TRUE(game.Get<Progress>().IsSpell3Unlocked);
    // 60000 - 25000 = 35000; a second charge would have left 10000.
    EXPECT_EQ(game.Get<Progress>().Almazes, 35000);
}

TEST(Offers, TheRemoteConfigurationHidesLinksAndNamesTheShop) {
    const auto web = [](const ScriptedHttp::Request&) {
        return HttpReply{true, 200, "", R"({"IsSpamOff":true,"MerchShopUrl":"https://shop.example/","ads":[]})"};
    };
    TestGame game({.web = web, .language = "ru"});
    // Time for the reply to arrive and be applied to the title.
    game.Step(2);
    EXPECT_FALSE(game.Has("TeleAd"));
    game.Tap("MerchShopAd");
    EXPECT_THAT(game.device.links.opened, testing::ElementsAre("https://shop.example/"));
}

}  // namespace
}  // namespace holdout
