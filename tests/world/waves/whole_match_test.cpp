/*
 * Plays real levels over long stretches of game time, either idle, with Autoplay or with zombies
 * placed at the spawn points. Enter loads a level and makes sure that it has a local hero before
 * anything else reads it. Two matches are compared frame by frame through Snapshot, while
 * EveryLevel repeats its walk for each level number and clears the field after each zombie. The
 * long limits given to StepUntil are upper bounds; it returns as soon as its condition holds.
 */
#include <gtest/gtest.h>

#include "game/state/catalogue.h"
#include "game/state/progress.h"
#include "game/world/items/cocon_scr.h"
#include "game/world/items/turret_scr.h"
#include "tests/support/arena.h"
#include "tools/playtest/autoplay.h"

namespace holdout {
namespace {

void Enter(TestGame& game, std::string_view level) {
    game.Load(level);
    // A failure here ends only Enter, not the test that called it.
    ASSERT_NE(LocalHero(game.GetApp()), nullptr);
}

/// Where everybody stands and how they fare.
std::vector<float> Snapshot(const TestGame& game) {
    std::vector<float> numbers;
    const auto note = [&](const auto& each) {
        numbers.insert(numbers.end(), {each.Position().x, each.Position().z, each.Hp});
    };
    // Heroes come first and then zombies, each in the order the world lists them, so two snapshots
    // are equal only if the numbers and the order of both agree. A missing zombie shows as a
    // difference in length.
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
    // Nothing calls this object again: once built, it plays along while the game is stepped, so it
    // must stay in scope.
    const Autoplay autoplay(game);
    const auto& waves = game.First<ZombieRespawnSystemScr>();
    // Also stops when the match ends, so that a defeat is reported at once and not after the whole
    // limit.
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
        // Starting at wave 11 puts a later and busier part of the match under comparison.
        game->First<ZombieRespawnSystemScr>().CurrentWave = 11;
    }
    const Autoplay first_player(first);
    const Autoplay second_player(second);
    for (int frame = 0; frame < FramesIn(60); ++frame) {
        first.Step();
        second.Step();
        // The numbers must be exactly equal, with no tolerance. ASSERT stops at the first frame
        // that differs, which is where the two matches part.
        ASSERT_EQ(Snapshot(first), Snapshot(second)) << "frame " << frame;
    }
}

// The parameter is the number of the level, which is appended to "Level" for its name.
class EveryLevel : public testing::TestWithParam<int> {};

/// Takes away every zombie, and whatever a bot has left: its dogs and cocoons.
void ClearTheField(TestGame& game) {
    // Gathered first and destroyed afterwards, so that the world's lists do not change while they
    // are being walked.
    std::vector<Object*> left;
    for (ZombiesScr& zombie : game.GetWorld().All<ZombiesScr>()) left.push_back(&zombie.Self());
    for (CoconScr& cocoon : game.GetWorld().All<CoconScr>()) left.push_back(&cocoon.Self());
    for (Object* object : left) game.GetWorld().Destroy(*object);
}

/// Every kind that comes from the spawn points: those of the wave tables, in normal and hard rooms, and the bots.
std::vector<const Object*> SpawnedKinds(const Catalogue& catalogue) {
    std::vector<const Object*> found;
    for (const auto* kinds : {&catalogue.ZombArray, &catalogue.ZombHardArray}) {
        for (const ZombStruct& kind : *kinds) {
            // The normal and the hard list may name the same object, and trying it twice from
            // every point would only cost time.
            if (std::ranges::count(found, kind.ZombObj) == 0) found.push_back(kind.ZombObj);
        }
    }
    for (const Dop bot : {Dop::BotNester, Dop::BotHexer, Dop::BotMender, Dop::BotLeech, Dop::BotHoundmaster})
        found.push_back(catalogue.DopObjects[bot]);
    return found;
}

TEST_P(EveryLevel, LetsZombiesReachTheHeroFromEachSpawnPoint) {
    TestGame game;
    Enter(game, "Level" + std::to_string(GetParam()));
    auto& waves = game.First<ZombieRespawnSystemScr>();
    // An hour of break keeps the waves from sending zombies of their own, and without automatic
    // fire the hero does not shoot the one under test.
    waves.TimeToWave = FramesIn(3600);
    game.Get<Progress>().IsAutoShoot = false;
    // A bot's cocoon would become a spawn point of its own.
    const std::vector<Object*> points(waves.Self().Children().begin(), waves.Self().Children().end());
    for (const Object* point : points) {
        for (const Object* kind : SpawnedKinds(game.Get<Catalogue>())) {
            // Filled up again for every zombie, so that the attacks of earlier ones do not add up
            // to a defeat.
            LocalHero(game.GetApp())->Hp = 10000;
            auto& zombie = game.GetWorld().Instantiate(kind, point->Position()).Require<ZombiesScr>();
            zombie.IsBig = true;  // Or it would be given up as a straggler.
            // Starting an attack is the sign of having arrived. EXPECT lets the remaining kinds
            // and points run after a failure.
            EXPECT_TRUE(game.StepUntil([&] { return zombie.Body().PlaysAttack(); }, 40))
                << zombie.Self().Name() << " from " << point->Name() << " is at " << zombie.Position().x << ", "
                << zombie.Position().z;
            ClearTheField(game);
        }
    }
}

// Range leaves out its end, so this covers Level1 to Level10.
INSTANTIATE_TEST_SUITE_P(Survival, EveryLevel, testing::Range(1, 11));

}  // namespace
}  // namespace holdout
