#pragma once

#include <algorithm>

#include "engine/core/math.h"

namespace holdout {

class DataNode;
class Reader;

/// Distances inward from the four sides of a box.
struct Edges {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }

    /// One number for all, `[sides, top and bottom]` or `[left, top, right, bottom]`.
    void Read(const DataNode& node, Reader& reader);
};

/// An upright rectangle. As on the screen, y grows downward.
struct Box {
    Vec2 min{0};
    Vec2 max{0};

    static Box At(Vec2 corner, Vec2 size) { return {corner, corner + size}; }
    static Box Around(Vec2 centre, Vec2 size) { return At(centre - size / 2.f, size); }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }

    Box Inset(Edges edges) const { return {min + Vec2(edges.left, edges.top), max - Vec2(edges.right, edges.bottom)}; }
    Box Grown(float margin) const { return {min - margin, max + margin}; }
    Box Moved(Vec2 offset) const { return {min + offset, max + offset}; }

    /// The area that both boxes cover, which may be empty.
    Box Within(Box other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
};

}  // namespace holdout
