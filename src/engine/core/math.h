#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <limits>
#include <optional>
#include <string_view>

// Space is left-handed: x right, y up, z forward. Angles are degrees.

namespace holdout {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

inline constexpr float kPi = 3.14159265358979F;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

/// A colour as written in data and seen on the screen, each channel from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFFU) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    /// Takes RRGGBB and RRGGBBAA, with or without '#', and the common names ("red", "yellow").
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    friend bool operator==(const Color&, const Color&) = default;
};

/// A box along the axes.
struct Bounds {
    Vec3 center{0};
    Vec3 size{0};

    Vec3 Min() const { return center - size * 0.5F; }
    Vec3 Max() const { return center + size * 0.5F; }
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction = kForward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

inline float Clamp01(float value) { return std::clamp(value, 0.0F, 1.0F); }

// Every interpolation clamps `t` to 0..1.
inline float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * Clamp01(t); }
Color Lerp(Color from, Color to, float t);
Quat Slerp(Quat from, Quat to, float t);

inline float LengthSquared(Vec3 v) { return glm::dot(v, v); }
/// The same vector on the ground plane.
inline Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
/// Unit length, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 v);
bool IsFinite(Vec3 v);

float MoveTowards(float from, float to, float max_step);
Vec3 MoveTowards(Vec3 from, Vec3 to, float max_step);

/// The same angle from 0 up to 360.
float WrapAngle(float degrees);
/// The shortest turn between two angles, from -180 to 180.
float DeltaAngle(float from, float to);
float MoveTowardsAngle(float from, float to, float max_step);
float AngleBetween(Vec3 a, Vec3 b);
float AngleBetween(Quat a, Quat b);

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
/// Each angle from 0 up to 360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
Quat Inverse(Quat rotation);
/// The rotation whose z axis is `forward`; none for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
Quat RotateTowards(Quat from, Quat to, float max_degrees);
/// The turn about y that faces `direction`, from 0 up to 360.
float YawOf(Vec3 direction);
/// Scales, then turns, then moves.
Mat4 PoseMatrix(Vec3 position, Quat rotation, Vec3 scale);

/// Cuts the fraction off and stops at the ends of `int`; not-a-number gives 0.
constexpr int SaturatingInt(double value) {
    constexpr double kLowest = std::numeric_limits<int>::min();
    constexpr double kHighest = std::numeric_limits<int>::max();
    return value == value ? static_cast<int>(std::clamp(value, kLowest, kHighest)) : 0;
}
constexpr int SaturatingAdd(int a, int b) { return SaturatingInt(static_cast<double>(a) + b); }
constexpr int SaturatingSub(int a, int b) { return SaturatingInt(static_cast<double>(a) - b); }
constexpr int SaturatingMul(int a, int b) { return SaturatingInt(static_cast<double>(a) * b); }

}  // namespace holdout
