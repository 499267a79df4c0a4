#pragma once

#include "engine/core/component.h"

namespace holdout {

class Rigidbody;

/// Hinges its object's body, at the object's origin, to another body. It holds while neither is kinematic.
class RagdollJoint final : public Component {
public:
    Handle<Rigidbody> ConnectedBody;  ///< The nearest body above, unless it is set.
    Vec3 Axis = kUp;                  ///< Along the limb.
    float Swing = 60;                 ///< Degrees that the limb may lean from its rest pose.
    float Twist = 20;                 ///< Degrees that it may turn about itself.

    static void Describe(Description<RagdollJoint>& d);

    /// The limb's rotation as it was created, seen from the connected body.
    Quat RestRotation() const { return rest_rotation_; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Quat rest_rotation_ = kNoRotation;
};

}  // namespace holdout
