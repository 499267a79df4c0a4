#pragma once

#include <array>

#include "engine/core/object.h"

/// Vectors, angles and turning in the XY plane, where 0 degrees is +x and angles grow toward +y.
namespace holdout::UniScrs {

inline Vec2 V3ToV2(Vec3 vec3) { return {vec3.x, vec3.y}; }
inline Vec3 V2ToV3(Vec2 vec2) { return {vec2, 0}; }
inline Vec2 PositionXY(const Transform& object) { return V3ToV2(object.Position()); }
inline Vec3 Vector3Multiply(Vec3 v1, Vec3 v2) { return v1 * v2; }
inline float SqrtMagnitude2(Vec2 vec1) { return glm::dot(vec1, vec1); }
inline float SqrtDistance2(Vec2 vec1, Vec2 vec2) { return SqrtMagnitude2(vec1 - vec2); }
inline float DistanceV2Calc(Vec2 vec1, Vec2 vec2) { return glm::distance(vec1, vec2); }
Vec2 RotatePointAroundPivot(Vec2 point, Vec2 pivot, Quat angles);

/// Above -180 and up to 180.
float V2ToAngle(Vec2 vector);
/// From 0 up to 360.
float FindDegree(Vec3 vector);
Vec2 FindVector2FromDegree(float angle);
Vec3 AngleToVector3(float angle);
Vec3 QuaternToVector3(Quat rotation);
/// The direction from one point to another, from 0 up to 360; 0 when they coincide.
float AngleBetween2(Vec2 vec1, Vec2 vec2);
/// The same, above -180 and up to 180.
float AngleBetween2S(Vec2 vec1, Vec2 vec2);
/// The same as `AngleBetween2` on the ground, with z in the place of y.
float AngleBetween3(Vec3 vec1, Vec3 vec2);
/// The turn from `angle2` to `angle1`.
float AnglesDifferenceSigned(float angle1, float angle2);
/// The turn from `angle1` to `angle2`.
float AngleDifference(float angle1, float angle2);
float From180To360(float start_angle);
int modN(int x);
/// In radians.
bool IsAngleInRange(float target_angle, float min, float max);
/// Whether `check_angle` lies in a window of `delta` degrees around `angle`, counted in whole degrees.
bool IsAngleInDelta(float angle, float delta, float check_angle);
Quat AngleFlipX(float angle, bool is_flip_x);

// Whether something lies within a viewer's field of view, `field_angle` wide and `field_distance` deep.
bool IsPointInField(const Transform& viewer, Vec2 point, float field_angle, float field_distance, float angle_plus = 0);
bool IsObjectInField(const Transform& viewer, const Transform& target, float field_angle, float field_distance,
                     float angle_plus = 0);
bool IsObjectInField(const Transform& viewer, float angle_see, const Transform& target, float field_angle,
                     float field_distance);

// One frame of turning or moving, at `speed` a second.
void RotateToPoint(Transform& object, Vec2 target, float speed, float angle_plus = 0);
void MoveToAngle(Transform& object, float angle, float speed, float angle_plus = 0);

/// The turns about the world's up axis by 0 to 180 degrees, each way. The controller fills the game's own
/// at start: `app.Get<UniScrs::RotationTables>()`.
struct RotationTables {
    std::array<Quat, 181> RotatedV3Plus;
    std::array<Quat, 181> RotatedV3Minus;
};
RotationTables CalcRotatedV3();

/// The cosine and sine of each whole degree.
struct CosSinTables {
    std::array<float, 360> Cos;
    std::array<float, 360> Sin;
};
CosSinTables CalcCosSin();

}  // namespace holdout::UniScrs
