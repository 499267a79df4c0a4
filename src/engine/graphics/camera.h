#pragma once

#include "engine/core/component.h"

namespace holdout {

struct View;

/// Looks along its object's z axis.
class Camera final : public Component {
public:
    float FieldOfView = 50;  ///< Vertical, in degrees.
    /// On a screen narrower than this it sees more above and below, instead of less to the sides.
    float LeastAspect = 0;
    float Near = 4;
    float Far = 400;

    static void Describe(Description<Camera>& d);

    /// The camera that the world is drawn with: the oldest one that is running, or null.
    static Camera* Main(World& world);

    /// From 0 at the left and bottom to 1 at the right and top; z is the distance in front, negative behind.
    Vec3 WorldToViewport(Vec3 point) const;
    /// Pixels from the top left, as pointers are; z as above.
    Vec3 WorldToScreen(Vec3 point) const;
    Ray ScreenRay(Vec2 pixel) const;

    View ViewOn(Vec2 screen) const;

private:
    View ViewOnScreen() const;
};

}  // namespace holdout
