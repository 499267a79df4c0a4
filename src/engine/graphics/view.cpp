/*
 * Converts between world and screen for a perspective view, and derives the planes used to leave
 * out what it cannot show.
 */
#include "engine/graphics/view.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>

namespace holdout {

// The angle is vertical: 90 degrees on a 200 by 100 screen give (2, 1).
Vec2 View::Opening() const { return std::tan(field_of_view * kDegToRad / 2) * Vec2(screen.x / screen.y, 1); }

Vec3 View::ToScreen(Vec3 point) const {
    constexpr float kLeastDepth = 1e-4F;
    const Vec3 seen = Inverse(rotation) * (point - eye);
    // Keeps the division finite beside the eye; the returned depth stays unclamped and is negative
    // behind it.
    const float scale = PixelsPerUnit(std::abs(seen.z) < kLeastDepth ? kLeastDepth : seen.z);
    return {screen / 2.0F + Vec2(seen.x, -seen.y) * scale, seen.z};
}

Ray View::RayThrough(Vec2 pixel) const {
    const Vec2 offset = (pixel - screen / 2.0F) / PixelsPerUnit(1);
    return {eye, rotation * glm::normalize(Vec3(offset.x, -offset.y, 1))};
}

Mat4 View::Projection() const {
    return glm::perspectiveLH_NO(field_of_view * kDegToRad, screen.x / screen.y, near_distance, far_distance) *
           glm::lookAtLH(eye, eye + rotation * kForward, rotation * kUp);
}

std::array<Vec4, 6> FrustumOf(const Mat4& projection) {
    const Mat4 rows = glm::transpose(projection);
    // A point is shown while -w <= x, y, z <= w, so each plane is the w row plus or minus another.
    // This fits the -1 to 1 depth of `Projection`.
    std::array<Vec4, 6> planes{rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                               rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    // Scaling all four parts makes a dot product a distance in world units, comparable with a
    // radius.
    for (Vec4& plane : planes) plane /= glm::length(Vec3(plane));
    return planes;
}

}  // namespace holdout
