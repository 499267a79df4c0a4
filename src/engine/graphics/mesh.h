#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/graphics/primitive.h"

namespace holdout {

struct MeshVertex {
    Vec3 position;
    std::array<int8_t, 4> normal_and_glow;
    std::array<uint8_t, 4> color;
};

/// Triangles for flat shading. A triangle takes its normal from its last vertex alone, so neighbouring faces share the
/// other two, and a bevelled box has a third of the vertices that separate faces would need.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
};

Mesh BuildMesh(std::span<const Primitive> primitives);

}  // namespace holdout
