/*
 * Takes a body through a step. Prepare updates the velocity and launches the body's solid in the
 * solver, Finish brings the result back or flies a body that has no solid, and Settle records the
 * motion and the pose version that the next Prepare compares with. A change of solid colliders
 * drops the solid, and the next Prepare of a non-kinematic body builds it again. Hinges depend on
 * the solids of both sides and go when either is dropped.
 */
#include "engine/physics/mover.h"

#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>
#include <BulletDynamics/Dynamics/btDynamicsWorld.h>

#include "engine/physics/bullet_math.h"
#include "engine/physics/ragdoll_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/solid.h"
#include "engine/physics/solid_world.h"

namespace holdout {

Mover::Mover(Rigidbody& body, SolidWorld& world) : body_(body), world_(world), kinematic_(body.IsKinematic) {}

Mover::~Mover() { DropSolid(); }

void Mover::Attach(Proxy& proxy) {
    colliders_.push_back(&proxy);
    if (!proxy.trigger) DropSolid();
}

void Mover::Detach(Proxy& proxy) {
    std::erase(colliders_, &proxy);
    // Goes by the proxy's flag, so detach before changing it; otherwise the solid would keep a
    // collider that has left.
    if (!proxy.trigger) DropSolid();
}

bool Mover::NoticeSwitch() {
    if (kinematic_ == body_.IsKinematic) return false;
    kinematic_ = body_.IsKinematic;
    // A kinematic body skips Settle, so its last motion would otherwise remain for good.
    if (kinematic_) body_.velocity_ = body_.push_ = motion_ = Vec3{0};
    return true;
}

void Mover::DropSolid() {
    // Hinges refer to the solid's Bullet body and must go first. Each limb's Unjoin takes it off
    // limbs_, which ends the loop.
    Unjoin();
    while (!limbs_.empty()) limbs_.back()->Unjoin();
    solid_.reset();
    reach_ = {};
    needs_build_ = true;
}

void Mover::BuildSolid() {
    needs_build_ = false;
    std::vector<Proxy*> solids = colliders_;
    std::erase_if(solids, [](const Proxy* proxy) { return proxy->trigger; });
    if (solids.empty()) return;
    // The first solid collider's layer decides for the whole body.
    reach_ = world_.MetBy(solids.front()->home.layer);
    solid_ = std::make_unique<MovingSolid>(body_, std::move(solids), world_);
}

void Mover::Accelerate(Vec3 gravity) {
    Vec3& velocity = body_.velocity_;
    velocity += std::exchange(body_.push_, Vec3{0});
    if (body_.UseGravity) velocity += gravity * kFrameTime;
    // Dividing lets a large drag slow the body without ever reversing it: a product of 1 halves
    // the velocity, and 3 leaves a quarter.
    velocity /= 1 + body_.Drag * kFrameTime;
    if (body_.KeepsHeight) velocity.y = 0;
}

void Mover::Prepare(Vec3 gravity) {
    if (kinematic_) return;
    start_ = body_.Position();
    const bool moved = pose_version_ != body_.Self().PoseVersion();
    // Anything but gravity wakes it.
    const bool stirred = moved || body_.driven_ || body_.push_ != Vec3{0} ||
                         std::exchange(used_gravity_, body_.UseGravity) != body_.UseGravity;
    // Uses up the push, so `stirred` has to be worked out before this.
    Accelerate(gravity);
    // If Follow returns false, the solid is dropped here and built anew below, within the same
    // step.
    if (solid_ && moved && !solid_->Follow()) DropSolid();
    if (needs_build_) BuildSolid();
    const bool walks = std::exchange(body_.driven_, false) && body_.Upright;
    if (!solid_) return;
    // A ragdoll's bones, and only they, may sleep once they lie still.
    solid_->LetRest(hinge_ || !limbs_.empty());
    if (stirred) solid_->Wake();
    solid_->Launch(body_.velocity_, walks ? 0 : body_.Friction);
}

void Mover::Finish() {
    if (kinematic_) return;
    if (solid_) {
        body_.velocity_ = FromBullet(solid_->Twin().getLinearVelocity());
        solid_->Carry(body_.Self());
    } else if (body_.velocity_ != Vec3{0}) {
        body_.Self().SetPosition(start_ + body_.velocity_ * kFrameTime);
    }
}

void Mover::Settle() {
    if (kinematic_) return;
    // Read after Finish, so that the step's own movement does not count as a move from outside in
    // the next Prepare.
    pose_version_ = body_.Self().PoseVersion();
    motion_ = body_.Position() - start_;
}

void Mover::Join(const RagdollJoint& joint, Mover& anchor) {
    if (hinge_ || !solid_ || !anchor.solid_ || &anchor == this) return;
    btRigidBody& limb = solid_->Twin();
    btRigidBody& trunk = anchor.solid_->Twin();
    // The solver measures twist about x.
    const Quat along_limb = FromToRotation(kRight, joint.Axis);
    const btTransform now = ToBullet(joint.Position(), joint.Self().Rotation() * along_limb);
    // Where the limb's frame would be in its rest pose. Pairing it with `now` makes the limits
    // count from the rest pose, even if the limb is already bent when it is joined.
    const btTransform rest =
        ToBullet(joint.Position(), anchor.body_.Self().Rotation() * joint.RestRotation() * along_limb);

    hinge_ = std::make_unique<btConeTwistConstraint>(trunk, limb, trunk.getWorldTransform().inverseTimes(rest),
                                                     limb.getWorldTransform().inverseTimes(now));
    hinge_->setLimit(joint.Swing * kDegToRad, joint.Swing * kDegToRad, joint.Twist * kDegToRad);
    // The flag stops the two hinged bodies from colliding with each other.
    world_.Dynamics().addConstraint(hinge_.get(), true);
    anchor_ = &anchor;
    anchor.limbs_.push_back(this);
}

void Mover::Unjoin() {
    if (!hinge_) return;
    world_.Dynamics().removeConstraint(hinge_.get());
    hinge_.reset();
    std::erase(anchor_->limbs_, this);
    // Either side may have been holding the other up.
    if (solid_) solid_->Wake();
    if (anchor_->solid_) anchor_->solid_->Wake();
}

}  // namespace holdout
