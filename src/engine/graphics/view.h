#pragma once

#include <array>
#include <glm/mat4x4.hpp>

#include "engine/core/math.h"

namespace holdout {

/// A perspective on the world for one screen.
struct View {
    Vec3 eye{0};
    Quat rotation = kNoRotation;
    float field_of_view = 50;
    float near_distance = 1;
    float far_distance = 400;
    Vec2 screen{1};

    /// Half the width and height that are seen one unit in front.
    Vec2 Opening() const;
    /// How many pixels a unit takes at that distance in front.
    float PixelsPerUnit(float depth) const { return screen.y / (2 * Opening().y * depth); }

    /// Pixels from the top left, and the distance in front.
    Vec3 ToScreen(Vec3 point) const;
    Ray RayThrough(Vec2 pixel) const;
    Mat4 Projection() const;
};

/// The six planes around what a projection shows, looking inward, each with a normal of length one.
std::array<Vec4, 6> FrustumOf(const Mat4& projection);

}  // namespace holdout
