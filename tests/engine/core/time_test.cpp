/*
 * Checks what happens over time: delayed calls, routines and events. Time advances by whole frames
 * through ProbeGame's Step, 60 to the second, so a test can stop one frame before something is
 * due. The routines above the tests count in Number how far they have come.
 */
#include "tests/engine/core/probe.h"

namespace holdout {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Counts before it waits, so the first step happens as soon as the routine is run and the next
// ones 12 frames apart.
Routine Count(Probe* probe, int steps) {
    for (int step = 0; step < steps; ++step) {
        ++probe->Number;
        co_await Seconds(0.2F);
    }
}

Routine CountThenFail(Probe* probe) {
    co_await Count(probe, 2);
    auto permitted = Until([probe] { return static_cast<bool>(probe->Target); });
    co_await permitted;
    Fail("spilt");
}

// Hiding the object does not cut the routine off in the middle: it goes on to its next wait and
// ends there. The first count therefore happens and the second does not.
Routine HideSelf(Probe* probe) {
    co_await NextFrame();
    probe->Self().SetActive(false);
    ++probe->Number;
    co_await NextFrame();
    ++probe->Number;
}

// Parts of a frame round up: 0.01 s is 0.6 frames and becomes 1, 0.21 s is 12.6 and becomes 13.
// But 0.1F lies a little above 0.1 and must still give 6.
TEST(Time, DelaysCountWholeFrames) {
    const std::vector<std::pair<float, int>> cases{{0, 0},     {0.01F, 1},  {0.1F, 6},
                                                   {0.2F, 12}, {0.21F, 13}, {600, 36000}};
    for (const auto& [seconds, frames] : cases) EXPECT_EQ(FramesIn(seconds), frames) << seconds;
}

TEST(DelayedCalls, TieInArmingOrderAndSurviveHidingButNotDestruction) {
    ProbeGame game;
    Probe& older = game.Make("older");
    Probe& newer = game.Make("newer");
    Probe& doomed = game.Make("doomed");
    // Both calls fall due in frame 12. This one was armed first and rings first, although its
    // probe was made later and is hidden by then.
    newer.After(0.2F, [&] { newer.Note("rings"); });
    older.Every(0.2F, 0.1F, [&] { older.Note("rings"); });
    doomed.After(0.2F, [] { FAIL(); });
    older.Cancel(older.After(0.2F, [] { FAIL(); }));
    newer.Self().SetActive(false);
    game.world.Destroy(doomed.Self());

    // Stops one frame short. The notes dropped here must not hide an early ring, but one would
    // then be missing from the next check.
    game.Step(11);
    game.Notes();
    game.Step();
    EXPECT_THAT(game.Notes(), ElementsAre("newer rings", "older rings"));
    game.Step(6);
    EXPECT_THAT(game.Notes(), ElementsAre("older rings"));
    older.CancelCalls();
    game.Step(6);
    EXPECT_THAT(game.Notes(), IsEmpty());
}

TEST(Routines, RunAtOnceGoOnWhileDisabledAndEndWithAHiddenObject) {
    ProbeGame game;
    Probe& probe = game.Make("probe");
    const TaskId task = probe.Run(Count(&probe, 100));
    EXPECT_EQ(probe.Number, 1);
    probe.SetEnabled(false);
    // The waits end in frames 12 and 24: 1 + 2 = 3.
    game.Step(24);
    EXPECT_EQ(probe.Number, 3);

    // Showing the object again in the same frame does not bring the routine back. If it did, the
    // 24 frames below would add to the 4 expected.
    probe.Self().SetActive(false);
    probe.Self().SetActive(true);
    EXPECT_FALSE(probe.IsPending(task));
    probe.Run(HideSelf(&probe));
    game.Step(24);
    EXPECT_EQ(probe.Number, 4);
}

TEST(Routines, AwaitEachOtherAndLogAFailureOnce) {
    ProbeGame game;
    Probe& probe = game.Make("probe");
    probe.Run(CountThenFail(&probe));
    // Long enough for the two counts, after which the routine waits for a target and must not have
    // failed yet.
    game.Step(60);
    EXPECT_EQ(probe.Number, 2);
    EXPECT_THAT(game.log, IsEmpty());
    probe.Target = probe.Self();
    game.Step(3);
    EXPECT_THAT(game.log, ElementsAre(HasSubstr("spilt")));
}

TEST(Events, ForgetDestroyedListenersAndOutliveAFailingOne) {
    ProbeGame game;
    Event<int> event;
    Probe& clumsy = game.Make("clumsy");
    Probe& once = game.Make("once");
    Probe& doomed = game.Make("doomed");
    event.Subscribe(clumsy, [](int) { Fail("spilt"); });
    // This listener changes the event while it is being raised: it removes itself and destroys a
    // listener whose turn is still to come.
    event.Subscribe(once, [&](int amount) {
        once.Add(amount);
        event.Unsubscribe(once);
        game.world.Destroy(doomed.Self());
    });
    event.Subscribe(doomed, [](int) { FAIL(); });
    event.Raise(2);
    // Just the failing listener is left, and it fails again, which makes two lines in the log.
    event.Raise(3);
    EXPECT_EQ(once.Number, 2);
    EXPECT_EQ(game.log.size(), 2);
}

}  // namespace
}  // namespace holdout
