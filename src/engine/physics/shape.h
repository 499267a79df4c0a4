#pragma once

#include <optional>

#include "engine/core/math.h"

namespace holdout {

/// A collider's volume in the world: all that lies within `radius` of a box, its core.
/// A box has no radius, the core of a sphere is a point, and that of a capsule a line along its own y.
struct Shape {
    Vec3 center{0};
    Quat rotation = kNoRotation;
    Vec3 core{0};  ///< Half extents.
    float radius = 0;

    static Shape Sphere(Vec3 center, float radius) { return {center, kNoRotation, Vec3{0}, radius}; }
    static Shape Box(Vec3 center, Vec3 half_extents, Quat rotation) { return {center, rotation, half_extents, 0}; }

    Bounds GetBounds() const;
    Shape MovedBy(Vec3 offset) const { return {center + offset, rotation, core, radius}; }
    bool HasSizeOf(const Shape& other) const;
};

/// Where along its way a moving shape first touches another.
struct Impact {
    float fraction = 0;  ///< Exactly 0 when they overlap from the start.
    Vec3 normal{0};      ///< Points out of the shape that is hit.
};

/// The distance between two shapes; zero or less when they overlap.
float Distance(const Shape& a, const Shape& b);
std::optional<Impact> Sweep(Shape moving, Vec3 motion, const Shape& still);

}  // namespace holdout
