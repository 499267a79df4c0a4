/*
 * Picks flat boxes with the same Distance and Sweep functions that serve the 3D shapes. There is
 * no index: each query walks the world's box components and builds the shapes of the running ones,
 * so moves are seen at once, but the cost grows with their number.
 */
#include "engine/physics/picking_2d.h"

#include "engine/physics/physics.h"

namespace holdout {
namespace {

Shape FlatBox(Vec2 center, Vec2 size, float angle) {
    // Every box spans z from -1 to 1, so the depth of an object never keeps it from being picked.
    return Shape::Box({center, 0}, {glm::abs(size) * 0.5F, 1}, Euler(0, 0, angle));
}

}  // namespace

void BoxCollider2D::Describe(Description<BoxCollider2D>& d) {
    d.Field("Offset", &BoxCollider2D::Offset);
    d.Field("Size", &BoxCollider2D::Size);
}

Shape BoxCollider2D::WorldShape() const {
    return FlatBox(Vec2(Self().TransformPoint({Offset, 0})), Size * Vec2(Self().Scale()), Self().EulerAngles().z);
}

void Rigidbody2D::Describe(Description<Rigidbody2D>& d) { d.Field("Velocity", &Rigidbody2D::Velocity); }

void Rigidbody2D::FixedUpdate() { Self().SetPosition(Position() + Vec3(Velocity * kFrameTime, 0)); }

std::vector<BoxCollider2D*> OverlapPoint2D(World& world, Vec2 point) {
    std::vector<BoxCollider2D*> found;
    for (BoxCollider2D& box : world.All<BoxCollider2D>()) {
        if (box.IsRunning() && Distance(Shape::Sphere({point, 0}, 0), box.WorldShape()) <= 0) found.push_back(&box);
    }
    return found;
}

std::vector<Hit2D> BoxCast2D(World& world, Vec2 origin, Vec2 size, float angle, Vec2 direction, float distance) {
    const float length = std::min(distance, Physics::kFar);
    const Vec3 way = Normalized({direction, 0}) * length;
    std::vector<Hit2D> hits;
    for (BoxCollider2D& box : world.All<BoxCollider2D>()) {
        if (!box.IsRunning()) continue;
        // A fraction of 0 is kept, unlike in Physics::RaycastAll.
        const std::optional<Impact> impact = Sweep(FlatBox(origin, size, angle), way, box.WorldShape());
        if (impact) hits.push_back({&box, impact->fraction * length});
    }
    // Boxes at equal distances stay in the order in which the world lists them.
    std::ranges::stable_sort(hits, {}, &Hit2D::distance);
    return hits;
}

}  // namespace holdout
