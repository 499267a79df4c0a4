/*
 * Follows an install referrer from the store's text to the report that the web server receives,
 * and the invitation panel from its count to the link it shares. Apart from the parsing, the tests
 * run a whole game against ScriptedWeb, change its replies between stretches of game time and look
 * at the forms it has answered.
 */
#include "game/services/play_referrer.h"
#include "game/state/progress.h"
#include "tests/services/scripted_web.h"

namespace holdout {
namespace {

TEST(Referrer, IsFoundInWhatTheStoreReports) {
    const std::string id = "0123ABCD-0123-abcd-0123-0123456789ab";
    // A bare identifier must be the whole text, so a leading "x" spoils it. Keys are matched
    // without regard to case or surrounding spaces, and a value runs to the next "&", so "a=b"
    // keeps its equals sign. The first known key wins even when its value is empty:
    // "ref=&rid=later" gives "" and not "later".
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {id, id},
        {"x" + id, std::nullopt},
        {"", std::nullopt},
        {"campaign=spring&&ref&  Referrer_ID = a=b &rid=later", "a=b"},
        {"referrer-id=a", std::nullopt},
        {"ref=&rid=later", ""},
    };
    for (const auto& [referrer, found] : cases) EXPECT_EQ(PlayReferrer::ExtractReferrerId(referrer), found) << referrer;
}

TestSetup InvitedBy(ScriptedWeb& web, std::string referrer) {
    return web.Serving(
        {.preferences = {{"CustomAuthGameID", "ME"}}, .settings = {.install_referrer = std::move(referrer)}});
}

TEST(Referral, IsReportedUntilTheServerAnswersWhateverItSaysAndNeverAgain) {
    ScriptedWeb web;
    // Both references stay bound to their map entries, so assigning to reply changes what the
    // server says next and reports grows as forms are answered.
    HttpReply& reply = web.replies["process_referral.php"];
    const auto& reports = web.answered["process_referral.php"];
    // A hanging reply is not done, and ScriptedWeb records only requests whose reply is. The three
    // reports below were therefore answered with the 500 or the error status.
    reply = ScriptedWeb::Hangs();
    // "%3D" is an encoded equals sign, so the referrer has to be decoded before its keys are read.
    TestGame game(InvitedBy(web, "rid%3DFRIEND"));
    game.ExpectError("Ошибка при обработке реферала: it is down");
    game.StepSeconds(61);
    reply = ScriptedWeb::Fails(500);
    game.StepSeconds(61);
    reply = ScriptedWeb::Says(R"({"status":"error"})");
    game.StepSeconds(61);
    const FormFields report{{"new_user_id", "ME"}, {"referrer_id", "FRIEND"}};
    EXPECT_THAT(reports, testing::ElementsAre(report, report, report));

    reply = ScriptedWeb::Says(R"({"status":"success"})");
    // A further report would now be answered and counted, so a count that stays at 3 shows that
    // the error status had already settled the matter, across restarts too.
    for (int start = 0; start < 2; ++start) {
        game.Restart();
        game.Step(5);
        EXPECT_EQ(reports.size(), 3U);
    }
}

TEST(Referral, WithoutAnAccountWaitsForALoginWithoutAskingAgain) {
    ScriptedWeb web;
    TestGame game(web.Serving({.settings = {.install_referrer = "rid=FRIEND"}}));
    game.Step(5);
    // The count after the first steps is the baseline; a game that kept checking on a timer would
    // add to it during the next 181 seconds.
    const int checks = game.TimesLogged("TryProcessDeferredReferral");
    game.StepSeconds(181);
    EXPECT_EQ(game.TimesLogged("TryProcessDeferredReferral"), checks);
    EXPECT_TRUE(web.answered["process_referral.php"].empty());
}

TEST(Referral, OfOneselfIsDropped) {
    ScriptedWeb web;
    TestGame game(InvitedBy(web, "rid=ME"));
    game.Step(5);
    EXPECT_TRUE(web.answered["process_referral.php"].empty());
    // Nothing may stay in storage either, or a later start could take the referral up again.
    EXPECT_FALSE(game.device.storage.saved.contains("PendingReferrerId"));
}

TEST(Referral, ThePanelCountsSharesAndGoesWithTheWitch) {
    ScriptedWeb web;
    HttpReply& status = web.replies["get_referral_status.php"];
    // Twelve referrals are shown as "10/10", so the panel stops counting at ten.
    status = ScriptedWeb::Says(R"({"status":"success","referral_count":12,"is_witch_unlocked":false})");
    // The space in the account shows that it is encoded for the link, as "M%20E".
    TestGame game(web.Serving({.preferences = {{"CustomAuthGameID", "M E"}, {"IsWitchUnlocked", 0}},
                               .settings = {.store_url = "https://store.example/"}}));
    game.Step(5);
    EXPECT_TRUE(game.Sees("10/10"));
    game.Tap("ShareBt");
    EXPECT_THAT(game.device.clipboard.Text(),
                testing::EndsWith("https://store.example/store/apps/details?id=org.holdout.game&referrer=M%20E"));
    EXPECT_TRUE(game.Sees("the link was copied"));

    status = ScriptedWeb::Says(R"({"status":"success","referral_count":12,"is_witch_unlocked":true})");
    game.StepSeconds(61);
    EXPECT_FALSE(game.Has("ShareBt"));
    EXPECT_EQ(game.Get<Preferences>().GetInt("IsWitchUnlocked"), 1);
}

TEST(Referral, AnInvitationLinksToTheStoresOwnSiteWhenNoOtherIsSet) {
    ScriptedWeb web;
    // IsWitchUnlocked is 0 because the share button is gone once the witch is unlocked.
    TestGame game(web.Serving({.preferences = {{"CustomAuthGameID", "ME"}, {"IsWitchUnlocked", 0}}}));
    game.Step(5);
    game.Tap("ShareBt");
    EXPECT_THAT(game.device.clipboard.Text(),
                testing::EndsWith("https://play.google.com/store/apps/details?id=org.holdout.game&referrer=ME"));
}

}  // namespace
}  // namespace holdout
