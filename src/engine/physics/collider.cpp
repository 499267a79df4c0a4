/*
 * Turns the colliders' fields into world-space shapes, and has a collider join or leave the
 * simulation as it is enabled or disabled. WorldShape reads the object's transform at each call
 * and stores nothing, so a kept result goes stale when the object moves.
 */
#include "engine/physics/collider.h"

#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation.h"

namespace holdout {

void Collider::Describe(Description<Collider>& d) {
    d.Field("Center", &Collider::Center);
    d.Field("IsTrigger", &Collider::IsTrigger);
}

void Collider::Reshape() {
    if (IsRunning()) Get<Simulation>().Reshape(*this);
}

Rigidbody* Collider::Body() const { return Self().GetComponentInParent<Rigidbody>(); }

void Collider::OnEnable() { Get<Simulation>().Add(*this); }

void Collider::OnDisable() { Get<Simulation>().Remove(*this); }

void BoxCollider::Describe(Description<BoxCollider>& d) {
    d.Base<Collider>();
    d.Field("Size", &BoxCollider::Size);
}

Shape BoxCollider::WorldShape() const {
    // A mirrored object has a negative scale; the absolute value keeps the half extents positive.
    // Size 1 at scale -2 gives 1.
    return Shape::Box(Self().TransformPoint(Center), glm::abs(Size * Self().Scale()) * 0.5F, Self().Rotation());
}

void SphereCollider::Describe(Description<SphereCollider>& d) {
    d.Base<Collider>();
    d.Field("Radius", &SphereCollider::Radius);
}

Shape SphereCollider::WorldShape() const {
    const Vec3 scale = glm::abs(Self().Scale());
    // A sphere cannot be stretched, so the largest scale counts: radius 0.5 at scale (1, 2, 3)
    // gives 1.5.
    return Shape::Sphere(Self().TransformPoint(Center), Radius * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::Describe(Description<CapsuleCollider>& d) {
    d.Base<Collider>();
    d.Field("Radius", &CapsuleCollider::Radius);
    d.Field("Height", &CapsuleCollider::Height);
    d.Field("Axis", &CapsuleCollider::Axis);
}

Shape CapsuleCollider::WorldShape() const {
    const int along = static_cast<int>(Axis);
    const Vec3 scale = glm::abs(Self().Scale());
    const float radius = Radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    // Height includes the caps: height 2 and radius 0.5 leave a half line of 0.5. A capsule
    // shorter than its caps becomes a sphere.
    const float half_line = std::max(Height * scale[along] / 2 - radius, 0.0F);

    Quat rotation = Self().Rotation();
    if (Axis != Along::Y) rotation *= FromToRotation(kUp, Axis == Along::X ? kRight : kForward);
    return {Self().TransformPoint(Center), rotation, kUp * half_line, radius};
}

}  // namespace holdout
