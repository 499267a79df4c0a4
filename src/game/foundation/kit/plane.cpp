/*
 * Converts between vectors and angles, compares angles across the wrap at a full turn, and builds
 * the field of view tests and per-frame movement on that. Directions come from atan2 in degrees,
 * and From180To360 moves the negative ones up by a turn. The window test works in whole degrees,
 * the rest in floats.
 */
#include "game/foundation/kit/plane.h"

#include <utility>

#include "engine/core/clock.h"

namespace holdout::UniScrs {
namespace {

constexpr int kFullTurn = 360;
constexpr int kHalfTurn = 180;

// Both window edges and the exact distance count as seen. Squared distances are compared, which
// spares a square root.
bool Sees(Vec2 viewer, float facing, Vec2 point, float field_angle, float field_distance) {
    return IsAngleInDelta(facing, field_angle, AngleBetween2(viewer, point)) &&
           SqrtDistance2(viewer, point) <= field_distance * field_distance;
}

}  // namespace

Vec2 RotatePointAroundPivot(Vec2 point, Vec2 pivot, Quat angles) {
    // Only the offset from the pivot is turned: (3, 1) about (1, 1) by 90 degrees gives (1, 3).
    return pivot + V3ToV2(angles * V2ToV3(point - pivot));
}

// A y of negative zero is replaced by plain zero, because atan2 would otherwise give -180 instead
// of 180 for a vector along -x.
float V2ToAngle(Vec2 vector) { return std::atan2(vector.y == 0 ? 0.0F : vector.y, vector.x) * kRadToDeg; }
float FindDegree(Vec3 vector) { return From180To360(V2ToAngle(V3ToV2(vector))); }
Vec2 FindVector2FromDegree(float angle) { return {std::cos(angle * kDegToRad), std::sin(angle * kDegToRad)}; }
Vec3 AngleToVector3(float angle) { return V2ToV3(FindVector2FromDegree(angle)); }
Vec3 QuaternToVector3(Quat rotation) { return AngleToVector3(EulerAngles(rotation).z); }

float AngleBetween2(Vec2 vec1, Vec2 vec2) { return From180To360(AngleBetween2S(vec1, vec2)); }
float AngleBetween3(Vec3 vec1, Vec3 vec2) { return AngleBetween2({vec1.x, vec1.z}, {vec2.x, vec2.z}); }

float AngleBetween2S(Vec2 vec1, Vec2 vec2) {
    constexpr float kNoLength = 1e-15F;
    return DistanceV2Calc(vec1, vec2) < kNoLength ? 0 : V2ToAngle(vec2 - vec1);
}

float AnglesDifferenceSigned(float angle1, float angle2) {
    float difference = angle1 - angle2;
    // Corrects by one turn at most, so the angles should lie within a turn of each other: 350 and
    // 10 give 340, then -20.
    if (difference > kHalfTurn) difference -= kFullTurn;
    return difference < -kHalfTurn ? difference + kFullTurn : difference;
}

float AngleDifference(float angle1, float angle2) {
    // Takes angles any number of turns apart. fmod keeps the sign of its dividend, so the result
    // can fall below -180 and need a turn added: from 350 to 10 it is -340, then 20.
    const float difference = std::fmod(angle2 - angle1 + kHalfTurn, float{kFullTurn}) - kHalfTurn;
    return difference < -kHalfTurn ? difference + kFullTurn : difference;
}

float From180To360(float start_angle) { return start_angle < 0 ? start_angle + kFullTurn : start_angle; }
// The remainder of a negative number is negative or zero in C++, hence the added turn: -90 gives
// 270.
int modN(int x) { return (x % kFullTurn + kFullTurn) % kFullTurn; }

bool IsAngleInRange(float target_angle, float min, float max) {
    auto positive = [](float radians) { return radians > 0 ? radians : radians + 2 * kPi; };
    return positive(min) <= positive(target_angle) && positive(target_angle) <= positive(max);
}

bool IsAngleInDelta(float angle, float delta, float check_angle) {
    const int low = SaturatingInt(angle - delta / 2);
    const int high = SaturatingInt(angle + delta / 2);
    // Measuring from the low edge makes the wrap harmless. For 350 with a delta of 40 the window
    // is 330 to 370, and 10 lies modN(-320) = 40 past its start, just inside. A window of 360 or
    // more accepts any angle.
    return modN(SaturatingSub(SaturatingInt(check_angle), low)) <= SaturatingSub(high, low);
}

Quat AngleFlipX(float angle, bool is_flip_x) {
    Quat rotation = AngleAxis(angle, kForward);
    // Swapping z and w turns the angle a into 180 - a, so 30 degrees becomes 150, the mirror image
    // across the y axis.
    if (is_flip_x) std::swap(rotation.z, rotation.w);
    return rotation;
}

bool IsPointInField(const Transform& viewer, Vec2 point, float field_angle, float field_distance, float angle_plus) {
    return Sees(PositionXY(viewer), viewer.EulerAngles().z + angle_plus, point, field_angle, field_distance);
}

bool IsObjectInField(const Transform& viewer, const Transform& target, float field_angle, float field_distance,
                     float angle_plus) {
    return IsPointInField(viewer, PositionXY(target), field_angle, field_distance, angle_plus);
}

bool IsObjectInField(const Transform& viewer, float angle_see, const Transform& target, float field_angle,
                     float field_distance) {
    return Sees(PositionXY(viewer), angle_see, PositionXY(target), field_angle, field_distance);
}

void RotateToPoint(Transform& object, Vec2 target, float speed, float angle_plus) {
    // `angle_plus` is the object's own direction that should face the target. With 90, its local
    // +y does: a target at 0 degrees asks for a rotation of -90.
    const float wanted = AngleBetween2(PositionXY(object), target) - angle_plus;
    object.SetRotation(Euler(0, 0, MoveTowardsAngle(object.EulerAngles().z, wanted, speed * kFrameTime)));
}

void MoveToAngle(Transform& object, float angle, float speed, float angle_plus) {
    // Here `angle_plus` is added, so an object turned by RotateToPoint moves toward its target
    // when given the same value.
    object.SetPosition(object.Position() + AngleToVector3(angle + angle_plus) * speed * kFrameTime);
}

RotationTables CalcRotatedV3() {
    RotationTables tables{};
    for (size_t degrees = 0; degrees < tables.RotatedV3Plus.size(); ++degrees) {
        tables.RotatedV3Plus[degrees] = AngleAxis(static_cast<float>(degrees), kUp);
        tables.RotatedV3Minus[degrees] = AngleAxis(-static_cast<float>(degrees), kUp);
    }
    return tables;
}

CosSinTables CalcCosSin() {
    CosSinTables tables{};
    // The index is the degree itself, so an angle must first be brought into 0 to 359, as modN
    // does.
    for (size_t degrees = 0; degrees < tables.Cos.size(); ++degrees) {
        const Vec2 direction = FindVector2FromDegree(static_cast<float>(degrees));
        tables.Cos[degrees] = direction.x;
        tables.Sin[degrees] = direction.y;
    }
    return tables;
}

}  // namespace holdout::UniScrs
