/*
 * Mirrors colliders as objects of the Bullet solver, either as still obstacles or as the twin of a
 * moving body. Both kinds wrap their colliders in one shape, which also leads from a contact back
 * to the collider behind it. Before a step an object follows its collider, and a False from that
 * asks the owner to build it anew, since a shape is never resized. A moving twin is then launched
 * with a velocity, and after the step it carries its object along.
 */
#include "engine/physics/solid.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet_math.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/solid_world.h"

namespace holdout {
namespace {

// A bone that is shrunk to hide it must not become a speck that spins without bounds.
constexpr float kLeastHalfSize = 0.1F;
// Keeps small bodies from turning too easily. A cube with sides of 1 and a mass of 2 has an
// inertia of about 0.33 on each axis, which is raised to 2 * 0.5 = 1.
constexpr float kLeastInertiaPerMass = 0.5F;
/// The solver's noise is not passed on, so that an object at rest is really still.
constexpr float kLeastMove = 0.001F;
// Below these speeds, in units and radians a second, a body that may rest counts as lying still.
constexpr float kRestingSpeed = 0.8F;
constexpr float kRestingTurn = 1;

// The kind follows from the numbers: no radius makes a box, a radius without a core height a
// sphere, and the rest are capsules. Bullet's capsule height leaves out the round ends, so a
// core.y of 0.5 with a radius of 0.5 gives a height of 1 and stands 2 tall.
std::unique_ptr<btCollisionShape> MakeShape(const Shape& shape) {
    if (shape.radius == 0) return std::make_unique<btBoxShape>(ToBullet(glm::max(shape.core, kLeastHalfSize)));
    const float radius = std::max(shape.radius, kLeastHalfSize);
    if (shape.core.y == 0) return std::make_unique<btSphereShape>(radius);
    return std::make_unique<btCapsuleShape>(radius, shape.core.y * 2);
}

}  // namespace

// Needs at least one part, as the first gives the frame. If that lies at x = 2 and another at x =
// 5, both unturned, the other becomes a child at x = 3. The compound does not own its children, so
// shapes_ keeps them alive.
SolidShape::SolidShape(std::vector<Proxy*> parts) : parts_(std::move(parts)), built_for_(Lead()) {
    if (parts_.size() > 1) compound_ = std::make_unique<btCompoundShape>(false);
    for (const Proxy* part : parts_) {
        const Shape shape = part->collider.WorldShape();
        shapes_.push_back(MakeShape(shape));
        if (compound_) compound_->addChildShape(FrameOf(built_for_).inverseTimes(FrameOf(shape)), shapes_.back().get());
    }
}

SolidShape::~SolidShape() = default;

btCollisionShape& SolidShape::Whole() const { return compound_ ? *compound_ : *shapes_.front(); }

void SolidShape::Enter(btCollisionObject& object, SolidWorld& world) {
    object.setCollisionShape(&Whole());
    object.setWorldTransform(FrameOf(built_for_));
    // PartOf reads this pointer, so the shape must stay at its address for as long as the object
    // is in the world.
    object.setUserPointer(this);

    const int layer = Layer();
    // A layer becomes one bit: layer 3 is group 8.
    const auto group = static_cast<int>(1U << layer);
    const auto mask = static_cast<int>(world.MetBy(layer).bits);
    if (btRigidBody* body = btRigidBody::upcast(&object)) return world.Dynamics().addRigidBody(body, group, mask);
    world.Dynamics().addCollisionObject(&object, group, mask);
}

Proxy& SolidShape::PartOf(const btCollisionObject& object, int index) {
    const auto& shape = *static_cast<const SolidShape*>(object.getUserPointer());
    // Only a compound's contacts carry the index of a part; for a single shape the index means
    // nothing here.
    return *shape.parts_[shape.compound_ ? index : 0];
}

StillSolid::StillSolid(Proxy& proxy, SolidWorld& world)
    : proxy_(proxy), world_(world), shape_({&proxy}), pose_version_(proxy.collider.Self().PoseVersion()) {
    // Two sides' values are multiplied, so these leave the choice to the body.
    object_.setFriction(1);
    object_.setRestitution(1);
    // The world refreshes the bounds of active objects only, so one that sleeps costs nothing
    // there, but Follow must update its bounds by hand.
    object_.setActivationState(ISLAND_SLEEPING);
    shape_.Enter(object_, world);
    world_.WakeAround(object_, proxy_.home.layer);
}

StillSolid::~StillSolid() {
    // Must come before the removal, which takes away the bounds that the search for sleepers uses.
    world_.WakeAround(object_, proxy_.home.layer);
    world_.Dynamics().removeCollisionObject(&object_);
}

bool StillSolid::Follow() {
    const uint32_t version = proxy_.collider.Self().PoseVersion();
    if (std::exchange(pose_version_, version) == version) return true;
    const Shape now = shape_.Lead();
    // Whatever lay on it where it was, and whatever it now reaches into.
    world_.WakeAround(object_, proxy_.home.layer);
    object_.setWorldTransform(FrameOf(now));
    world_.Dynamics().updateSingleAabb(&object_);
    world_.WakeAround(object_, proxy_.home.layer);
    return shape_.Fits(now);
}

MovingSolid::MovingSolid(const Rigidbody& body, std::vector<Proxy*> parts, SolidWorld& world)
    : body_(body), world_(world), shape_(std::move(parts)), twin_(body.Mass, nullptr, &shape_.Whole()) {
    // Stays awake until LetRest allows sleep; the thresholds matter only from then on.
    twin_.setActivationState(DISABLE_DEACTIVATION);
    twin_.setSleepingThresholds(kRestingSpeed, kRestingTurn);
    shape_.Enter(twin_, world);
    Follow();
}

MovingSolid::~MovingSolid() { world_.Dynamics().removeRigidBody(&twin_); }

bool MovingSolid::Follow() {
    const Shape now = shape_.Lead();
    twin_.setCenterOfMassTransform(FrameOf(now));
    // Carry applies this the other way round. With the collider 1 above its object this holds y =
    // -1, so a twin at y = 5 puts the object at y = 4.
    to_object_ = FrameOf(now).inverseTimes(ToBullet(body_.Self().Position(), body_.Self().Rotation()));
    return shape_.Fits(now);
}

void MovingSolid::Weigh() {
    mass_ = body_.Mass;
    btVector3 inertia(0, 0, 0);
    shape_.Whole().calculateLocalInertia(mass_, inertia);
    twin_.setMassProps(mass_, ToBullet(glm::max(FromBullet(inertia), mass_ * kLeastInertiaPerMass)));
    twin_.updateInertiaTensor();
}

void MovingSolid::Launch(Vec3 velocity, float friction) {
    // mass_ starts at 0, so the first launch weighs the body, and later ones do so only after its
    // mass was changed.
    if (mass_ != body_.Mass) Weigh();
    const float turning = body_.Upright ? 0 : 1;
    twin_.setAngularFactor(turning);
    // Dividing instead of subtracting means that even a huge drag slows the turn toward zero and
    // never reverses it. An upright body loses its turn altogether.
    twin_.setAngularVelocity(twin_.getAngularVelocity() * turning / (1 + body_.AngularDrag * kFrameTime));
    twin_.setLinearFactor({1, body_.KeepsHeight ? 0.0F : 1.0F, 1});
    twin_.setLinearVelocity(ToBullet(velocity));
    twin_.setFriction(friction);
    twin_.setRestitution(body_.Bounciness);
}

void MovingSolid::LetRest(bool may) {
    // Repeating the same answer changes nothing, so the time that the body has lain still goes on
    // counting.
    if (std::exchange(may_rest_, may) == may) return;
    // Has to be forced, because Bullet's plain setter does not leave DISABLE_DEACTIVATION.
    twin_.forceActivationState(may ? ACTIVE_TAG : DISABLE_DEACTIVATION);
    twin_.setDeactivationTime(0);
    if (may) world_.NoteResting(shape_.Layer());
}

void MovingSolid::Carry(Object& object) const {
    // Asleep, it has not moved since the last step.
    if (!twin_.isActive()) return;
    const btTransform pose = twin_.getWorldTransform() * to_object_;
    const Vec3 position = FromBullet(pose.getOrigin());
    if (!body_.Upright) return object.SetPose(position, FromBullet(pose.getRotation()));
    if (LengthSquared(position - object.Position()) > kLeastMove * kLeastMove) object.SetPosition(position);
}

}  // namespace holdout
