/*
 * Runs the title menu in a simulated game, from the nickname and the rating window to links, gifts
 * and the film behind the buttons. A test seeds a TestGame with preferences, settings or a fake
 * device service, taps objects by name, then checks what was stored, shown or opened. A restart
 * tells a saved change from one that was merely on the screen. Two clocks matter: windows follow
 * stepped frames, while the nickname lock follows the wall clock, which the test moves by hand.
 */
#include "desktop/video/webp_decoder.h"
#include "engine/data/content.h"
#include "engine/ui/input_field.h"
#include "engine/ui/interface.h"
#include "engine/ui/pixels.h"
#include "tests/ui/menus/lobby.h"

namespace holdout {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kHour = 3600;

// Returns the name kept in Progress, not the text in the field, so the caller sees what cutting or
// replacing has left. The tap comes first because letters go to the focused field.
std::string Rename(TestGame& game, std::string_view typed) {
    game.Tap("NameField");
    game.Type(typed);
    return game.Get<Progress>().NickName;
}

void DrawOnce(TestGame& game) {
    DrawList list = game.Get<Interface>().NewDrawList();
    game.Get<Interface>().Draw(list);
}

TEST(Nickname, IsCutToTenLettersOrReplacedWhenItIsNoName) {
    // The second text is a pattern for the whole stored name. The long name has 16 letters and
    // keeps ten, which take 20 bytes in UTF-8, so a cut counted in bytes would come too early. One
    // letter, or blanks alone, gives Player and a number from 1000 to 9999.
    const std::vector<std::pair<std::string, std::string>> cases{{"a b", "a b"},
                                                                 {"Длинноеимяигрока", "Длинноеимя"},
                                                                 {"я", "Player[1-9][0-9]{3}"},
                                                                 {"   ", "Player[1-9][0-9]{3}"}};
    for (const auto& [typed, stored] : cases) {
        TestGame game;
        EXPECT_THAT(Rename(game, typed), testing::MatchesRegex(stored));
    }
}

TEST(Nickname, IsLockedForADayAfterEachChange) {
    // A stored date that cannot be read counts as no lock, so the first rename goes through.
    TestGame game({.preferences = {{"RunCounts", 9}, {"DateNickChanged", std::string("not a date")}}});
    EXPECT_EQ(Rename(game, "Ann"), "Ann");
    // After 75601 of the day's 86400 seconds 2:59:59 remain, shown as 3, so hours are rounded up.
    // The later jump of 10799 seconds completes the day exactly, and the name is free at that
    // moment.
    game.device.wall_clock.now += 21 * kHour + 1;
    game.Restart();
    game.Tap("NameField");
    game.Step(2);
    EXPECT_FALSE(game.First<InputField>().HasFocus());
    EXPECT_THAT(game.Find("NameLock").Require<Text>().Value, testing::HasSubstr(" 3 "));
    game.device.wall_clock.now += 3 * kHour - 1;
    game.Restart();
    EXPECT_EQ(Rename(game, "Bob"), "Bob");
}

TEST(Rating, IsAskedOnTheThirdRunAndOnlyFiveStarsLeadToTheStore) {
    const TestSetup third_run{.preferences = {{"RunCounts", 2}},
                              .settings = {.store_page_url = "https://store.example/holdout"}};
    TestGame doubter(third_run);
    doubter.Tap("Star5");
    doubter.StepSeconds(0.8F);
    doubter.Tap("Star4");
    doubter.StepSeconds(0.8F);
    // The window goes between about 0.8 and 1.1 seconds after the four stars; the five tapped
    // before them neither close it sooner nor open the link.
    EXPECT_TRUE(doubter.Has("RateUsWindow"));
    doubter.StepSeconds(0.3F);
    EXPECT_FALSE(doubter.Has("RateUsWindow"));
    EXPECT_THAT(doubter.device.links.opened, IsEmpty());

    TestGame fan(third_run);
    fan.Tap("Star5");
    fan.Tap("OkBt");
    fan.StepSeconds(2);
    EXPECT_THAT(fan.device.links.opened, ElementsAre("https://store.example/holdout"));
    fan.Restart();
    EXPECT_FALSE(fan.Has("RateUsWindow"));
}

TEST(Rating, OnAndroidGoesToTheStorePageOnlyIfTheReviewPromptFails) {
    struct Prompt final : ReviewPrompt {
        std::shared_ptr<Answered<NoValue>> answer = std::make_shared<Answered<NoValue>>();
        int times_asked = 0;
        Asked<> Ask() override {
            ++times_asked;
            return answer;
        }
    };
    for (const std::string error : {"", "no store"}) {
        Prompt prompt;
        TestGame game({.preferences = {{"RunCounts", 2}},
                       .platform = Platform::Android,
                       .settings = {.store_page_url = "https://store.example/holdout"}});
        game.GetApp().Provide<ReviewPrompt>(prompt);
        for (const char* button : {"Star5", "OkBt"}) game.Tap(button);
        game.StepSeconds(2);
        EXPECT_EQ(prompt.times_asked, 1);
        // Two seconds without an answer leave the window open: it waits for the prompt, not for a
        // time.
        EXPECT_TRUE(game.Has("RateUsWindow"));
        *prompt.answer = {.done = true, .error = error};
        game.Step(2);
        EXPECT_FALSE(game.Has("RateUsWindow"));
        EXPECT_EQ(game.device.links.opened.size(), error.empty() ? 0 : 1);
    }
}

TEST(Title, ALinkThatLeadsNowhereSaysSo) {
    TestGame game({.settings = {.other_app_url = "https://store.example/other"}});
    game.Tap("QORAd");
    EXPECT_FALSE(game.Sees("no page"));
    game.Tap("VykAd");
    EXPECT_TRUE(game.Sees("no page"));
}

TEST(Title, ANoticeStandsInFrontOfTheConsentQuestion) {
    TestGame game({.asks_consent = true});
    game.Tap("PrivacyLink");
    const std::vector<SeenObject> seen = game.Screen();
    ASSERT_FALSE(seen.empty());
    EXPECT_THAT(seen.back().text, testing::HasSubstr("no page"));
}

TEST(Title, EveryButtonOnTheWayToAMatchAndBackClicksOnce) {
    TestGame game;
    // The order is a walk: a button must be on the screen that the one before it leaves, and the
    // last tap loads the scene checked at the end.
    const char* path[] = {"SettingsBt", "CloseButton", "SoloBt",  "PlayBt",    "PauseBt", "ResumeBt", "ShopBt",
                          "ShopTab1",   "CloseShopBt", "PauseBt", "RestartBt", "PauseBt", "GiveUpBt", "RestartBt",
                          "PauseBt",    "GiveUpBt",    "MenuBt",  "BackBt",    "FarmBt"};
    for (const char* button : path) {
        const int clicks = game.TimesPlayed("Click");
        game.Tap(button);
        game.StepSeconds(0.5F);
        EXPECT_EQ(game.TimesPlayed("Click") - clicks, 1) << button;
    }
    EXPECT_EQ(game.Scene(), "LevelFarm");
}

TEST(Title, GiftsArePaidOnceAndSettingsLast) {
    // 90061 seconds are one day and 1:01:01; the hours shown below leave out the whole day.
    TestGame game({.preferences = {{"TimePlayedInSeconds", 25.F * kHour + 61}}});
    for (const char* button : {"QORAd", "QORAd", "SettingsBt", "MusicBt"}) game.Tap(button);
    game.KillAndRestart();
    game.Tap("QORAd");
    EXPECT_EQ(game.Get<Progress>().Almazes, Progress::kFirstAlmazes + 100);
    EXPECT_FALSE(game.Has("QORAd/Gift"));
    EXPECT_TRUE(game.Has("TeleAd/Gift"));
    EXPECT_TRUE(game.Sees("1:01:01"));
    game.Tap("SettingsBt");
    EXPECT_TRUE(game.Has("SoundBt/Mark"));
    EXPECT_FALSE(game.Has("MusicBt/Mark"));
}

TEST(MenuVideo, LoopsByItsTimestamps) {
    const auto video = WebpDecoder().Open(ShippedContent().FindFile("video", "title")->text);
    const std::vector<Rgba> first = video->Advance(0)->data;
    EXPECT_EQ(video->Advance(0.001F), nullptr);
    int pictures = 0;
    // Null means that the current picture still stands, so it neither counts nor ends the loop.
    // The film has looped when the first picture returns; otherwise the count stops at 500 and the
    // check fails.
    for (const Pixels* picture = nullptr; pictures < 500 && (picture == nullptr || picture->data != first);) {
        picture = video->Advance(kFrameTime);
        pictures += picture != nullptr ? 1 : 0;
    }
    EXPECT_THAT(pictures, testing::AllOf(testing::Gt(10), testing::Lt(500)));
}

TEST(MenuVideo, ReplacesTheStillBackdropUntilItFails) {
    struct Breaking final : VideoDecoder, Video {
        std::unique_ptr<Video> Open(std::string_view /*file*/) const override { return std::make_unique<Breaking>(); }
        const Pixels* Advance(float /*seconds*/) override { Fail("damaged"); }
    } decoder;
    TestGame game({.equip = [&](Device& device) { device.video = &decoder; }});
    EXPECT_FALSE(game.Has("FonDopSpr"));
    // Announced before the draw, which advances the film and so meets the failure; the step after
    // it brings the still backdrop back.
    game.ExpectError("Video load Error!");
    DrawOnce(game);
    game.Step();
    EXPECT_TRUE(game.Has("FonDopSpr"));
    EXPECT_THROW(WebpDecoder().Open("not a film"), Failure);
}

}  // namespace
}  // namespace holdout
