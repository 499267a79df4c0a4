/*
 * Asks the physics world and the flat 2D picking about shapes at known places, with expected
 * answers worked out from the template sizes. The cases sit just inside and just outside an edge,
 * so a query that used bounds, half sizes or unscaled directions wrongly would give another
 * answer. The 3D queries go through Physics, while the 2D ones take the World itself.
 */
#include "engine/physics/picking_2d.h"
#include "tests/engine/physics/yard.h"

namespace holdout {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Rays, HitTheNearestColliderOfTheirLayersThatTheyDoNotStartIn) {
    Yard yard;
    yard.Put("Crate");
    Object& wall = yard.Put("Wall", {0, 0, 30});
    Object& target = yard.Put("Target", {0, 0, 10});
    auto& physics = yard.app.Get<Physics>();
    // The eye is inside the crate, which spans y 0 to 8, so the crate must be missing from the
    // hits.
    const Vec3 eye{0, 5, 0};

    // The direction has length 3, yet distances come back in world units: the target's near side
    // is at 10 - 1 = 9, the wall's at 30 - 0.5 = 29.5.
    const std::vector<RayHit> hits = physics.RaycastAll(eye, kForward * 3.0F);
    ASSERT_EQ(hits.size(), 2U);
    EXPECT_EQ(&hits[0].collider->Self(), &target);
    EXPECT_NEAR(hits[0].distance, 9, 0.01F);
    EXPECT_THAT(hits[1].point, IsNear(Vec3(0, 5, 29.5F), 0.01F));
    EXPECT_THAT(hits[1].normal, IsNear(-kForward, 0.01F));

    const LayerMask walls = LayerMask::Of({wall.Layer()});
    EXPECT_TRUE(physics.Raycast(eye, kForward, 29.6F, walls));
    EXPECT_FALSE(physics.Raycast(eye, kForward, 29.4F, walls));
    EXPECT_FALSE(physics.Raycast(eye, Vec3{0}));
    // A step is run before the moved wall is asked for. Its destruction below must show without
    // one.
    wall.SetPosition({0, 0, -30});
    yard.Run(1);
    EXPECT_TRUE(physics.Raycast(eye, -kForward, 30, walls));
    yard.app.GetWorld().Destroy(wall);
    EXPECT_FALSE(physics.Raycast(eye, -kForward, 30, walls));
}

TEST(Overlaps, GoByShapesAndNotByBounds) {
    Yard yard;
    Collider* wall = yard.Put("Wall", Vec3{0}, 45).GetComponent<Collider>();
    auto& physics = yard.app.Get<Physics>();
    EXPECT_THAT(physics.OverlapSphere({3, 5, -3}, 1), ElementsAre(wall));
    // The point is 4.24 from the middle plane of the turned wall, out of reach for a sphere of
    // radius 1, though inside the wall's bounds, which reach about 3.9 on x and z.
    EXPECT_THAT(physics.OverlapSphere({3, 5, 3}, 1), IsEmpty());
    // The sizes are half extents. Turned across the wall, the box reaches 5 towards a face 3.74
    // away; turned along it, below, it reaches 1.
    EXPECT_THAT(physics.OverlapBox({3, 5, 3}, {5, 1, 1}, Euler(0, -45, 0)), ElementsAre(wall));
    EXPECT_THAT(physics.OverlapBox({3, 5, 3}, {5, 1, 1}, Euler(0, 45, 0)), IsEmpty());
}

TEST(Colliders, HaveBoundsInATemplate) {
    Yard yard(
        "Log: {scale: 30, rotation: [0, 90, 0], CapsuleCollider: {Center: [0, .1, 0], Radius: .1, Height: .5, Axis: "
        "Z}}");
    // The template is asked directly, without an instance. Scale 30 makes the height 15, the
    // diameter 6 and the centre's height 3, and the turn by 90 degrees lays the Z axis along X.
    const Bounds bounds = yard.content.FindTemplate("Log")->Require<Collider>().WorldBounds();
    EXPECT_THAT(bounds.center, IsNear(Vec3(0, 3, 0), 0.001F));
    EXPECT_THAT(bounds.size, IsNear(Vec3(15, 6, 6), 0.001F));
}

TEST(Picking, FindsFlatBoxesAtAnyDepth) {
    Yard yard("Card: {BoxCollider2D: {Offset: [1, 0], Size: [4, 2]}}");
    auto* far = yard.Put("Card", {20, 0, 500}).GetComponent<BoxCollider2D>();
    auto* near = yard.Put("Card", {10, 0, 0}).GetComponent<BoxCollider2D>();
    // The turn carries the offset along: this card now covers x 9 to 11 and y -1 to 3. Unturned it
    // would have covered (12, 0).
    near->Self().SetRotation(Euler(0, 0, 90));
    World& world = yard.app.GetWorld();
    EXPECT_THAT(OverlapPoint2D(world, {22.9F, 0}), ElementsAre(far));
    EXPECT_THAT(OverlapPoint2D(world, {10, 2.9F}), ElementsAre(near));
    EXPECT_THAT(OverlapPoint2D(world, {12, 0}), IsEmpty());

    const std::vector<Hit2D> hits = BoxCast2D(world, {0, 0}, {2, 2}, 0, {1, 0}, 100);
    ASSERT_EQ(hits.size(), 2U);
    EXPECT_EQ(hits[0].collider, near);
    // The cast box is 2 wide in full, so its front starts at x = 1 and meets the near card's edge
    // at 9.
    EXPECT_NEAR(hits[0].distance, 8, 0.01F);
}

}  // namespace
}  // namespace holdout
