#include "engine/physics/solid_world.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet_math.h"
#include "engine/physics/capsule_box.h"
#include "engine/physics/contact_book.h"
#include "engine/physics/solid.h"

namespace holdout {
namespace {

/// Solids count as touching across this gap, so that a resting contact never flickers.
constexpr float kContactGap = 0.05F;
constexpr int kSolverIterations = 8;
/// The share of an overlap that is undone in each step.
constexpr float kOverlapRecovery = 0.7F;
constexpr float kLeastBounceSpeed = 4;
/// The pools only save allocations, and are far larger by default.
constexpr int kPooledContacts = 1024;
/// How long a body that may rest must lie still before it sleeps. Only such bodies ever sleep, so the
/// solver's one setting for all of them is theirs.
constexpr float kSecondsToSleep = 0.5F;

/// Wakes the sleeping bodies whose bounds it is shown.
class Waker : public btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!object->isStaticOrKinematicObject() && !object->isActive()) object->activate();
        return true;
    }
};

/// Pairs the solids whose layers meet, unless neither can move.
class PairFilter : public btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 && (Moves(*a) || Moves(*b));
    }
    static bool Moves(const btBroadphaseProxy& proxy) {
        return !static_cast<const btCollisionObject*>(proxy.m_clientObject)->isStaticObject();
    }
};

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPooledContacts;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
    return info;
}

void NoteContact(const btPersistentManifold& manifold, const btManifoldPoint& point, ContactBook& book) {
    const Proxy& a = SolidShape::PartOf(*manifold.getBody0(), point.m_index0);
    const Proxy& b = SolidShape::PartOf(*manifold.getBody1(), point.m_index1);
    const Vec3 toward_a = FromBullet(point.m_normalWorldOnB);
    if (a.hears_collisions) book.Note(ContactBook::Kind::Collision, a.collider, b.collider, 1, toward_a);
    if (b.hears_collisions) book.Note(ContactBook::Kind::Collision, b.collider, a.collider, 1, -toward_a);
}

}  // namespace

struct SolidWorld::Solver {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    CapsuleBoxAlgorithm::CreateFunc capsule_box;
    CapsuleBoxAlgorithm::CreateFunc box_capsule;
    PairFilter filter;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver impulses;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &impulses, &configuration};
};

SolidWorld::SolidWorld(const LayerMatrix& meets) : meets_(meets), solver_(std::make_unique<Solver>()) {
    CapsuleBoxAlgorithm::Register(solver_->dispatcher, solver_->capsule_box, solver_->box_capsule);
    btDiscreteDynamicsWorld& world = solver_->world;
    world.setGravity({0, 0, 0});  // Each mover adds its own.
    world.setForceUpdateAllAabbs(false);
    world.getPairCache()->setOverlapFilterCallback(&solver_->filter);

    btContactSolverInfo& tuning = world.getSolverInfo();
    tuning.m_numIterations = kSolverIterations;
    tuning.m_erp2 = kOverlapRecovery;
    tuning.m_restitutionVelocityThreshold = kLeastBounceSpeed;
    // Undoing an overlap never gives speed: a pet that is walked into a wall must not drift off it.
    tuning.m_splitImpulsePenetrationThreshold = 0;
    gDeactivationTime = kSecondsToSleep;
}

SolidWorld::~SolidWorld() = default;

btDynamicsWorld& SolidWorld::Dynamics() { return solver_->world; }

void SolidWorld::AddStill(Proxy& proxy) {
    stills_[proxy.home.layer][proxy.collider.Id()] = std::make_unique<StillSolid>(proxy, *this);
}

void SolidWorld::RemoveStill(const Proxy& proxy) { stills_[proxy.home.layer].erase(proxy.collider.Id()); }

void SolidWorld::Step(LayerMask reachable) {
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (!reachable.Has(layer)) continue;
        for (const auto& [id, still] : stills_[layer]) {
            if (!still->Follow()) AddStill(still->GetProxy());
        }
    }
    solver_->world.stepSimulation(kFrameTime, 0);
}

void SolidWorld::WakeAround(const btCollisionObject& object, int layer) {
    const btBroadphaseProxy* bounds = object.getBroadphaseHandle();
    if (bounds == nullptr || !woken_by_.Has(layer)) return;
    Waker waker;
    solver_->broadphase.aabbTest(bounds->m_aabbMin, bounds->m_aabbMax, waker);
}

void SolidWorld::NoteContacts(ContactBook& book) {
    for (int i = 0; i < solver_->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *solver_->dispatcher.getManifoldByIndexInternal(i);
        for (int k = 0; k < manifold.getNumContacts(); ++k) {
            if (manifold.getContactPoint(k).getDistance() > kContactGap) continue;
            NoteContact(manifold, manifold.getContactPoint(k), book);
            break;
        }
    }
}

}  // namespace holdout
