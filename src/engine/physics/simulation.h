#pragma once

#include <map>
#include <vector>

#include "engine/physics/collider_index.h"
#include "engine/physics/contact_book.h"
#include "engine/physics/mover.h"
#include "engine/physics/solid_world.h"

namespace holdout {

/// The table in data/physics.
struct PhysicsSettings {
    Vec3 Gravity{0};

    static void Describe(Description<PhysicsSettings>& d) { d.Field("Gravity", &PhysicsSettings::Gravity); }
};

/// One game's running colliders, bodies and joints, and the step that moves them. Everything is gone through
/// in the order of its creation, never by address, so that a game replays exactly.
/// Only this folder includes it: the game asks `Physics`.
class Simulation {
public:
    explicit Simulation(App& app);

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Reshape(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(RagdollJoint& joint);
    void Remove(RagdollJoint& joint);

    /// With all the new colliders in it.
    ColliderIndex& Colliders();

private:
    void Step();
    void NoticeChanges();
    void MoveBodies();
    void JoinLimbs();
    void NoteTriggers(Proxy& own);

    /// Colliders wait for their place until they are needed, so that their creator can still set them up.
    void PlaceWaiting();
    void Place(Proxy& proxy);
    void Displace(Proxy& proxy);
    void Displace(Mover& mover);
    Mover* MoverOf(const Rigidbody* body);

    App& app_;
    Vec3 gravity_;
    LayerMatrix meets_;
    std::map<uint64_t, Proxy> proxies_;
    std::vector<Proxy*> waiting_;
    std::vector<Proxy*> trigger_listeners_;
    std::vector<RagdollJoint*> joints_;
    ColliderIndex index_;
    SolidWorld solids_{meets_};
    std::map<uint64_t, Mover> movers_;
    ContactBook contacts_;
};

}  // namespace holdout
