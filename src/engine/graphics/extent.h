/*
 * Grows an upright box from points or from other boxes under a pose. It starts inside out, with
 * min above max, so the first point sets both corners; until then Center and Size give zero.
 */
#pragma once

#include <glm/mat4x4.hpp>
#include <limits>

#include "engine/core/math.h"

namespace holdout {

/// The smallest upright box around the points it has been given.
struct Extent {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    void Include(const Extent& box, const Mat4& pose) {
        const Vec3 center = pose * Vec4(box.Center(), 1);
        const Vec3 half = box.Size() / 2.0F;
        // Adding up the absolute reach of the three turned half sides spares moving eight corners.
        // A box with sides of 2, turned 45 degrees about y, reaches 1.41 along x.
        const Vec3 reach =
            glm::abs(Vec3(pose[0])) * half.x + glm::abs(Vec3(pose[1])) * half.y + glm::abs(Vec3(pose[2])) * half.z;
        Include(center - reach);
        Include(center + reach);
    }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return IsEmpty() ? Vec3(0) : (min + max) / 2.0F; }
    Vec3 Size() const { return IsEmpty() ? Vec3(0) : max - min; }
};

}  // namespace holdout
