#pragma once

#include <vector>

#include "engine/graphics/primitive.h"

namespace holdout {

/// Flat convex faces over shared points. The cross product of a face's first two edges points outwards.
struct Polyhedron {
    std::vector<Vec3> points;
    std::vector<std::vector<int>> faces;
};

Polyhedron BuildPolyhedron(const Form& form);

/// The direction in which `face` looks, not normalised. It is zero for a face without area.
Vec3 FaceNormal(const Polyhedron& solid, const std::vector<int>& face);

}  // namespace holdout
