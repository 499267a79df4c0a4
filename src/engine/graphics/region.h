#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace holdout {

class DataNode;
class Reader;
template <class T>
class Description;

/// A line over the ground, written as x, z, x, z ... and perhaps a width of its own. Its corners are rounded off.
struct Trail {
    std::vector<Vec2> points;
    std::optional<float> width;
    Vec2 middle{0};
    Vec2 size{0};

    void Read(const DataNode& node, Reader& reader);
};

/// A part of the ground: discs, boxes and paths that flow into each other. Points are (x, z).
struct Region {
    std::vector<Vec3> Discs;  ///< x, z and the radius.
    std::vector<Vec4> Boxes;  ///< The middle's x and z, the width and the depth.
    std::vector<Trail> Paths;
    float Width = 10;  ///< Of the paths.
    float Blend = 6;   ///< How wide the corner between two shapes is filled.
    bool Inverted = false;

    static void Describe(Description<Region>& d);

    bool IsEmpty() const { return Discs.empty() && Boxes.empty() && Paths.empty() && !Inverted; }
    /// How far `point` lies outside; negative inside. Beyond `kFar` all distances are alike.
    float Distance(Vec2 point) const;

    static constexpr float kFar = 24;
};

}  // namespace holdout
