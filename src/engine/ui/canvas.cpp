#include "engine/ui/canvas.h"

#include "engine/device/input.h"
#include "engine/ui/interface.h"

namespace holdout {
namespace {

/// A minimised window may report no size at all.
Vec2 ScreenSize(const Component& any) { return glm::max(Vec2(any.Get<Input>().ScreenSize()), 1.F); }

}  // namespace

void Canvas::Describe(Description<Canvas>& d) {
    d.Field("SortingOrder", &Canvas::SortingOrder);
    d.Field("ReferenceSize", &Canvas::ReferenceSize);
    d.Property("Size", &Canvas::Size);
}

Vec2 Canvas::Size() const { return ScreenSize(*this) / PixelsPerUnit(); }

float Canvas::PixelsPerUnit() const {
    const Vec2 room = ScreenSize(*this) / ReferenceSize;
    return std::min(room.x, room.y);
}

/// A game listens to the pointer from its first canvas on.
void Canvas::Awake() { Get<Interface>(); }

}  // namespace holdout
