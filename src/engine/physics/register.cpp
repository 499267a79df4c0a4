/*
 * Makes the physics and 2D picking components known to the registry, along with the settings table
 * "physics"; a new component type must be listed here.
 */
#include "engine/register.h"

#include "engine/data/registry.h"
#include "engine/physics/picking_2d.h"
#include "engine/physics/ragdoll_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation.h"

namespace holdout {

void RegisterPhysics(Registry& registry) {
    registry.Add<BoxCollider, SphereCollider, CapsuleCollider, Rigidbody, RagdollJoint, BoxCollider2D, Rigidbody2D>();
    registry.AddTable<PhysicsSettings>("physics");
}

}  // namespace holdout
