/*
 * Drives a hero frame by frame with stick input or direct changes of state, then compares
 * position, facing and weapon state with expected numbers. A stick value set through Axis stays in
 * force over later steps, so the stages of a test build on one another and their order matters.
 * The last test feeds positions to a replica instead of input.
 */
#include <gtest/gtest.h>

#include "tests/support/training_ground.h"

namespace holdout {
namespace {

constexpr float kFullSpeed = 22.5F;

// The first two frames are left out of the measurement, and the average is taken over the next
// three. The stick is still pushed to the right on return.
float SpeedEastwards(TrainingGround& game) {
    game.Axis("Horizontal1", 1);
    game.Step(2);
    const float from = game.Hero().Position().x;
    game.Step(3);
    return (game.Hero().Position().x - from) / (3 * kFrameTime);
}

TEST(Walking, HeadsStatesAndOptionsSetTheSpeed) {
    struct Case {
        Outfit outfit;
        // Picks the timer a case starts; nullptr leaves them all alone.
        int HeroStatus::*state;
        int zombies;
        float factor;
    };
    const Case cases[] = {
        {{}, nullptr, 0, 1},
        {{.head = Head::Rabbit}, nullptr, 0, 1.5F},
        {{.head = Head::Bear, .option = &RoomSettings::IsHeroSpeedHalved}, nullptr, 0, 0.4F},
        {{}, &HeroStatus::TimePoison, 0, 0.3F},
        {{.head = Head::Zombie}, &HeroStatus::TimePoison, 0, 1},
        {{}, &HeroStatus::timePirateSpeedUp, 0, 1.2F},
        {{}, &HeroStatus::TimeRun, 2, 0.96F},
        {{.head = Head::Athlete}, &HeroStatus::TimeRun, 2, 1.215F},
    };
    for (const Case& each : cases) {
        TrainingGround game(each.outfit);
        for (int i = 0; i < each.zombies; ++i) game.Dummy({0, 0, i == 0 ? 6 : -6});
        // 600 far outlasts the five frames of the measurement, so the effect cannot run out
        // halfway.
        if (each.state != nullptr) game.Hero().*each.state = 600;
        EXPECT_NEAR(SpeedEastwards(game), kFullSpeed * each.factor, 0.1F) << "case " << &each - cases;
    }
}

TEST(Walking, SlidesAlongTheBorderAndCannotLeave) {
    TrainingGround game;
    game.Hero().Self().SetPosition({80, 0, -60});
    game.Axis("Horizontal1", 0.7F);
    game.Axis("Vertical1", 0.7F);
    // Each axis moves at 0.7 * 22.5 = 15.75 a second, so x meets the border at 88 after about half
    // a second while z goes on from -60 to 3.
    game.StepSeconds(4);
    EXPECT_NEAR(game.Hero().Position().x, 88, 0.5F);
    EXPECT_NEAR(game.Hero().Position().z, -60 + 4 * 0.7F * kFullSpeed, 2);

    game.StepSeconds(10);
    EXPECT_LT(glm::distance(game.Hero().Position(), Vec3(88, 0, 88)), 1);
}

TEST(Walking, AHitKnocksBackForHalfASecond) {
    TrainingGround game;
    // A push of 10 lasting half a second gives the 5 units expected below.
    game.Hero().ZombieHit({10, 0, 0});
    game.StepSeconds(2);
    EXPECT_NEAR(game.Hero().Position().x, 5, 0.3F);
    EXPECT_EQ(game.Hero().TimeRed, -1);
}

TEST(Aiming, TheAimStickTurnsFirstAndThenFiresAndStopsTheHero) {
    TrainingGround game;
    const WeaponScr& pistol = *game.Hero().CurrentWeapon();
    game.Axis("Horizontal2", -0.6F);
    EXPECT_NEAR(SpeedEastwards(game), kFullSpeed, 0.1F);
    EXPECT_NEAR(game.Hero().Self().Forward().x, -1, 0.01F);
    EXPECT_FALSE(pistol.IsShooting);

    game.Axis("Horizontal2", -0.8F);
    // Horizontal1 was already held in the first measurement, so a speed of zero here comes from
    // the firing.
    EXPECT_NEAR(SpeedEastwards(game), 0, 0.1F);
    EXPECT_TRUE(pistol.IsShooting);
}

TEST(Aiming, AutomaticFireNeedsAStandingHeroAndAClearView) {
    TrainingGround game({.aims_automatically = true});
    game.Hero().Self().SetPosition({34, 0, 0});
    ZombiesScr& zombie = game.Dummy({34, 0, 30});
    const WeaponScr& pistol = *game.Hero().CurrentWeapon();
    // Each stage lifts the obstacle before it and brings in another, so a failure points to one
    // condition.
    const auto fires = [&] { return game.StepUntil([&] { return pistol.IsShooting; }, 1); };
    EXPECT_FALSE(fires()) << "behind the crates";

    zombie.Self().SetPosition({-40, 0, 0});
    // Even this slight push counts as walking.
    game.Axis("Vertical1", -0.01F);
    EXPECT_FALSE(fires()) << "while walking";

    game.Axis("Vertical1", 0);
    Object& ghost = game.GetWorld().Create("Ghost");
    ghost.SetTag("Ghosts");
    EXPECT_FALSE(fires()) << "while building";

    game.GetWorld().Destroy(ghost);
    EXPECT_TRUE(game.StepUntil([&] { return zombie.Hp < zombie.MaxHp; }, 2));
}

TEST(ReplicaMotion, GlidesBetweenSnapshotsAndJumpsToFarOnes) {
    TrainingGround game;
    HeroScr& replica = game.Replica(7, {20, 0, -20});
    replica.Accept(replica.Self(), {40, 0, -20});
    game.Step();
    EXPECT_NEAR(replica.Position().x, 40, 0.01F);

    // Twelve frames after the first snapshot the second is accepted. Six units are near enough to
    // glide: after six frames the replica is halfway, at 43. The 20 units before were jumped in
    // one frame.
    game.Step(11);
    replica.Accept(replica.Self(), {46, 0, -20});
    replica.TargetDir = 90;
    game.Step(6);
    EXPECT_NEAR(replica.Position().x, 43, 0.01F);
    EXPECT_NEAR(replica.Self().Forward().x, 1, 0.01F);

    replica.Accept(replica.Self(), {0, 0, -20});  // Too soon after the last.
    game.Step(60);
    EXPECT_NEAR(replica.Position().x, 46, 0.01F);
}

}  // namespace
}  // namespace holdout
