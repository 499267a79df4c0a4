/*
 * Runs the web server as a separate process and checks it from outside, through whole games, the
 * playtest program and bare form posts. A game or a post writes to the server, and the test then
 * reads the result back through another installation, a further post or the server's own files.
 * The server, its address, its folder and the HTTP client come from the fixture, so a signal to
 * the server or a file put in its folder changes what later requests in the same test meet.
 */
#include <csignal>
#include <filesystem>

#include "desktop/render/png.h"
#include "engine/ui/image.h"
#include "game/net/marvesk_network.h"
#include "game/services/auth_manager.h"
#include "game/state/json_fields.h"
#include "game/state/progress.h"
#include "tests/services/await.h"
#include "tests/services/real_web.h"
#include "tests/services/scripted_web.h"
#include "tests/support/memory_relay.h"

namespace holdout {
namespace {

using testing::HasSubstr;

TEST_F(RealWeb, APurchaseReachesASecondInstallation) {
    // The space and the characters &, =, + and % all have a meaning in an encoded form, so a step
    // that skips the encoding changes the password. Decoding twice would show too: %41 would turn
    // into the letter A.
    constexpr auto kPassword = "p&ss=w+rd %41";
    TestGame first(Installation(1));
    first.Tap("OnlineBt");
    first.Tap("SwitchToRegisterButton");
    Fill(first, "UsernameInput", "Анна");
    Fill(first, "EmailInput", "anna@example.org");
    Fill(first, "PasswordInput", kPassword);
    ASSERT_TRUE(first.WaitUntil([&] { return first.Sees("Account created"); }));
    ASSERT_TRUE(first.StepUntil([&] { return first.Has("GuestLoginButton"); }));
    // As a player does, who sees the login form come.
    first.StepSeconds(0.25F);
    first.Tap("MainActionButton");
    ASSERT_TRUE(first.WaitUntil([&] { return first.Count<AuthPanel>() == 0; }));
    first.Load("Main2Menu");
    for (const char* button : {"SkillsBt", "Branch2/SpellUpgr1", "BuySpellBt"}) {
        first.StepSeconds(1);
        first.Tap(button);
    }
    first.GetGame().Leave();
    const Progress& bought = first.Get<Progress>();
    // Proves that the spell was paid for. Without this, the comparisons below could also hold
    // between two accounts that had bought nothing.
    ASSERT_LT(bought.Almazes, Progress::kFirstAlmazes);

    TestGame second(Installation(2));
    SubmitLogin(second, "Анна", kPassword);
    ASSERT_TRUE(second.WaitUntil([&] { return second.Count<AuthPanel>() == 0; }));
    EXPECT_EQ(second.Get<Progress>().SpellsUpgr, bought.SpellsUpgr);
    EXPECT_EQ(second.Get<Progress>().Almazes, bought.Almazes);
    EXPECT_EQ(second.Get<Progress>().NickName, "Анна");
    // SQLite may hold recent writes in the write-ahead log before they reach the main file, so
    // both are searched for the plain password.
    EXPECT_THAT(folder.Read("accounts.db") + folder.Read("accounts.db-wal"), testing::Not(HasSubstr(kPassword)));
}

TEST_F(RealWeb, AReferralIsCountedOnce) {
    const std::string inviter = NewAccount("inviter");
    // A lower-case UUID: groups of 8, 4, 4, 4 and 12 hexadecimal digits.
    EXPECT_THAT(inviter, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    MemoryGameServices platform;
    platform.player_id = "recruit";
    // Both rounds are new installations with the same platform player and the same inviter. The
    // count of 1 below shows that the second installation adds nothing.
    for (uint64_t seed = 1; seed <= 2; ++seed) {
        TestSetup setup = Installation(seed);
        setup.settings.install_referrer = inviter;
        // The device gets bare pointers, so the platform object is declared outside the loop and
        // outlives each game.
        setup.equip = [&](Device& device) {
            device.http = &http;
            device.game_services = &platform;
        };
        TestGame game(setup);
        // The game stores this key on the device. Asking for the count before it is there could
        // miss a referral still under way.
        ASSERT_TRUE(
            game.WaitUntil([&] { return game.device.storage.saved.contains("ReferralProcessedOnThisDevice"); }));
    }
    EXPECT_EQ(Post("get_referral_status.php", {{"game_id", inviter}}),
              ParseJson(R"({"status":"success","referral_count":1,"is_witch_unlocked":false})"));

    // Nine more accounts, numbered 2 to 10, bring the count from 1 to 10. The test fixes that one
    // referral does not unlock the witch and that ten do, not where in between the limit lies.
    for (int other = 2; other <= 10; ++other) {
        Post("process_referral.php", {{"new_user_id", NewAccount(std::to_string(other))}, {"referrer_id", inviter}});
    }
    EXPECT_EQ(Post("get_referral_status.php", {{"game_id", inviter}})["is_witch_unlocked"], true);
}

TEST_F(RealWeb, RefusesWhatItShouldAndKeepsWhatItHas) {
    const std::string id = NewAccount("player");
    // An ampersand has to be escaped in a form, as %26, so the 100,000 of them make a body of some
    // 300,000 characters.
    const std::string large = DumpJson({{"NickName", std::string(100000, '&')}});
    ASSERT_EQ(Post("save_data.php", {{"game_id", id}, {"json_data", large}})["status"], "success");
    ASSERT_EQ(Post("register.php", {{"username", "ann"}, {"email", "a@b"}, {"password", "p"}})["status"], "success");
    // The cases lean on the two accounts above. ANN differs from the registered name only in case,
    // while its email is new. A lone % would match any id if it were used as a pattern, and the
    // quoted name would match if it became part of the query. The save of text that is not JSON
    // goes to the real id, so the last check of this test also shows that it left the earlier data
    // alone.
    const std::pair<const char*, FormFields> refused[] = {
        {"register.php", {{"username", "ANN"}, {"email", "c@d"}, {"password", "q"}}},
        {"register.php", {{"username", "bob"}, {"email", "nowhere"}, {"password", "q"}}},
        {"login.php", {{"username", "ann"}, {"password", "q"}}},
        {"login.php", {{"username", "' OR 1=1 --"}, {"password", "p"}}},
        {"login.php", {}},
        {"auth_google.php", {}},
        {"request_password_reset.php", {{"email", "a@b"}}},
        {"get_data.php", {{"game_id", "%"}}},
        {"save_data.php", {{"game_id", "unknown"}, {"json_data", "{}"}}},
        {"save_data.php", {{"game_id", id}, {"json_data", "<html>"}}},
        {"process_referral.php", {{"new_user_id", id}, {"referrer_id", id}}},
        {"process_referral.php", {{"new_user_id", "unknown"}, {"referrer_id", id}}},
    };
    for (const auto& [file, form] : refused) EXPECT_EQ(Post(file, form)["status"], "error") << file;
    // The database lies in the server's own folder, yet a request for it must find nothing.
    EXPECT_EQ(Await(http, http.Get(url + "accounts.db")).status, 404);

    // The first server still holds the port, so a second one has to give up with exit code 1 and
    // say why.
    Process rival(Command(port));
    EXPECT_EQ(rival.Finish(), 1);
    EXPECT_THAT(rival.Errors(), HasSubstr("cannot listen on"));
    // The old process must have ended before the next one starts, or the port would still be
    // taken.
    server.Signal(SIGTERM);
    EXPECT_EQ(server.Finish(), 0);
    Process again(Command(port));
    again.ReadLine();
    // EXPECT_EQ would print both texts on a failure, each over 100,000 characters long.
    EXPECT_TRUE(DumpJson(Post("get_data.php", {{"game_id", id}})) == large);
}

TEST_F(RealWeb, AProfileThatStartsAfreshOnADamagedStoreTakesItsProgressBackAndOverwritesNone) {
    constexpr float kPlayed = 100;
    constexpr auto kPlatformCopy = "saved_games/player.game_save_data";
    TemporaryFolder installation;
    // Each run gets the same data folder and platform player, so whatever one run leaves on disk
    // is what the next one finds.
    const auto play = [&](const std::string& web_url) {
        return std::make_unique<Process>(
            std::vector<std::string>{BuiltProgram("holdout-playtest"), "--data-dir", installation.Path(), "--set",
                                     "web_url=" + web_url, "--set", "platform_player_id=player"},
            std::vector<std::string>{"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER", "LC_ALL=C"});
    };
    const auto played = [](const Json& progress) { return progress.value("timePlayedInSeconds", 0.0F); };
    auto first = play(url);
    first->Ask("wait 2\nstep 7300\nwait 2");
    ASSERT_EQ(first->Finish(), 0) << first->Errors();
    // The game has already played as this platform player, so the id returned here must lead to
    // the progress it uploaded. The check below makes sure there is something worth restoring.
    const std::string account = NewAccount("player");
    ASSERT_GT(played(Post("get_data.php", {{"game_id", account}})), kPlayed);

    // Without the web server the platform's copy is all there is; without that copy, the account's progress.
    for (const bool is_web_reachable : {false, true}) {
        // Overwrites the local store with bytes that are no database, so the progress can come
        // back only from a copy elsewhere.
        installation.Write("preferences.db", std::string(4096, '?'));
        if (is_web_reachable) std::filesystem::remove(installation.PathOf(kPlatformCopy));
        auto fresh = play(is_web_reachable ? url : "http://127.0.0.1:1/");
        // Restoring takes time, and the preference may have no number until then, so the question
        // is repeated while the game runs on.
        EXPECT_TRUE(Eventually([&] {
            fresh->Ask("wait 0.1");
            const Json stored = ParseJson(fresh->Ask("pref TimePlayedInSeconds"))["value"];
            return stored.is_number() && stored.get<float>() > kPlayed;
        })) << is_web_reachable;
        EXPECT_EQ(fresh->Finish(), 0) << fresh->Errors();
        // The fresh profile starts with hardly any time played. Had it been saved over either copy
        // before the restore, that copy would now be below the limit. The post reaches the server
        // even in the round where the game cannot.
        EXPECT_GT(played(ParseJson(installation.Read(kPlatformCopy))), kPlayed) << is_web_reachable;
        EXPECT_GT(played(Post("get_data.php", {{"game_id", account}})), kPlayed) << is_web_reachable;
    }
}

TEST_F(RealWeb, AServerThatNeverAnswersKeepsNobodyFromPlaying) {
    // A stopped process keeps its listening socket, so connections can still open but no reply
    // comes. The game therefore meets silence, not a quick refusal.
    server.Signal(SIGSTOP);
    MemoryRelay relay;
    TestSetup setup = Installation(1);
    setup.relay = &relay;
    TestGame game(setup);
    game.Tap("OnlineBt");
    game.Tap("GuestLoginButton");
    EXPECT_TRUE(game.StepUntil([&] { return game.Get<MarveskNetwork>().IsAuthenticated; }));
}

TEST_F(RealWeb, AHouseAdShowsItsPicture) {
    Pixels picture(2, 1);
    picture.At(1, 0) = {200, 100, 50, 255};
    // The server has only two documents to hand out, so the picture goes by the name of the other.
    SavePng(picture, folder.PathOf("config.json"));
    folder.Write("adsconfig.json", R"({"ads":[{"type":"icon","imageUrl":")" + url + R"(config.json"}]})");
    TestGame game(Installation(1));
    // Null both while the ad does not exist and while its sprite is not yet a photo, so the wait
    // below covers both stages.
    const auto shown = [&] {
        return game.Has("IconAd(Clone)") ? game.Find("IconAd(Clone)").Require<Image>().Sprite.As<Sprite::Photo>()
                                         : nullptr;
    };
    ASSERT_TRUE(game.WaitUntil([&] { return shown() != nullptr; }));
    EXPECT_EQ((*shown())->At(1, 0), picture.At(1, 0));
    EXPECT_FALSE(pictures.Decode("<html>"));
}

}  // namespace
}  // namespace holdout
