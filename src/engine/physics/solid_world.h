#pragma once

#include <array>
#include <map>
#include <memory>

#include "engine/core/layers.h"
#include "engine/physics/proxy.h"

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
    void NoteContacts(ContactBook& book);

private:
    struct Solver;

    const LayerMatrix& meets_;
    std::unique_ptr<Solver> solver_;
    std::array<std::map<uint64_t, std::unique_ptr<StillSolid>>, kLayerCount> stills_;
};

}  // namespace holdout
