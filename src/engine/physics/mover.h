#pragma once

#include <memory>
#include <vector>

#include "engine/core/layers.h"
#include "engine/physics/proxy.h"

class btConeTwistConstraint;

namespace holdout {

class MovingSolid;
class RagdollJoint;
class SolidWorld;

/// Moves one running body. A body with solid colliders goes through the solver; one without, such as a
/// bullet, simply flies.
class Mover {
public:
    Mover(Rigidbody& body, SolidWorld& world);
    Mover(const Mover&) = delete;
    Mover& operator=(const Mover&) = delete;
    ~Mover();

    void Attach(Proxy& proxy);
    void Detach(Proxy& proxy);
    const std::vector<Proxy*>& Colliders() const { return colliders_; }

    bool IsKinematic() const { return kinematic_; }
    /// Takes over the body's kinematic flag. True when it changed: the colliders must then be placed anew.
    bool NoticeSwitch();

    // A step, in this order, each for all movers before the next.
    void Prepare(Vec3 gravity);
    void Finish();
    void Settle();

    /// The layers that its solid colliders meet.
    LayerMask Reach() const { return reach_; }
    /// How far the last step carried it.
    Vec3 Motion() const { return motion_; }

    /// Hinges it to another body, if both are in the solver and it is not hinged yet.
    void Join(const RagdollJoint& joint, Mover& anchor);
    void Unjoin();

private:
    void Accelerate(Vec3 gravity);
    void BuildSolid();
    void DropSolid();

    Rigidbody& body_;
    SolidWorld& world_;
    std::vector<Proxy*> colliders_;
    std::unique_ptr<MovingSolid> solid_;
    LayerMask reach_;
    bool kinematic_;
    bool needs_build_ = false;
    bool used_gravity_ = true;
    uint32_t pose_version_ = 0;
    Vec3 start_{0};
    Vec3 motion_{0};

    std::unique_ptr<btConeTwistConstraint> hinge_;
    Mover* anchor_ = nullptr;
    std::vector<Mover*> limbs_;  ///< Those that are hinged to this one.
};

}  // namespace holdout
