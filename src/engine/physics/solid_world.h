#pragma once

#include <array>
#include <map>
#include <memory>

#include "engine/core/layers.h"
#include "engine/physics/proxy.h"

class btCollisionObject;
class btDynamicsWorld;

namespace holdout {

class ContactBook;
class StillSolid;

/// For each layer, those that it meets.
using LayerMatrix = std::array<LayerMask, kLayerCount>;

/// Keeps solid colliders out of each other. Triggers and queries never come here.
class SolidWorld {
public:
    explicit SolidWorld(const LayerMatrix& meets);
    ~SolidWorld();

    btDynamicsWorld& Dynamics();
    LayerMask MetBy(int layer) const { return meets_[layer]; }

    // Colliders that physics does not move: those without a body, or with a kinematic one.
    void AddStill(Proxy& proxy);
    void RemoveStill(const Proxy& proxy);

    /// `reachable` are the layers that some moving body meets; the others need not be kept up to date.
    void Step(LayerMask reachable);

    /// A body of the layer may fall asleep from now on.
    void NoteResting(int layer) { woken_by_.bits |= MetBy(layer).bits; }
    /// Wakes the sleepers that a still object of the layer reaches into where it is now, for when it moves,
    /// comes or goes.
    void WakeAround(const btCollisionObject& object, int layer);
    void NoteContacts(ContactBook& book);

private:
    struct Solver;

    const LayerMatrix& meets_;
    std::unique_ptr<Solver> solver_;
    LayerMask woken_by_;  ///< The layers that some body which may sleep meets.
    std::array<std::map<uint64_t, std::unique_ptr<StillSolid>>, kLayerCount> stills_;
};

}  // namespace holdout
