#pragma once

#include "engine/core/component.h"
#include "engine/physics/shape.h"

namespace holdout {

class Rigidbody;

/// A volume that stops bodies or, as a trigger, only reports what is in it. Sizes are in the object's own units.
class Collider : public Component {
public:
    Vec3 Center{0};
    bool IsTrigger = false;

    static void Describe(Description<Collider>& d);

    /// Call after changing the fields of a collider that is already in play.
    void Reshape();
    /// The nearest body on or above its object, or null.
    Rigidbody* Body() const;

    // These also work in a template.
    virtual Shape WorldShape() const = 0;
    Bounds WorldBounds() const { return WorldShape().GetBounds(); }

private:
    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider final : public Collider {
public:
    Vec3 Size{1};

    static void Describe(Description<BoxCollider>& d);
    Shape WorldShape() const override;
};

class SphereCollider final : public Collider {
public:
    float Radius = 0.5F;

    static void Describe(Description<SphereCollider>& d);
    Shape WorldShape() const override;
};

class CapsuleCollider final : public Collider {
public:
    enum class Along { X, Y, Z };

    float Radius = 0.5F;
    float Height = 2;  ///< With both caps.
    Along Axis = Along::Y;

    static void Describe(Description<CapsuleCollider>& d);
    Shape WorldShape() const override;
};

constexpr auto EnumNames(CapsuleCollider::Along /*axis*/) { return std::to_array<std::string_view>({"X", "Y", "Z"}); }

/// What the collision callbacks are told.
struct Collision {
    Collider& collider;  ///< The other side's.
    Vec3 normal;         ///< Points away from the other side.

    Object& Other() const { return collider.Self(); }
};

}  // namespace holdout
