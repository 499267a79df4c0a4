/*
 * Does the arithmetic for vectors, angles, colours and rotations, with no shared state. The
 * functions lean on one another: angles are brought into range by WrapAngle, and directions pass
 * through Normalized, whose zero result marks input without a direction. The rotation builders
 * test for that zero and answer kNoRotation instead of dividing by nothing. Quaternions are
 * expected to have unit length, and radians appear only inside the calculations.
 */
#include "engine/core/math.h"

#include <array>
#include <charconv>
#include <glm/gtc/quaternion.hpp>
#include <utility>

namespace holdout {
namespace {

// Compared with a squared length, so vectors up to 1e-5 long count as having no direction.
constexpr float kTinySquared = 1e-10F;

constexpr auto kNamedColors = std::to_array<std::pair<std::string_view, Color>>({
    {"white", Color::Hex(0xFFFFFF)},
    {"black", Color::Hex(0x000000)},
    {"red", Color::Hex(0xFF0000)},
    {"green", Color::Hex(0x00FF00)},
    {"blue", Color::Hex(0x0000FF)},
    {"yellow", Color::Hex(0xFFEB04)},
    {"orange", Color::Hex(0xFF8000)},
    {"purple", Color::Hex(0xA020F0)},
    {"grey", Color::Hex(0x808080)},
    {"clear", Color::Hex(0x000000, 0)},
});

// Crossing with a nearly parallel axis would give almost zero, so kUp steps in once `unit` lies
// close to the x axis.
Vec3 AnyPerpendicular(Vec3 unit) { return Normalized(glm::cross(std::abs(unit.x) < 0.9F ? kRight : kUp, unit)); }

}  // namespace

// Names are matched first and exactly, so "Red" is not found and then fails as hex for its length.
std::optional<Color> Color::Parse(std::string_view text) {
    for (const auto& [name, color] : kNamedColors) {
        if (name == text) return color;
    }
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so "12G456" ends early and is
    // refused.
    if (std::from_chars(text.data(), end, value, 16).ptr != end) return std::nullopt;
    // With eight digits the low byte is alpha: "FF000080" gives red with alpha 128 / 255, about
    // 0.5.
    return text.size() == 6 ? Hex(value) : Hex(value >> 8, static_cast<float>(value & 0xFFU) / 255);
}

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Vec3 Normalized(Vec3 v) {
    const float squared = LengthSquared(v);
    return squared > kTinySquared ? v / std::sqrt(squared) : Vec3(0);
}

bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

float MoveTowards(float from, float to, float max_step) {
    return std::abs(to - from) <= max_step ? to : from + std::copysign(1.0F, to - from) * max_step;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float max_step) {
    const float distance = glm::length(to - from);
    // The zero test matters when `max_step` is negative, where equal points would otherwise lead
    // to a division by zero.
    return distance <= max_step || distance == 0 ? to : from + (to - from) * (max_step / distance);
}

// For example, -90 becomes -90 + 360 = 270. A tiny negative angle can round up to exactly 360, and
// infinity or not-a-number fails both comparisons; all of these give 0.
float WrapAngle(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    return wrapped >= 0 && wrapped < 360 ? wrapped : 0;
}

// From 350 to 10 the wrapped difference is 20; from 10 to 350 it is 340, which becomes -20. An
// exact half turn stays 180.
float DeltaAngle(float from, float to) {
    const float turn = WrapAngle(to - from);
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowardsAngle(float from, float to, float max_step) {
    const float turn = DeltaAngle(from, to);
    // The goal is restated as `from + turn` so that the step takes the short way: 350 towards 10
    // by 5 gives 355. The result is not wrapped, so 358 towards 10 by 5 gives 363.
    return std::abs(turn) <= max_step ? to : MoveTowards(from, from + turn, max_step);
}

// Both arguments of atan2 grow with the two lengths, so the vectors need not be unit length.
// Unlike an arc cosine, this stays precise near 0 and 180.
float AngleBetween(Vec3 a, Vec3 b) { return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * kRadToDeg; }

float AngleBetween(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // A quaternion and its negative are the same rotation; taking |w| picks the shorter turn, from
    // 0 to 180.
    return 2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Quat Euler(Vec3 degrees) {
    const Vec3 half = degrees * (kDegToRad / 2);
    const Quat pitch(std::cos(half.x), std::sin(half.x), 0, 0);
    const Quat yaw(std::cos(half.y), 0, std::sin(half.y), 0);
    const Quat roll(std::cos(half.z), 0, 0, std::sin(half.z));
    // The rightmost factor acts first. EulerAngles relies on this order to take the angles apart
    // again.
    return yaw * pitch * roll;
}

// Reads the angles off the rotated axes. Pitch comes out between -90 and 90 before wrapping, so
// the result may differ from what Euler was given: (120, 0, 0) returns as (60, 180, 180), the same
// rotation.
Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = std::atan2(-axes[2].y, level);
    // Looking straight up or down, yaw and roll are the same turn: call all of it yaw.
    const bool upright = level < 1e-3F;
    const float yaw = upright ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z);
    const float roll = upright ? 0 : std::atan2(axes[0].y, axes[1].y);
    return {WrapAngle(pitch * kRadToDeg), WrapAngle(yaw * kRadToDeg), WrapAngle(roll * kRadToDeg)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? kNoRotation : glm::angleAxis(degrees * kDegToRad, unit);
}

// The conjugate is the inverse only for a unit quaternion.
Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return kNoRotation;
    const Vec3 x = Normalized(glm::cross(up, z));
    // `up` is parallel to the view direction or zero, so it cannot fix the roll; the shortest turn
    // from kForward is used.
    if (x == Vec3(0)) return FromToRotation(kForward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    if (a == Vec3(0) || b == Vec3(0)) return kNoRotation;
    const float cosine = glm::dot(a, b);
    // For opposite directions the sum below shrinks to zero and names no axis, so a half turn
    // about some perpendicular is chosen.
    if (cosine < -0.999999F) return AngleAxis(180, AnyPerpendicular(a));
    // Normalising (1 + cosine, cross) halves the angle without trigonometry: at 90 degrees it is
    // (1, axis), which becomes cosine and sine of 45 degrees.
    return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

Quat RotateTowards(Quat from, Quat to, float max_degrees) {
    const float angle = AngleBetween(from, to);
    // With 90 degrees to go and 30 allowed, t is 1/3.
    return angle <= max_degrees ? to : Slerp(from, to, max_degrees / angle);
}

// Measured from z towards x, so kRight gives 90. Height is ignored, and a vertical direction gives
// 0.
float YawOf(Vec3 direction) { return WrapAngle(std::atan2(direction.x, direction.z) * kRadToDeg); }

Mat4 PoseMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace holdout
