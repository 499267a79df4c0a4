/*
 * Converts between world points, viewport fractions and screen pixels. Each conversion builds a
 * fresh View from the camera's pose and the present screen size, so nothing has to be updated
 * after a move or a resize.
 */
#include "engine/graphics/camera.h"

#include "engine/device/input.h"
#include "engine/graphics/view.h"

namespace holdout {

void Camera::Describe(Description<Camera>& d) {
    d.Field("FieldOfView", &Camera::FieldOfView);
    d.Field("LeastAspect", &Camera::LeastAspect);
    d.Field("Near", &Camera::Near);
    d.Field("Far", &Camera::Far);
}

Camera* Camera::Main(World& world) {
    for (Camera& camera : world.All<Camera>()) {
        if (camera.IsEnabled()) return &camera;
    }
    return nullptr;
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const View view = ViewOnScreen();
    const Vec3 pixel = view.ToScreen(point);
    // Pixels count down from the top but the viewport counts up from the bottom: on a screen 800
    // high, pixel 200 becomes 0.75.
    return {pixel.x / view.screen.x, 1 - pixel.y / view.screen.y, pixel.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const { return ViewOnScreen().ToScreen(point); }

Ray Camera::ScreenRay(Vec2 pixel) const { return ViewOnScreen().RayThrough(pixel); }

View Camera::ViewOn(Vec2 screen) const {
    // The tangent of the half angle is stretched, not the angle itself, which keeps the width in
    // view. A LeastAspect of 1.6 on 900 by 1200 pixels gives a stretch of 2.13 and turns 50
    // degrees into about 90.
    const float stretch = LeastAspect * screen.y / screen.x;
    const float opening =
        stretch > 1 ? 2 * std::atan(std::tan(FieldOfView / 2 * kDegToRad) * stretch) * kRadToDeg : FieldOfView;
    return {Position(), Self().Rotation(), opening, Near, Far, screen};
}

View Camera::ViewOnScreen() const { return ViewOn(Vec2(Get<Input>().ScreenSize())); }

}  // namespace holdout
