/*
 * Runs a whole game on a test device and checks what outlasts a single frame: leaving, notices,
 * saving and fetched settings. The tests step the game themselves and then look at the frame
 * number, the text on screen or what the storage holds. Saving is tried against a real database
 * whose writes are made to fail, while web replies come from a script.
 */
#include <sys/resource.h>

#include <csignal>
#include <functional>

#include "desktop/storage/sqlite_storage.h"
#include "engine/device/lifecycle.h"
#include "engine/device/notices.h"
#include "engine/device/remote_config.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/test_game.h"

namespace holdout {
namespace {

TEST(Game, LeavingWaitsForWhoeverDelaysItAndSavesWhatTheyWrote) {
    TestGame game({.scene = ""});
    std::shared_ptr<void> delay = game.Get<Lifecycle>().DelayExit();
    const int64_t done_at = game.GetApp().Frame() + 3;
    // Leave has to keep running frames for this to be reached at all. The value is written only in
    // the third frame of the wait, so it is saved only if the last save comes after the delay
    // ends.
    game.GetApp().During(Phase::Network, [&] {
        if (game.GetApp().Frame() < done_at) return;
        game.Get<Preferences>().SetInt("Uploaded", 1);
        delay.reset();
    });
    game.GetGame().Leave();
    EXPECT_EQ(game.GetApp().Frame(), done_at);
    EXPECT_TRUE(game.device.storage.saved.contains("Uploaded"));
}

TEST(Game, LeavingDoesNotWaitForEver) {
    TestGame game({.scene = ""});
    // Held to the end of the test, so only Leave's own limit can end the wait.
    const std::shared_ptr<void> delay = game.Get<Lifecycle>().DelayExit();
    const int64_t left_at = game.GetApp().Frame();
    game.GetGame().Leave();
    EXPECT_EQ(game.GetApp().Frame() - left_at, FramesIn(2));
}

TEST(Game, ANoticeReplacesTheLastOutlivesItsSceneAndGoes) {
    TestGame game;
    game.Get<Notices>().Show("First news");
    game.Get<Notices>().Show("Second <u>news");
    game.Load(SceneName::kTitle);
    EXPECT_FALSE(game.Sees("First news"));
    EXPECT_TRUE(game.Sees("Second <u>news"));
    EXPECT_TRUE(game.StepUntil([&] { return !game.Sees("news"); }));
}

TEST(Game, APlayerIsToldOnceThatSavesFailAndOnceThatTheyWorkAgain) {
    constexpr char kNotice[] = "Your progress cannot be saved";
    constexpr char kSavedAgain[] = "Your progress is saved again";
    TemporaryFolder folder;
    const Log quiet([](LogLevel /*level*/, std::string_view /*line*/) {});
    SqliteStorage storage(folder.PathOf("preferences.db"), quiet);
    TestGame game({.equip = [&storage](Device& device) { device.storage = &storage; }});
    Preferences& preferences = game.Get<Preferences>();
    const auto on_a_full_disk = [](const std::function<void()>& act) {
        rlimit roomy{};
        getrlimit(RLIMIT_FSIZE, &roomy);
        // Only the soft limit drops, so the old one can be put back without privileges. A value of
        // 200,000 letters cannot fit in a file of 50,000 bytes.
        const rlimit full{50'000, roomy.rlim_max};
        // By default a write past the limit kills the process with this signal; when it is
        // ignored, the write fails with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
        act();
        setrlimit(RLIMIT_FSIZE, &roomy);
    };
    const auto save = [&](char farm) {
        preferences.SetString("Farm", std::string(200'000, farm));
        preferences.Save();
        game.Step();
    };
    game.Step(5);
    EXPECT_FALSE(game.Sees(kNotice));

    on_a_full_disk([&] {
        save('x');
        save('y');
    });
    EXPECT_TRUE(game.Sees(kNotice));
    // The first notice must be gone before the last check, or that check could find the old one.
    EXPECT_TRUE(game.StepUntil([&] { return !game.Sees(kNotice); }));
    // Repeats the value whose save has just failed, so the good news must not depend on a changed
    // value.
    save('y');
    EXPECT_TRUE(game.Sees(kSavedAgain));
    on_a_full_disk([&] { save('z'); });
    EXPECT_TRUE(game.Sees(kNotice)) << "again, once saves have worked in between";
}

TEST(RemoteConfig, OnlyAJsonObjectChangesItsValues) {
    TestGame game({.scene = ""});
    RemoteConfig& config = game.Get<RemoteConfig>();
    int fetches = 0;
    config.FetchCompleted.Subscribe([&fetches] { ++fetches; });
    // The first reply sets the values and the other three must leave them alone: one has a failed
    // status, one is not JSON and one is an array.
    const HttpReply replies[] = {{true, 200, "", R"({"ip": "10.0.0.7", "IsSpamOff": "no", "GuestAllow": true})"},
                                 {true, 500, "Server error", "{}"},
                                 {true, 200, "", "<html>"},
                                 {true, 200, "", "[1]"}};
    for (const HttpReply& reply : replies) {
        game.device.http.server = [&reply](const ScriptedHttp::Request& /*request*/) { return reply; };
        config.Fetch();
        game.Step();
        EXPECT_FALSE(config.IsFetching());
        // Stays at 1 through all four rounds, since a refused reply must end the fetch without
        // announcing it as completed.
        EXPECT_EQ(fetches, 1);
        EXPECT_EQ(config.GetString("ip", "none"), "10.0.0.7");
        // The text "no" is not a JSON boolean, so it must not read as false.
        EXPECT_TRUE(config.GetBool("IsSpamOff", true) && config.GetBool("GuestAllow", false));
    }
}

}  // namespace
}  // namespace holdout
