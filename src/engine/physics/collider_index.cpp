/*
 * Keeps one bounding volume tree per layer and finds the proxies that may be near a box or a
 * segment. Once moves are expected, the first search of a layer that has members refreshes it:
 * shapes and motions are read again and the leaves of moved colliders are updated. All searches
 * fill the same buffer, and their callers still have to test the exact shapes.
 */
#include "engine/physics/collider_index.h"

#include <bit>

#include "engine/physics/bullet_math.h"
#include "engine/physics/mover.h"

namespace holdout {
namespace {

/// A moving collider's leaf is this much too large, so that it need not be moved in every step.
constexpr float kLeafSlack = 1;

btDbvtVolume VolumeOf(const Bounds& bounds) {
    return btDbvtVolume::FromCE(ToBullet(bounds.center), ToBullet(bounds.size * 0.5F));
}

/// Holds the collider both before and after the last step.
Bounds SweptBounds(const Proxy& proxy) {
    const Bounds now = proxy.shape.GetBounds();
    // Size 1, now at x = 10 after a motion of 4, gives centre 8 and size 5: from 5.5 to 10.5,
    // which covers the old place around 6.
    return {now.center - proxy.motion * 0.5F, now.size + glm::abs(proxy.motion)};
}

/// Returns whether it has moved.
bool CatchUp(Proxy& proxy) {
    // Set before the early return, so that a collider that has stopped does not keep an old
    // motion.
    proxy.motion = proxy.mover != nullptr ? proxy.mover->Motion() : Vec3{0};
    const uint32_t version = proxy.collider.Self().PoseVersion();
    if (version == proxy.pose_version) return false;
    proxy.pose_version = version;
    proxy.shape = proxy.collider.WorldShape();
    return true;
}

class Gatherer : public btDbvt::ICollide {
public:
    explicit Gatherer(std::vector<Proxy*>& found) : found_(found) {}

    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override { found_.push_back(static_cast<Proxy*>(leaf->data)); }

private:
    std::vector<Proxy*>& found_;
};

}  // namespace

void ColliderIndex::Insert(Proxy& proxy) {
    Layer& layer = layers_[proxy.home.layer];
    proxy.shape = proxy.collider.WorldShape();
    proxy.pose_version = proxy.collider.Self().PoseVersion();
    // The leaf keeps the proxy's address, so the proxy must stay where it is until Erase.
    proxy.leaf = layer.tree.insert(VolumeOf(proxy.shape.GetBounds()), &proxy);
    layer.members.push_back(&proxy);
    ++layer.version;
}

void ColliderIndex::Erase(Proxy& proxy) {
    // The home must still name the layer used by Insert, so erase before changing it.
    Layer& layer = layers_[proxy.home.layer];
    layer.tree.remove(proxy.leaf);
    std::erase(layer.members, &proxy);
    ++layer.version;
}

void ColliderIndex::Refresh(int layer) {
    fresh_.bits |= 1U << layer;
    btDbvt& tree = layers_[layer].tree;
    for (Proxy* proxy : layers_[layer].members) {
        if (!CatchUp(*proxy)) continue;
        btDbvtVolume volume = VolumeOf(SweptBounds(*proxy));
        // Bullet leaves the tree alone while the old volume contains the new one; otherwise it
        // grows the new one by the slack and reinserts the leaf.
        tree.update(proxy->leaf, volume, kLeafSlack);
    }
    tree.optimizeIncremental(1);
}

template <class Search>
std::span<Proxy* const> ColliderIndex::Collect(LayerMask layers, Search search) {
    found_.clear();
    Gatherer gatherer(found_);
    // Clears the lowest set bit each turn: a mask of binary 1010 visits layer 1, then layer 3.
    for (uint32_t left = layers.bits; left != 0; left &= left - 1) {
        const int layer = std::countr_zero(left);
        if (layers_[layer].members.empty()) continue;
        if (!fresh_.Has(layer)) Refresh(layer);
        search(layers_[layer].tree, gatherer);
    }
    return found_;
}

std::span<Proxy* const> ColliderIndex::Near(const Bounds& bounds, LayerMask layers) {
    const btDbvtVolume volume = VolumeOf(bounds);
    return Collect(layers, [&](btDbvt& tree, Gatherer& gatherer) { tree.collideTV(tree.m_root, volume, gatherer); });
}

std::span<Proxy* const> ColliderIndex::Along(Vec3 from, Vec3 to, LayerMask layers) {
    return Collect(layers, [&](btDbvt& tree, Gatherer& gatherer) {
        btDbvt::rayTest(tree.m_root, ToBullet(from), ToBullet(to), gatherer);
    });
}

std::span<Proxy* const> ColliderIndex::Passed(Proxy& proxy, LayerMask layers) {
    // The proxy's own layer may not be among those searched, yet its shape and motion must be
    // current for the swept bounds.
    if (!fresh_.Has(proxy.home.layer)) Refresh(proxy.home.layer);
    return Near(SweptBounds(proxy), layers);
}

uint64_t ColliderIndex::MembersVersion(LayerMask layers) const {
    uint64_t sum = 0;
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (layers.Has(layer)) sum += layers_[layer].version;
    }
    // Versions only grow, so for the same mask a change in any layer changes the sum. Sums of
    // different masks cannot be compared.
    return sum;
}

}  // namespace holdout
