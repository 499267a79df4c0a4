#pragma once

#include "engine/core/component.h"

namespace holdout {

/// A force and an acceleration act for one step. An acceleration and a change of velocity ignore the mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// Lets physics move its object. Every field may be changed at any time, and so may the object's pose.
class Rigidbody final : public Component {
public:
    float Mass = 1;
    float Drag = 0;
    float AngularDrag = 2;
    float Friction = 0.6F;
    float Bounciness = 0;
    bool UseGravity = true;
    bool IsKinematic = false;  ///< Moved only by its object; it stands in the way of other bodies.
    bool Upright = false;      ///< Never turned by physics.
    bool KeepsHeight = false;  ///< Never moved up or down by physics.

    static void Describe(Description<Rigidbody>& d);

    Vec3 Velocity() const { return IsKinematic ? Vec3{0} : velocity_; }
    /// An upright body walks at this velocity: it has no friction in the next step.
    void SetVelocity(Vec3 velocity);
    /// Acts at the next step, on top of any velocity that is set before then.
    void AddForce(Vec3 amount, ForceMode mode = ForceMode::Force);

private:
    friend class Mover;

    void OnEnable() override;
    void OnDisable() override;

    Vec3 velocity_{0};
    Vec3 push_{0};  ///< The change of velocity that is due at the next step.
    bool driven_ = false;
};

}  // namespace holdout
