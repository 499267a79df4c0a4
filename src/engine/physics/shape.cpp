/*
 * Measures the distance between two rounded boxes and sweeps one of them toward the other. Both
 * work on the cores and subtract the radii afterwards, so spheres, capsules and boxes share one
 * path. The way between cores is a simple clamp when either core is a point, and Bullet's GJK
 * solver finds it otherwise.
 */
#include "engine/physics/shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/bullet_math.h"

namespace holdout {
namespace {

constexpr float kTouchingDistance = 0.001F;
constexpr int kMaxSweepSteps = 32;

bool IsRound(const Shape& shape) { return shape.core == Vec3{0}; }

Vec3 FromCoreToPoint(const Shape& shape, Vec3 point) {
    const Vec3 local = Inverse(shape.rotation) * (point - shape.center);
    return shape.rotation * (local - glm::clamp(local, -shape.core, shape.core));
}

/// The shortest way from one core to the other; zero when they overlap.
Vec3 BetweenCores(const Shape& from, const Shape& to) {
    if (IsRound(to)) return FromCoreToPoint(from, to.center);
    if (IsRound(from)) return -FromCoreToPoint(to, from.center);

    btBoxShape from_core(ToBullet(from.core));
    btBoxShape to_core(ToBullet(to.core));
    from_core.setMargin(0);
    to_core.setMargin(0);
    btGjkEpaSolver2::sResults nearest;
    const bool apart =
        btGjkEpaSolver2::Distance(&from_core, FrameOf(from), &to_core, FrameOf(to), ToBullet(kRight), nearest);
    return apart ? FromBullet(nearest.witnesses[1] - nearest.witnesses[0]) : Vec3{0};
}

}  // namespace

Bounds Shape::GetBounds() const {
    // The absolute value of each matrix entry gives the half extents of the upright box around the
    // turned core; the radius then adds the same on every side.
    const btMatrix3x3 axes = btMatrix3x3(ToBullet(rotation)).absolute();
    return {center, (FromBullet(axes * ToBullet(core)) + radius) * 2.0F};
}

bool Shape::HasSizeOf(const Shape& other) const {
    return glm::length(core - other.core) + std::abs(radius - other.radius) < kTouchingDistance;
}

float Distance(const Shape& a, const Shape& b) { return glm::length(BetweenCores(a, b)) - a.radius - b.radius; }

// Each step goes as far as the plane that separates the two allows, which can never be too far.
std::optional<Impact> Sweep(Shape moving, Vec3 motion, const Shape& still) {
    const Vec3 start = moving.center;
    Impact impact;
    for (int step = 0; step < kMaxSweepSteps; ++step) {
        const Vec3 between = BetweenCores(still, moving);
        const float length = glm::length(between);
        const float gap = length - moving.radius - still.radius;
        // Cores that touch give no direction, so the normal of the step before stays, or zero if
        // there was none.
        if (length > kTouchingDistance) impact.normal = between / length;
        if (gap <= kTouchingDistance) return impact;

        const float approach = -glm::dot(motion, impact.normal);
        // Also ends a sweep that moves away or sideways, so the division below is by a positive
        // number. Two spheres of radius 0.5 whose centers are 5 apart have a gap of 4: a head-on
        // motion of 10 sets the fraction to 0.4, where the next step finds them touching.
        if (approach * (1 - impact.fraction) < gap) break;
        impact.fraction += gap / approach;
        moving.center = start + motion * impact.fraction;
    }
    return std::nullopt;
}

}  // namespace holdout
