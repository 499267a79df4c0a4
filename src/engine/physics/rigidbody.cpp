/*
 * Keeps what the game asks of a body until physics takes it up: a set velocity replaces the old
 * one, while forces add up in a separate push. A kinematic body ignores both, but a value that is
 * not finite fails even there. Enabling the component enters the body into the simulation, and
 * disabling takes it out.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/simulation.h"

namespace holdout {

void Rigidbody::Describe(Description<Rigidbody>& d) {
    d.Field("Mass", &Rigidbody::Mass);
    d.Field("Drag", &Rigidbody::Drag);
    d.Field("AngularDrag", &Rigidbody::AngularDrag);
    d.Field("Friction", &Rigidbody::Friction);
    d.Field("Bounciness", &Rigidbody::Bounciness);
    d.Field("UseGravity", &Rigidbody::UseGravity);
    d.Field("IsKinematic", &Rigidbody::IsKinematic);
    d.Field("Upright", &Rigidbody::Upright);
    d.Field("KeepsHeight", &Rigidbody::KeepsHeight);
    d.Property("Velocity", &Rigidbody::Velocity);
    d.Check([](const Rigidbody& body, Checker& checker) {
        if (body.Mass <= 0) checker.Problem("Mass: must be above 0");
    });
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (!IsFinite(velocity)) Fail("a velocity is not finite");
    if (IsKinematic) return;
    velocity_ = velocity;
    driven_ = true;
}

void Rigidbody::AddForce(Vec3 amount, ForceMode mode) {
    if (!IsFinite(amount)) Fail("a force is not finite");
    if (IsKinematic) return;
    // Each mode is reduced to a change of velocity. With a mass of 2, an impulse of 10 adds 5, and
    // a force of 10 adds 5 times kFrameTime.
    if (mode == ForceMode::Force || mode == ForceMode::Impulse) amount /= Mass;
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) amount *= kFrameTime;
    push_ += amount;
}

void Rigidbody::OnEnable() { Get<Simulation>().Add(*this); }

void Rigidbody::OnDisable() { Get<Simulation>().Remove(*this); }

}  // namespace holdout
