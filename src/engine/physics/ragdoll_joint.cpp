/*
 * Ties a limb to the body it hangs from, and has the joint join or leave the simulation.
 */
#include "engine/physics/ragdoll_joint.h"

#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation.h"

namespace holdout {

void RagdollJoint::Describe(Description<RagdollJoint>& d) {
    d.Field("ConnectedBody", &RagdollJoint::ConnectedBody);
    d.Field("Axis", &RagdollJoint::Axis);
    d.Field("Swing", &RagdollJoint::Swing);
    d.Field("Twist", &RagdollJoint::Twist);
}

void RagdollJoint::Awake() {
    const Object* parent = Self().Parent();
    // The search starts at the parent, as from the limb itself it would find the limb's own body.
    if (!ConnectedBody && parent != nullptr) ConnectedBody = parent->GetComponentInParent<Rigidbody>();
    if (ConnectedBody) rest_rotation_ = Inverse(ConnectedBody->Self().Rotation()) * Self().Rotation();
}

void RagdollJoint::OnEnable() { Get<Simulation>().Add(*this); }

void RagdollJoint::OnDisable() { Get<Simulation>().Remove(*this); }

}  // namespace holdout
