#include <gtest/gtest.h>

#include "game/state/catalogue.h"
#include "game/state/progress.h"
#include "game/world/items/turret_scr.h"
#include "tests/support/arena.h"
#include "tools/playtest/autoplay.h"

namespace holdout {
namespace {

void Enter(TestGame& game, std::string_view level) {
    game.Load(level);
    ASSERT_NE(LocalHero(game.GetApp()), nullptr);
}

/// Where everybody stands and how they fare.
std::vector<float> Snapshot(const TestGame& game) {
    std::vector<float> numbers;
    const auto note = [&](const auto& each) {
        numbers.insert(numbers.end(), {each.Position().x, each.Position().z, each.Hp});
    };
    for (const HeroScr& hero : game.GetWorld().All<HeroScr>()) note(hero);
    for (const ZombiesScr& zombie : game.GetWorld().All<ZombiesScr>()) note(zombie);
    return numbers;
}

TEST(WholeMatch, AHeroWhoDoesNothingLoses) {
    TestGame game;
    Enter(game, "Level1");
    EXPECT_TRUE(game.StepUntil([&] { return game.Has("DefeatWindObj"); }, 900));
}

TEST(WholeMatch, AutoplayArmsItselfAndHoldsTheFirstWaves) {
    TestGame game;
    Enter(game, "Level1");
    const Autoplay autoplay(game);
    const auto& waves = game.First<ZombieRespawnSystemScr>();
    EXPECT_TRUE(game.StepUntil([&] { return waves.CurrentWave > 6 || game.Get<Match>().HasEnded(); }, 900));
    EXPECT_FALSE(game.Get<Match>().IsDefeat) << "in wave " << waves.CurrentWave;
    EXPECT_GT(game.Count<TurretScr>(), 0);
    EXPECT_NE(LocalHero(game.GetApp())->WeaponIndex, 0);
}

TEST(WholeMatch, TheSameSeedGivesTheSameMatch) {
    TestGame first;
    TestGame second;
    for (TestGame* game : {&first, &second}) {
        Enter(*game, "Level1");
        game->First<ZombieRespawnSystemScr>().CurrentWave = 11;
    }
    const Autoplay first_player(first);
    const Autoplay second_player(second);
    for (int frame = 0; frame < FramesIn(60); ++frame) {
        first.Step();
        second.Step();
        ASSERT_EQ(Snapshot(first), Snapshot(second)) << "frame " << frame;
    }
}

class EveryLevel : public testing::TestWithParam<int> {};

// The slimmest and the widest walker stand for all the kinds between them.
TEST_P(EveryLevel, LetsZombiesReachTheHeroFromEachSpawnPoint) {
    TestGame game;
    Enter(game, "Level" + std::to_string(GetParam()));
    auto& waves = game.First<ZombieRespawnSystemScr>();
    waves.TimeToWave = FramesIn(3600);
    game.Get<Progress>().IsAutoShoot = false;
    for (const Object* point : waves.Self().Children()) {
        for (const Dop kind : {Dop::Dog, Dop::HardGiant}) {
            LocalHero(game.GetApp())->Hp = 100;
            auto& zombie = game.GetWorld()
                               .Instantiate(game.Get<Catalogue>().DopObjects[kind], point->Position())
                               .Require<ZombiesScr>();
            zombie.IsBig = true;  // Or it would be given up as a straggler.
            EXPECT_TRUE(game.StepUntil([&] { return zombie.Body().PlaysAttack(); }, 40))
                << zombie.Self().Name() << " from " << point->Name() << " is at " << zombie.Position().x << ", "
                << zombie.Position().z;
            game.GetWorld().Destroy(zombie.Self());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Survival, EveryLevel, testing::Range(1, 11));

}  // namespace
}  // namespace holdout
