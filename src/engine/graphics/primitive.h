#pragma once

#include <cstdint>
#include <glm/mat4x4.hpp>

#include "engine/core/math.h"

namespace holdout {

/// Boxes, prisms and cones differ only in their `Form`'s numbers, so several words of the model format share a shape.
enum class ShapeKind : uint8_t { Box, Prism, Ball, Rock, Dome, Gem, Wedge, Hoop, Tuft, Spot, Halo };

/// The geometry of a primitive, centred on the origin.
struct Form {
    ShapeKind shape = ShapeKind::Box;
    int sides = 8;
    Vec3 size{1};
    float bevel = 0;    ///< A share of the smallest side.
    float taper = 1;    ///< The top's width as a share of the bottom's.
    float hole = 0.8F;  ///< A hoop's inner width as a share of its outer.
};

/// One coloured shape in its place.
struct Primitive {
    Form form;
    Mat4 pose{1};
    Color color;
    float glow = 0;
};

}  // namespace holdout
