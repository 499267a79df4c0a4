#pragma once

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <LinearMath/btTransform.h>

class btBoxShape;
class btCapsuleShape;
class btCollisionDispatcher;
class btPersistentManifold;

namespace holdout {

/// Where a capsule and a box come nearest, as the solver takes a contact: the normal points out of the box
/// toward the capsule, the point lies on the box, and the distance is negative where they overlap.
struct CapsuleBoxContact {
    btVector3 normal;
    btVector3 point_on_box;
    btScalar distance;
};

/// Both shapes are rounded by their margins, as the solver sees them.
CapsuleBoxContact Nearest(const btCapsuleShape& capsule, const btTransform& capsule_pose, const btBoxShape& box,
                          const btTransform& box_pose);

/// Contacts of a capsule with a box, worked out directly rather than by the general search for convex
/// shapes, which walkers pressing on walls and standing on the ground would otherwise spend most of a step in.
class CapsuleBoxAlgorithm : public btActivatingCollisionAlgorithm {
public:
    CapsuleBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* first,
                        const btCollisionObjectWrapper* second, bool capsule_second);
    ~CapsuleBoxAlgorithm() override;

    void processCollision(const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second,
                          const btDispatcherInfo& info, btManifoldResult* result) override;
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override;

    struct CreateFunc : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                       const btCollisionObjectWrapper* first,
                                                       const btCollisionObjectWrapper* second) override;
    };

    /// Has the dispatcher use it for capsules and boxes in either order. The function must outlive it.
    static void Register(btCollisionDispatcher& dispatcher, CreateFunc& capsule_first, CreateFunc& box_first);

private:
    btPersistentManifold* manifold_ = nullptr;
    bool owns_manifold_ = false;
    bool capsule_second_;
};

}  // namespace holdout
