// The scripted player on the shipped numbers. holdout-balance plays the matches that are too long for here.

#include "game/state/match.h"
#include "game/world/farm/sheep_scr.h"
#include "game/world/waves/zombie_respawn_system_scr.h"
#include "tests/support/test_game.h"
#include "tools/playtest/autoplay.h"
#include "tools/playtest/trial.h"

namespace holdout {
namespace {

constexpr float kMinute = 60;
constexpr int kEnd = std::numeric_limits<int>::max();

enum class Breaks { Whole, Short };

/// Plays until that wave is next or the match is over. Nothing may be lost, and no zombie stuck.
void PlayUntilWave(TestGame& game, int wave, Breaks breaks) {
    constexpr float kShortBreak = FramesIn(10);
    const Autoplay autoplay(game);
    auto& waves = game.First<ZombieRespawnSystemScr>();
    StuckWatch watch;
    const auto is_over = [&] {
        watch.Look(game.GetWorld());
        if (breaks == Breaks::Short) waves.TimeToWave = std::min(waves.TimeToWave, kShortBreak);
        return waves.CurrentWave >= wave || game.Get<Match>().HasEnded();
    };
    EXPECT_TRUE(game.StepUntil(is_over, 60 * kMinute));
    EXPECT_FALSE(game.Get<Match>().IsDefeat) << "in wave " << waves.CurrentWave;
    EXPECT_THAT(watch.Stuck(), testing::IsEmpty());
}

class Opening : public testing::TestWithParam<int> {};

TEST_P(Opening, IsHeldWithAFreshProfile) {
    TestGame game;
    game.Load("Level" + std::to_string(GetParam()));
    PlayUntilWave(game, 4, Breaks::Short);
}

INSTANTIATE_TEST_SUITE_P(Levels, Opening, testing::Range(1, 11), testing::PrintToStringParamName());

class EasiestLevel : public testing::Test {
protected:
    EasiestLevel() {
        UpgradeFully(game_.GetApp());
        game_.Load("Level4");
    }

    TestGame game_;
};

TEST_F(EasiestLevel, ARichCampBeatsTheLastWave) {
    auto& waves = game_.First<ZombieRespawnSystemScr>();
    waves.CurrentWave = 20;
    waves.TimeToWave = FramesIn(2 * kMinute);
    std::ranges::fill(game_.Get<Match>().Money.amounts, 4000);
    PlayUntilWave(game_, kEnd, Breaks::Whole);
    EXPECT_TRUE(game_.Has("VictoryWindObj"));
}

// Forty minutes of play take too long under the sanitizers.
#ifndef __SANITIZE_ADDRESS__
TEST_F(EasiestLevel, IsWonFromNothingAndItsFactoriesClimbToGems) {
    PlayUntilWave(game_, kEnd, Breaks::Whole);
    EXPECT_TRUE(game_.Has("VictoryWindObj"));
    EXPECT_GT(game_.Get<Match>().Money[Resource::Gems], 100);
}
#endif

TEST(Farm, TenMinutesBringFourCropsAndASheep) {
    TestGame game;
    game.Tap("FarmBt");
    const Autoplay autoplay(game);
    EXPECT_TRUE(game.StepUntil([&] { return game.Has("PlotCabbage(Clone)"); }, 10 * kMinute));
    EXPECT_EQ(game.Count<SheepScr>(), 1);
}

}  // namespace
}  // namespace holdout
