/*
 * Places flat boxes of size 2 in a scene and finds them by point, by a probe of an object's own
 * size and by a swept box.
 */
#include "game/foundation/kit/picking.h"

#include "tests/foundation/small_game.h"

namespace holdout::UniScrs {
namespace {

constexpr const char* kBoard = R"(
Menu:
  children:
    - {name: Post, position: [0, 0, 0], BoxCollider2D: {Size: 2}, object_index_scr: {index: 1}}
    - {name: Diamond, position: [5, 0, 0], rotation: [0, 0, 45], BoxCollider2D: {Size: 2}, object_index_scr: {index: 1}}
    - {name: Floor, position: [5, 0, 0], BoxCollider2D: {Size: 2}}
)";

TEST(Picking, FindsTurnedRectanglesByPointProbeAndSweep) {
    SmallGame game(kBoard);
    World& world = game.app.GetWorld();
    const Object& post = game.Named("Post");
    EXPECT_EQ(GetObjectByPointS(world, {5, 0}), &game.Named("Diamond"));
    // The diamond ends where |x - 5| + |y| = 1.41, and here the sum is 1.8, so only the floor's
    // square corner holds the point.
    EXPECT_EQ(GetObjectByPointS(world, {5.9F, 0.9F}), &game.Named("Floor"));
    EXPECT_EQ(GetObjectByPointS(world, {5, 0}, {}, post), &game.Named("Floor"));
    // The probe reaches 1 further, to 3.7, past the diamond's corner at 5 - 1.41 = 3.59. From 2.5
    // it stops at 3.5.
    EXPECT_EQ(GetObjectByPoint(post, {2.7F, 0}), &game.Named("Diamond"));
    EXPECT_EQ(GetObjectByPoint(post, {2.5F, 0}), nullptr);

    const Hit2D hit = BoxCastNotObject(post, {0, 0}, {2, 2}, 0, {3, 0}, 10);
    EXPECT_EQ(hit.collider, game.Named("Diamond").GetComponent<BoxCollider2D>());
    // The sweep starts over the post, which is passed over. The front at 1 travels to 3.59, which
    // is 2.59, more than the limit of 2 below.
    EXPECT_NEAR(hit.distance, 4 - std::sqrt(2.0), 0.001);
    EXPECT_EQ(BoxCastNotObject(post, {0, 0}, {2, 2}, 0, {1, 0}, 2).collider, nullptr);
}

}  // namespace
}  // namespace holdout::UniScrs
