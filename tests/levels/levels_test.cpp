/*
 * Plays the shipped levels and effects to find broken data. For each level a fresh game is loaded
 * with its own spawning stopped, then the ground is probed for obstacles, zombies are made to walk
 * and paths are requested. The effects are shown one after another in a single game and must draw
 * something and then go.
 */
#include "engine/graphics/stage.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "game/state/effects.h"
#include "game/state/index/layer.h"
#include "game/state/progress.h"
#include "game/world/waves/zombie_respawn_system_scr.h"
#include "game/world/zombies/zombies_scr.h"
#include "tests/support/test_game.h"

namespace holdout {
namespace {

constexpr Vec3 kStart{-3.8F, 0, -17.6F};

class EveryLevel : public ::testing::TestWithParam<int> {
protected:
    EveryLevel() {
        // Shooting is off so that the hero does not kill a zombie before it arrives.
        game_.Get<Progress>().IsAutoShoot = false;
        game_.Load("Level" + std::to_string(GetParam()));
        // Without the level's own waves, the zombies walking are the ones the test spawns.
        game_.First<ZombieRespawnSystemScr>().SetEnabled(false);
    }

    bool IsFree(Vec3 point, float radius) {
        const auto blockers = LayerMask::Of({Layer::Borders, Layer::LowObstacles, Layer::Obstacles});
        // The box is centred 3 up with a half height of 2, so it covers y 1 to 5 and clears ground
        // at 0. Its footprint is a square of twice the radius.
        return game_.Get<Physics>().OverlapBox(point + kUp * 3.0F, {radius, 2, radius}, kNoRotation, blockers).empty();
    }

    Vec3 EndOfPath(Vec3 from, Vec3 to) {
        std::optional<Path> path;
        game_.Get<Navigation>().Request(game_.First<Collider>(), from, to, [&](const Path& found) { path = found; });
        const bool answered = game_.StepUntil([&] { return path.has_value(); });
        // A path with an error, or no answer in time, gives back the start, which a caller sees as
        // a path that ended far from its goal.
        return answered && !path->error ? path->waypoints.back() : from;
    }

    TestGame game_;
};

TEST_P(EveryLevel, HasRoomAtTheStartAndLetsSmallAndHugeZombiesWalkThere) {
    constexpr float kNear = 28;
    EXPECT_TRUE(IsFree(kStart, 8));
    for (const Object* spawn : game_.Find("ZombieRespawnSystem").Children()) {
        SCOPED_TRACE(spawn->SiblingIndex());
        EXPECT_TRUE(IsFree(spawn->Position(), 7));
        for (const std::string_view kind : {"ZombieRunner", "ZombieGiant"}) {
            Object& zombie = game_.Spawn(kind, spawn->Position());
            // Harmless zombies cannot end the game by killing the hero during the walk.
            zombie.Require<ZombiesScr>().Dmg = 0;
            EXPECT_TRUE(game_.StepUntil([&] { return glm::distance(zombie.Position(), kStart) < kNear; }, 25)) << kind;
            // Removed before the next one spawns at the same place, so that they do not block each
            // other.
            game_.GetWorld().Destroy(zombie);
        }
    }
}

/// A hero is thinner than the path finder's walker, and must not find a pocket where no zombie can follow.
TEST_P(EveryLevel, HasNoOpenGroundThatZombiesCannotReach) {
    constexpr float kStep = 12;
    const Bounds floor = game_.GetWorld().WithTag("Terrain").First()->Require<Collider>().WorldBounds();
    // Points lie 12 apart and keep at least that far from the edge of the floor, where the border
    // stands.
    for (float x = floor.Min().x + kStep; x < floor.Max().x - kStep; x += kStep) {
        for (float z = floor.Min().z + kStep; z < floor.Max().z - kStep; z += kStep) {
            const Vec3 point{x, 0, z};
            if (IsFree(point, 3)) {
                // The path may end short of the point, by less than 5, since a walker wider than
                // the probe cannot stand as close to obstacles.
                EXPECT_LT(glm::distance(EndOfPath(kStart, point), point), 5) << x << ", " << z;
            }
        }
    }
}

// The level number becomes part of the test's name, so a failure tells which level it was.
INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 100),
                         ::testing::PrintToStringParamName());

TEST(Effects, EachShowsSomethingAndRemovesItself) {
    TestGame game({.scene = ""});
    for (int index = 0; index < kEffectCount; ++index) {
        const auto effect = static_cast<Effect>(index);
        // The effects from CoinsSpent to TitanSpent, both included, are passed over.
        if (effect >= Effect::CoinsSpent && effect <= Effect::TitanSpent) continue;
        const Handle<Object> shown = game.Get<Effects>().Show(effect, {0, 10, 0});
        game.Step(10);
        // A new stage for each effect, so that solids of the one before cannot count for this one.
        Stage stage;
        stage.Reset(ShippedContent());
        stage.AddWorld(game.GetWorld());
        EXPECT_FALSE(stage.solids.empty()) << index;
        // The handle turns false once its object is destroyed, which is how the removal is seen.
        EXPECT_TRUE(game.StepUntil([&] { return !shown; }, 3)) << index;
    }
}

}  // namespace
}  // namespace holdout
