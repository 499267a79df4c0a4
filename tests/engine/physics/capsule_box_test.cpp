#include "engine/physics/capsule_box.h"

#include <btBulletDynamicsCommon.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <optional>

namespace holdout {
namespace {

struct Pose {
    const char* name;
    btVector3 capsule_at;
    btQuaternion capsule_turn;
    btQuaternion box_turn = btQuaternion::getIdentity();
    /// Whether only one point of the capsule comes nearest, so that the contact's point is fixed too.
    bool one_point = true;
};

struct Seen {
    btVector3 normal;  ///< On the second object, toward the first.
    btVector3 point;   ///< On the second object.
    btScalar distance;
};

/// Collides two objects as the game's solver would, with the dispatcher given, and reads the contact it keeps.
std::optional<Seen> Collide(btCollisionDispatcher& dispatcher, btCollisionObject& first, btCollisionObject& second) {
    const btCollisionObjectWrapper a(nullptr, first.getCollisionShape(), &first, first.getWorldTransform(), -1, -1);
    const btCollisionObjectWrapper b(nullptr, second.getCollisionShape(), &second, second.getWorldTransform(), -1, -1);
    btCollisionAlgorithm* algorithm = dispatcher.findAlgorithm(&a, &b, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    btManifoldResult result(&a, &b);
    algorithm->processCollision(&a, &b, btDispatcherInfo(), &result);
    std::optional<Seen> seen;
    if (const btPersistentManifold* manifold = result.getPersistentManifold(); manifold->getNumContacts() > 0) {
        const btManifoldPoint& point = manifold->getContactPoint(0);
        EXPECT_EQ(manifold->getBody0(), &first);
        seen = Seen{point.m_normalWorldOnB, point.m_positionWorldOnB, point.getDistance()};
    }
    algorithm->~btCollisionAlgorithm();
    dispatcher.freeCollisionAlgorithm(algorithm);
    return seen;
}

class CapsuleBox : public testing::TestWithParam<Pose> {
protected:
    CapsuleBox() {
        CapsuleBoxAlgorithm::Register(direct_, capsule_first_, box_first_);
        capsule_.setCollisionShape(&capsule_shape_);
        box_.setCollisionShape(&box_shape_);
        const Pose& pose = GetParam();
        capsule_.setWorldTransform(btTransform(pose.capsule_turn, pose.capsule_at));
        box_.setWorldTransform(btTransform(pose.box_turn, {0, 3.5F, 0}));
    }

    // A zombie's capsule and a barricade.
    btCapsuleShape capsule_shape_{1.7F, 4.6F};
    btBoxShape box_shape_{{2.5F, 3.5F, 2.5F}};
    btCollisionObject capsule_;
    btCollisionObject box_;
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher general_{&configuration_};
    btCollisionDispatcher direct_{&configuration_};
    CapsuleBoxAlgorithm::CreateFunc capsule_first_;
    CapsuleBoxAlgorithm::CreateFunc box_first_;
};

void ExpectSame(const std::optional<Seen>& general, const std::optional<Seen>& direct, bool one_point) {
    ASSERT_EQ(general.has_value(), direct.has_value());
    if (!general) return;
    EXPECT_GT(general->normal.dot(direct->normal), 0.999F)
        << fmt::format("normal ({}, {}, {}) against ({}, {}, {})", direct->normal.x(), direct->normal.y(),
                       direct->normal.z(), general->normal.x(), general->normal.y(), general->normal.z());
    EXPECT_NEAR(direct->distance, general->distance, 0.01F);
    // Where a stretch of the capsule is nearest, any point of it will do, but it lies on the same plane.
    EXPECT_NEAR(direct->normal.dot(direct->point), general->normal.dot(general->point), 0.01F);
    if (one_point) {
        EXPECT_LT(direct->point.distance(general->point), 0.02F);
    }
}

TEST_P(CapsuleBox, MeetAsTheGeneralSearchFindsInEitherOrder) {
    const std::optional<Seen> direct = Collide(direct_, capsule_, box_);
    ExpectSame(Collide(general_, capsule_, box_), direct, GetParam().one_point);
    ExpectSame(Collide(general_, box_, capsule_), Collide(direct_, box_, capsule_), GetParam().one_point);
    // Whichever of the nearest points it takes, the solver pushes the box there, so it lies on the box.
    if (!direct) return;
    const btVector3 on_box = box_.getWorldTransform().invXform(direct->point).absolute();
    const btVector3 limit = box_shape_.getHalfExtentsWithMargin() + btVector3(0.01F, 0.01F, 0.01F);
    EXPECT_TRUE(on_box.x() < limit.x() && on_box.y() < limit.y() && on_box.z() < limit.z())
        << fmt::format("({}, {}, {}) on the box", on_box.x(), on_box.y(), on_box.z());
}

const btQuaternion kUpright = btQuaternion::getIdentity();
const btQuaternion kTilted(btVector3(1, 0, 2).normalized(), 0.5F);
const btQuaternion kLying(btVector3(0, 0, 1), SIMD_HALF_PI);

INSTANTIATE_TEST_SUITE_P(
    Poses, CapsuleBox,
    testing::Values(Pose{"StandingOnTop", {1, 7 + 4 - 0.02F, 0.5F}, kUpright},
                    Pose{"PressingOnASide", {2.5F + 1.7F - 0.1F, 4, 1}, kUpright, kUpright, false},
                    Pose{"JustApart", {2.5F + 1.7F + 0.01F, 4, 1}, kUpright, kUpright, false},
                    Pose{"FarApart", {9, 4, 0}, kUpright}, Pose{"OverAnEdge", {3.72F, 8.22F, 0.3F}, kTilted},
                    Pose{"OverACorner", {3.44F, 7.94F, -3.44F}, kTilted},
                    Pose{"AtATurnedBox", {3.8F, 4, 0.7F}, kTilted, btQuaternion(btVector3(0, 1, 0), 0.5F)},
                    Pose{"LyingAcrossTheTop", {0.5F, 7 + 1.65F, 1}, kLying, kUpright, false},
                    Pose{"DeepInASide", {2.2F, 5, 0.5F}, kUpright, kUpright, false},
                    Pose{"DeepAndTilted", {1.6F, 8, -0.9F}, kTilted},
                    Pose{"InsideNearAFace", {0.3F, 4.6F, 1.9F}, kUpright, kUpright, false},
                    // Flat on the front, and out through the top long before it passes the box's middle.
                    Pose{"DeepAlongAFaceAndOutOfTheTop",
                         {0.117F, 7.525F, 2.4F},
                         btQuaternion(btVector3(0, 0, 1), 1.25F),
                         kUpright,
                         false}),
    [](const testing::TestParamInfo<Pose>& info) { return info.param.name; });

}  // namespace
}  // namespace holdout
