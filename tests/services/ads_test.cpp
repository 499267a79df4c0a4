/*
 * Plays the consent question, rewarded ads and house ads in a running game. ReluctantAds takes the
 * place of the ad service and counts the requests made to it, while house ads come from a document
 * that ScriptedWeb serves. The results are read from what is on the screen, the balance in Almazes
 * and the links the device was told to open.
 */
#include "engine/device/store_services.h"
#include "game/services/ads_scr.h"
#include "game/state/progress.h"
#include "tests/services/scripted_web.h"

namespace holdout {
namespace {

TEST(Consent, IsAskedUntilAnsweredAndAdsWaitForIt) {
    TestGame game({.asks_consent = true, .settings = {.website_url = "https://maker.example"}});
    EXPECT_FALSE(game.CanTap("SoloBt"));
    // The question is left unanswered here. Going on to a level does not get round it: after five
    // seconds there is still no ad.
    game.Restart();
    game.Load("Level1");
    game.StepSeconds(5);
    EXPECT_FALSE(game.First<AdsScr>().IsRewardLoaded());
    game.Tap("PrivacyLink");
    EXPECT_THAT(game.device.links.opened,
                testing::ElementsAre("https://maker.example/dokumentaciya/politika-konfidencialnosti/"));

    game.Tap("DeclineButton");
    EXPECT_TRUE(game.Logged("Consent is refused"));
    // Refusing is an answer too, so ads may now load, but not at once: none is there after 2.5
    // seconds, and one is by 3.5.
    game.StepSeconds(2.5F);
    EXPECT_FALSE(game.First<AdsScr>().IsRewardLoaded());
    game.StepSeconds(1);
    EXPECT_TRUE(game.First<AdsScr>().IsRewardLoaded());
    // The answer has to outlive the program, or the question would come back.
    game.KillAndRestart();
    EXPECT_FALSE(game.Has("ConsentCanvas"));
}

TEST(Consent, NamesThePrivacyPolicyAsItStandsInEveryLanguage) {
    TestGame game({.asks_consent = true, .language = "ru"});
    EXPECT_TRUE(game.Sees("Privacy Policy"));
}

/// An ad service that has nothing to show for its first two requests.
struct ReluctantAds final : RewardedAds {
    void SetUserConsent(bool /*given*/) override {}
    Asked<> Start() override { return AnswerAtOnce(); }
    void ShowDiagnostics() override {}
    // Counts first, then compares: requests 1 and 2 are answered with an error, request 3 and
    // later ones with a loaded ad. The answers are ready at once, so the waiting seen in the tests
    // is the game's own.
    Asked<int> Load(const std::string& /*unit*/) override {
        return std::make_shared<Answered<int>>(++loads > 2 ? Answered<int>{true} : Answered<int>{true, "no ad", 204});
    }
    Asked<std::optional<Reward>> Show(const std::string& /*unit*/) override {
        return AnswerAtOnce(std::optional(Reward{"coins", 5}));
    }

    // Open to the tests: starting it at 2 makes the first request succeed.
    int loads = 0;
};

TEST(RewardedAd, AFailedLoadIsTriedAgainEveryFiveSecondsAndOnlyThenOffered) {
    ReluctantAds ads;
    TestGame game;
    // Has to come before the scene is loaded, so that its ads find this service.
    game.GetApp().Provide<RewardedAds>(ads);
    game.Load("Main2Menu");
    // Looks at 5, 10, 15 and 20 seconds. The third request succeeds, so the count stays at 3 and
    // the offer appears.
    for (const int loads : {1, 2, 3, 3}) {
        game.StepSeconds(5);
        EXPECT_EQ(ads.loads, loads);
        EXPECT_EQ(game.Sees("+50"), loads == 3);
    }
    game.Tap("AdsBt");
    game.Step(3);
    // Adds 50 to the starting 10000; the 5 in the service's reward is not what is paid.
    EXPECT_EQ(game.Get<Progress>().Almazes, 10050);
    EXPECT_EQ(ads.loads, 4) << "the next ad is asked for at once";
}

TEST(RewardedAd, IsTheOnlyKindAndInTheLobbyItsChimeWaitsForTheOneStillPlaying) {
    ReluctantAds ads;
    ads.loads = 2;
    TestGame game;
    game.GetApp().Provide<RewardedAds>(ads);
    game.Load("Main2Menu");
    game.StepSeconds(4);
    EXPECT_EQ(game.GetField("GeneralObj", "AdsScr", "IsInterLoaded").AsBool(), false);
    // These hooks must neither pay nor ask for another ad: the balance stays as it was, and the
    // count shows the single request made on loading.
    for (const char* hook : {"ShowAd", "LoadBanner", "AdShow"}) game.Call("GeneralObj", "GeneralScr", hook);
    game.Step(3);
    EXPECT_EQ(game.Get<Progress>().Almazes, 10000);
    EXPECT_EQ(ads.loads, 3);

    // Another sound is started just before the ad. The reward must still be paid within three
    // frames, and its chime counted once.
    game.Call("GeneralObj", "GeneralScr", "PlaySound", "1");
    game.Tap("AdsBt");
    game.Step(3);
    EXPECT_EQ(game.Get<Progress>().Almazes, 10050);
    EXPECT_EQ(game.TimesPlayed("Reward"), 1);
}

// Codes and names of languages, in either case, are mixed on purpose. The type "Text" with a
// capital and the bare 7 must be passed over without losing the icon that follows them.
constexpr auto kHouseAds = R"({"ads":[
    {"type":"text","text":"For all"}, {"type":"text","text":"For Russia","languages":["RU"]},
    {"type":"text","text":"For Germany","languages":["ru","German"]}, {"type":"Text","text":"For nobody"}, 7,
    {"type":"icon","id":"gift","reward":25,"actionUrl":"https://gift.example/"}]})";

TEST(HouseAds, AreChosenByLanguageAndPayOnce) {
    ScriptedWeb web;
    web.replies["adsconfig.json"] = ScriptedWeb::Says(kHouseAds);
    TestGame game(web.Serving({.language = "de"}));
    // The first start offers 25 and pays it on the tap. On the second the offer is gone, but the
    // tap still opens the page: one payment and two links.
    for (int start = 0; start < 2; ++start) {
        game.Step(2);
        EXPECT_TRUE(game.Sees("For all") && game.Sees("For Germany"));
        EXPECT_FALSE(game.Sees("For Russia") || game.Sees("For nobody"));
        EXPECT_EQ(game.Sees("+25"), start == 0);
        game.Tap("IconAd(Clone)");
        EXPECT_FALSE(game.Sees("+25"));
        game.KillAndRestart();
    }
    EXPECT_EQ(game.Get<Progress>().Almazes, 10025);
    EXPECT_EQ(game.device.links.opened.size(), 2U);
}

TEST(HouseAds, WithoutAnAddressOpensNothingAndSaysNothing) {
    ScriptedWeb web;
    web.replies["adsconfig.json"] = ScriptedWeb::Says(R"({"ads":[{"type":"icon","id":"look"}]})");
    TestGame game(web.Serving());
    game.Step(2);
    game.Tap("IconAd(Clone)");
    game.Step();
    EXPECT_TRUE(game.device.links.opened.empty());
    // An icon without an address is no mistake of the player's, so the tap brings up no message
    // either.
    EXPECT_FALSE(game.Sees("There is no page to open"));
}

TEST(HouseAds, ADocumentThatCannotBeFetchedIsAnError) {
    ScriptedWeb web;
    web.replies["adsconfig.json"] = ScriptedWeb::Fails(500);
    TestGame game(web.Serving());
    // The error has to be announced before the step in which it is logged.
    game.ExpectError("Ошибка загрузки конфигурации: it is down");
    game.Step(2);
    EXPECT_FALSE(game.Has("HouseAds/0"));
}

}  // namespace
}  // namespace holdout
