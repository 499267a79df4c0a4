#pragma once

#include <vector>

#include "engine/ui/draw_list.h"

// Nothing here is kept: places are worked out from the tree when someone draws, points or asks, so changing the
// interface costs nothing and can never leave it out of date.

namespace holdout {

class Object;

struct PlacedObject {
    Object* object = nullptr;
    ScreenPose pose;
};

/// The shown children of an object that lies at `pose`, and `also` if it is a hidden one.
std::vector<PlacedObject> PlaceChildren(const Object& parent, const ScreenPose& pose, const Object* also = nullptr);

/// Where an object of a canvas lies, or would lie if it were shown. Fails outside a canvas.
ScreenPose PoseOnScreen(const Object& object);

/// The size of its rectangle, in its own units.
inline Vec2 RectSize(const Object& object) { return PoseOnScreen(object).size; }

/// The local position that puts a child of the canvas on top of this object.
Vec3 CanvasPosition(const Object& object);

/// How far an object's children reach beyond its right and bottom sides.
Vec2 Overflow(const Object& parent, Vec2 size);

}  // namespace holdout
