#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>
#include <vector>

#include "engine/physics/proxy.h"

class btCompoundShape;

namespace holdout {

class SolidWorld;

/// Solid colliders as one shape for the solver, in the frame of the first of them.
class SolidShape {
public:
    explicit SolidShape(std::vector<Proxy*> parts);
    SolidShape(const SolidShape&) = delete;
    SolidShape& operator=(const SolidShape&) = delete;
    ~SolidShape();

    /// Gives this shape to one of the solver's objects and puts that into the world.
    void Enter(btCollisionObject& object, SolidWorld& world);
    /// The collider behind a contact point of such an object.
    static Proxy& PartOf(const btCollisionObject& object, int index);

    btCollisionShape& Whole() const;
    /// The first collider as it is now.
    Shape Lead() const { return parts_.front()->collider.WorldShape(); }
    bool Fits(const Shape& lead) const { return lead.HasSizeOf(built_for_); }
    int Layer() const { return parts_.front()->home.layer; }

private:
    std::vector<Proxy*> parts_;
    Shape built_for_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::unique_ptr<btCompoundShape> compound_;  ///< Only for several parts.
};

/// A collider that stands in the way, wherever its object is put.
class StillSolid {
public:
    StillSolid(Proxy& proxy, SolidWorld& world);
    ~StillSolid();

    /// Goes where its object is. False when it has changed size and must be made anew.
    bool Follow();
    Proxy& GetProxy() const { return proxy_; }

private:
    Proxy& proxy_;
    SolidWorld& world_;
    SolidShape shape_;
    btCollisionObject object_;
    uint32_t pose_version_;
};

/// The solver's twin of a body that physics moves.
class MovingSolid {
public:
    MovingSolid(const Rigidbody& body, std::vector<Proxy*> parts, SolidWorld& world);
    ~MovingSolid();

    /// Goes where its object was put. False when it has changed size and must be made anew.
    bool Follow();
    void Launch(Vec3 velocity, float friction);
    /// Brings the object to where the step took the twin.
    void Carry(Object& object) const;

    /// Lets it fall asleep once it has lain still for a while, or keeps it awake for good.
    void LetRest(bool may);
    void Wake() { twin_.activate(); }

    btRigidBody& Twin() { return twin_; }

private:
    void Weigh();

    const Rigidbody& body_;
    SolidWorld& world_;
    SolidShape shape_;
    btRigidBody twin_;
    btTransform to_object_;  ///< The object's pose in the twin's frame.
    float mass_ = 0;
    bool may_rest_ = false;
};

}  // namespace holdout
