#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <array>
#include <span>
#include <vector>

#include "engine/core/layers.h"
#include "engine/physics/proxy.h"

namespace holdout {

/// Finds colliders by place. Each layer has its own tree, which catches up with its colliders only when it is
/// asked: layers that nobody looks at, such as the bones of living heroes, cost nothing.
class ColliderIndex {
public:
    void Insert(Proxy& proxy);
    void Erase(Proxy& proxy);
    /// Anything may have moved since the last question.
    void ExpectMoves() { fresh_ = {}; }

    // Candidates, by their bounds. An answer is good until the next question.
    std::span<Proxy* const> Near(const Bounds& bounds, LayerMask layers);
    std::span<Proxy* const> Along(Vec3 from, Vec3 to, LayerMask layers);
    /// Those near the way that a collider went in the last step.
    std::span<Proxy* const> Passed(Proxy& proxy, LayerMask layers);

    uint64_t MembersVersion(LayerMask layers) const;

private:
    struct Layer {
        btDbvt tree;
        std::vector<Proxy*> members;
        uint64_t version = 0;
    };

    template <class Search>
    std::span<Proxy* const> Collect(LayerMask layers, Search search);
    void Refresh(int layer);

    std::array<Layer, kLayerCount> layers_;
    LayerMask fresh_;
    std::vector<Proxy*> found_;
};

}  // namespace holdout
