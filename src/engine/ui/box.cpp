/*
 * Turns a data node into four side distances, with the count of its items deciding the form.
 */
#include "engine/ui/box.h"

#include "engine/data/codec.h"

namespace holdout {

void Edges::Read(const DataNode& node, Reader& reader) {
    if (node.Items().size() == 4) {
        Vec4 sides{0};
        reader.Read(node, sides);
        *this = {sides.x, sides.y, sides.z, sides.w};
    } else {
        // A pair of 8 and 4 gives left 8, top 4, right 8, bottom 4.
        Vec2 pairs{0};
        reader.Read(node, pairs);
        *this = {pairs.x, pairs.y, pairs.x, pairs.y};
    }
}

}  // namespace holdout
