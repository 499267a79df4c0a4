#pragma once

#include "engine/data/description.h"
#include "engine/graphics/dice.h"

namespace holdout {

/// A number that is left to chance, written as `[least, most]` or as one value.
struct Range {
    Vec2 ends{0};

    void Read(const DataNode& node, Reader& reader) { reader.Read(node, ends); }
    float Roll(Dice& dice) const { return dice.Between(ends.x, ends.y); }
    float Most() const { return std::max(ends.x, ends.y); }
};

}  // namespace holdout
