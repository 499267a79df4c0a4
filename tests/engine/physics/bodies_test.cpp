/*
 * Drives rigid bodies through a Yard frame by frame and compares where they end with figures
 * worked out by hand at 60 frames a second. Walkers are given a velocity through Walk, other
 * bodies by forces or by setting their position, and each Run lets the solver answer. A Witness on
 * an object records whom it bumps and parts from and counts the frames it stays in touch. The
 * ragdoll tests share one corpse of jointed bones.
 */
#include <functional>

#include "tests/engine/physics/yard.h"

namespace holdout {
namespace {

using testing::ElementsAre;

TEST(Walkers, KeepTheirSpeedOnTheGroundAndStopWhenLeftAlone) {
    Yard yard;
    yard.Put("Ground");
    Object& walker = yard.Put("Walker", {-150, 0, 120});
    yard.Walk(walker, {22.5F, 0, 0}, 600);
    // 600 frames are 10 seconds, and -150 + 22.5 * 10 = 75, so the ground may not slow the walker.
    EXPECT_THAT(walker.Position(), IsNear(Vec3(75, 0, 120), 0.05F));

    yard.Run(60);
    const Vec3 stop = walker.Position();
    yard.Run(60);
    EXPECT_THAT(walker.Position(), IsNear(stop, 0.002F));
    EXPECT_THAT(walker.Require<Witness>().seen, ElementsAre("bump Ground"));
    // One for each of the 600 + 60 + 60 frames. With the single bump above, this shows that
    // contact was never lost.
    EXPECT_EQ(walker.Require<Witness>().stays, 720);
}

TEST(Walkers, SlideAlongAWallOfManyPiecesWithoutCatching) {
    Yard yard;
    yard.Put("Ground");
    for (int piece = 0; piece < 8; ++piece) yard.Put("Wall", Vec3(piece * 10, 0, 0));
    Object& walker = yard.Put("Walker", {0, 0, -2.5F});
    for (int frame = 0; frame < 240; ++frame) {
        // Taken from the present position, so each frame is judged by itself and a catch at a seam
        // shows in the frame where it happens.
        const float next_x = walker.Position().x + 16 * kFrameTime;
        yard.Walk(walker, {16, 0, 16}, 1);
        ASSERT_THAT(walker.Position(), IsNear(Vec3(next_x, 0, -2.5F), 0.08F)) << "in frame " << frame;
    }
    // 240 frames at 16 a second make 64; small losses may add up to one percent.
    EXPECT_NEAR(walker.Position().x, 64, 0.64F);
    EXPECT_EQ(walker.Rotation(), kNoRotation);
}

TEST(Walkers, ThatAppearInOnePlaceSpreadOutOnTheGround) {
    Yard yard;
    yard.Put("Ground");
    std::vector<Object*> crowd;
    for (int i = 0; i < 6; ++i) crowd.push_back(&yard.Put("Walker"));
    yard.Run(120);
    for (const Object* one : crowd) {
        EXPECT_NEAR(one->Position().y, 0, 0.05F);
        EXPECT_LT(glm::length(one->Position()), 25);
        for (const Object* other : crowd) {
            // Two walkers standing side by side are 4 apart, so this allows them to overlap by
            // 0.1.
            EXPECT_TRUE(one == other || glm::distance(one->Position(), other->Position()) > 3.9F);
        }
    }
}

TEST(Bodies, TakeEachKindOfForceOnceAndOnTopOfAVelocitySetLater) {
    // The speed that a push of 60 gives a mass of 2. Force and Acceleration act for one frame, a
    // sixtieth of a second: 60 / 2 / 60 = 0.5 and 60 / 60 = 1. An Impulse is divided by the mass
    // alone, and a VelocityChange by nothing.
    const std::vector<std::pair<ForceMode, float>> cases{{ForceMode::Force, 0.5F},
                                                         {ForceMode::Acceleration, 1},
                                                         {ForceMode::Impulse, 30},
                                                         {ForceMode::VelocityChange, 60}};
    Yard yard;
    for (const auto& [mode, gain] : cases) {
        auto& body = yard.Put("Bullet").Require<Rigidbody>();
        body.Mass = 2;
        body.AddForce({60, 0, 0}, mode);
        // Set after the push, this must not wipe it out; the two add up when the frame runs.
        body.SetVelocity({0, 0, 6});
        yard.Run(10);
        // Ten frames are a sixth of a second, hence gain / 6 along x and 6 / 6 = 1 along z.
        EXPECT_THAT(body.Position(), IsNear(Vec3(gain / 6, 0, 1), 0.001F));
    }
}

TEST(Bodies, HangAndBlockWhileKinematicAndFallOnceTheyAreNot) {
    Yard yard;
    yard.Put("Ground");
    Object& replica = yard.Put("Walker");
    auto& body = replica.Require<Rigidbody>();
    // Lets the replica touch the ground once while it is still an ordinary body, which gives the
    // first bump in the list below.
    yard.Run(1);
    body.IsKinematic = true;
    replica.SetPosition({10, 1, 0});
    Object& walker = yard.Put("Walker");
    yard.Walk(walker, {20, 0, 0}, 25);
    EXPECT_EQ(replica.Position(), Vec3(10, 1, 0));
    // Unhindered, 25 frames at 20 would reach 8.3. The walker stops at 6, as it must stay 4 from
    // the replica at 10.
    EXPECT_THAT(walker.Position(), IsNear(Vec3(6, 0, 0), 0.1F));

    replica.SetPosition({50, 20, 0});
    body.IsKinematic = false;
    yard.Run(120);
    EXPECT_THAT(replica.Position(), IsNear(Vec3(50, 0, 0), 0.05F));
    // The lift to height 1 parts it from the ground, the walker runs into it, the move to x 50
    // parts those two, and the fall ends in a second bump.
    EXPECT_THAT(replica.Require<Witness>().seen,
                ElementsAre("bump Ground", "part Ground", "bump Walker", "part Walker", "bump Ground"));
}

TEST(Bodies, GetTheirCollidersBackWhenTheyAreEnabledAgain) {
    Yard yard;
    yard.Put("Ground");
    Object& walker = yard.Put("Walker", {0, 5, 0});
    walker.Require<Rigidbody>().SetEnabled(false);
    yard.Run(1);
    walker.Require<Rigidbody>().SetEnabled(true);
    yard.Run(120);
    // A body that came back without its collider would fall through the ground instead of coming
    // to rest on it.
    EXPECT_THAT(walker.Position(), IsNear(Vec3(0), 0.05F));
}

TEST(Bodies, MovedByHandAreKeptOutOfWallsAndDoNotDriftOff) {
    Yard yard(R"(
Pet:
  layer: Pets
  Rigidbody: {UseGravity: false, Upright: true, KeepsHeight: true}
  SphereCollider: {Center: [0, 1.5, 0], Radius: 1.5}
  Witness:
)");
    yard.Put("Wall");
    Object& pet = yard.Put("Pet", {0, 0, -5});
    for (int frame = 0; frame < 60; ++frame) {
        // Starts from where the solver left the pet, so each frame pushes it 0.6 into the wall
        // again.
        pet.SetPosition(pet.Position() + kForward * 0.6F);
        yard.Run(1);
    }
    // The wall is 3 away and is reached in about 5 frames, which leaves some 55 of the 60 in
    // touch.
    EXPECT_GT(pet.Require<Witness>().stays, 50);
    // With no gravity to hold it, the pet would drift away here if being pushed out of the wall
    // had left it any speed.
    yard.Run(300);
    EXPECT_THAT(pet.Position(), IsNear(Vec3(0, 0, -2), 0.05F));
}

// A Bone's box hangs below its origin, so the origin is the joint it swings from. Arm names no
// body and is jointed to its parent Chest; Leg is not a child of Chest and has to name it.
constexpr const char* kCorpse = R"(
Bone: {layer: Ragdolls, Rigidbody: {}, BoxCollider: {Center: [0, -1.5, 0], Size: [1.2, 3, 1.2]}}
Corpse:
  children:
    - name: Chest
      base: Bone
      position: [0, 3, 0]
      BoxCollider: {Center: [0, 1.5, 0], Size: [3, 3, 2]}
      SphereCollider: {Center: [0, 4, 0], Radius: 1.5}
      children: [{name: Arm, base: Bone, position: [2, 2.5, 0], RagdollJoint: {}}]
    - {name: Leg, base: Bone, position: [1, 3, 0], RagdollJoint: {ConnectedBody: Chest, Swing: 40}}
)";

TEST(Ragdolls, FallOverInOnePieceAndComeToRest) {
    Yard yard(kCorpse);
    yard.Put("Ground");
    Object& corpse = yard.Put("Corpse", {20, 0, 0}, 70);
    Object& chest = *corpse.FindChild("Chest");
    Object& leg = *corpse.FindChild("Leg");
    chest.Require<Rigidbody>().AddForce({0, 0, -10}, ForceMode::Impulse);
    yard.Run(240);

    // This point is the middle of the head, whose radius is 1.5, so at that height the head lies
    // on the ground.
    EXPECT_THAT(chest.TransformPoint({0, 4, 0}).y, testing::FloatNear(1.5F, 0.2F));
    // Leg began at 1 3 0 and Chest at 0 3 0, so the joint holds if the difference is still 1 0 0.
    EXPECT_THAT(chest.InverseTransformPoint(leg.Position()), IsNear(Vec3(1, 0, 0), 0.2F));
    EXPECT_THAT(chest.Child(0).LocalPosition(), IsNear(Vec3(2, 2.5F, 0), 0.2F));
    // The joint's Swing of 40, with 5 to spare.
    EXPECT_LT(AngleBetween(chest.Up(), leg.Up()), 45);
    EXPECT_LT(glm::length(chest.Require<Rigidbody>().Velocity()), 0.3F);

    // At rest it lies quite still, without the solver's tremble.
    const Vec3 chest_at_rest = chest.Position();
    const Quat leg_at_rest = leg.Rotation();
    yard.Run(30);
    // Exact equality, since a body at rest must not be moved at all.
    EXPECT_EQ(chest.Position(), chest_at_rest);
    EXPECT_EQ(leg.Rotation(), leg_at_rest);
}

// Each case lets a corpse settle, disturbs it in one way and looks at the chest a second later. A
// corpse that stayed at rest would fail each of them.
TEST(Ragdolls, ThatLieStillStirWhenPushedMovedOrLeftWithoutGround) {
    struct Stir {
        const char* what;
        std::function<void(Yard&, Object& ground, Object& corpse)> act;
        std::function<bool(Vec3 rest, Vec3 now)> stirred;
    };
    // The ground goes down by 6 or vanishes, so a corpse that follows sinks by more than 4.
    const auto dropped = [](Vec3 rest, Vec3 now) { return now.y < rest.y - 4; };
    const std::vector<Stir> stirs = {
        {"pushed",
         [](Yard&, Object&, Object& corpse) {
             corpse.FindChild("Chest")->Require<Rigidbody>().AddForce({5, 0, 0}, ForceMode::Impulse);
         },
         [](Vec3 rest, Vec3 now) { return now.x > rest.x + 1; }},
        {"lifted", [](Yard&, Object&, Object& corpse) { corpse.SetPosition(corpse.Position() + Vec3(0, 10, 0)); },
         [](Vec3 rest, Vec3 now) { return std::abs(now.y - rest.y) < 1; }},
        {"ground lowered",
         [](Yard&, Object& ground, Object&) {
             ground.SetPosition({0, -6, 0});
         },
         dropped},
        {"ground gone", [](Yard& yard, Object& ground, Object&) { yard.app.GetWorld().Destroy(ground); }, dropped},
    };
    for (const Stir& stir : stirs) {
        SCOPED_TRACE(stir.what);
        // A new yard for each case, so that no disturbance carries over to the next.
        Yard yard(kCorpse);
        Object& ground = yard.Put("Ground");
        Object& corpse = yard.Put("Corpse", {20, 0, 0}, 70);
        Object& chest = *corpse.FindChild("Chest");
        yard.Run(240);
        const Vec3 rest = chest.Position();
        stir.act(yard, ground, corpse);
        yard.Run(60);
        EXPECT_TRUE(stir.stirred(rest, chest.Position())) << chest.Position().x << " " << chest.Position().y;
    }
}

TEST(Ragdolls, CanLoseAnyPartWhileTheyFall) {
    Yard yard(kCorpse);
    Object& corpse = yard.Put("Corpse");
    Object& chest = *corpse.FindChild("Chest");
    yard.Run(5);
    // Takes away the body that both joints hold on to, while the chest's object and its colliders'
    // owner stay in the world.
    yard.app.GetWorld().Destroy(chest.Require<Rigidbody>());
    const Vec3 chest_position = chest.Position();
    yard.Run(60);
    // With no body the chest hangs where it was, while the leg falls on without it; there is no
    // ground in this yard to stop it.
    EXPECT_EQ(chest.Position(), chest_position);
    EXPECT_LT(corpse.FindChild("Leg")->Position().y, -20);
}

}  // namespace
}  // namespace holdout
