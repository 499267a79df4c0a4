#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/physics/shape.h"

// Picking in the xy plane. These colliders stop nothing and never meet those of the world.

namespace holdout {

class BoxCollider2D final : public Component {
public:
    Vec2 Offset{0};
    Vec2 Size{1};

    static void Describe(Description<BoxCollider2D>& d);
    Shape WorldShape() const;
};

/// Moves its object at a steady velocity.
class Rigidbody2D final : public Component {
public:
    Vec2 Velocity{0};

    static void Describe(Description<Rigidbody2D>& d);

private:
    void FixedUpdate() override;
};

struct Hit2D {
    BoxCollider2D* collider = nullptr;
    float distance = 0;
};

/// The colliders over a point, the oldest first.
std::vector<BoxCollider2D*> OverlapPoint2D(World& world, Vec2 point);
/// The colliders that a box, turned by `angle`, meets as it is moved; the nearest first.
std::vector<Hit2D> BoxCast2D(World& world, Vec2 origin, Vec2 size, float angle, Vec2 direction, float distance);

}  // namespace holdout
