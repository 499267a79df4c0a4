#pragma once

#include <optional>
#include <vector>

#include "engine/core/layers.h"
#include "engine/physics/collider.h"

namespace holdout {

class Simulation;

struct RayHit {
    Collider* collider = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

/// Questions about what is where. They see triggers too. New colliders are seen at once, and moved ones by
/// the next step at the latest.
class Physics {
public:
    /// Longer than any level.
    static constexpr float kFar = 10000;

    explicit Physics(App& app);

    /// The nearest collider on the ray, leaving out those it starts in. The direction may have any length.
    std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float distance = kFar,
                                  LayerMask layers = LayerMask::Everything());
    /// All of them, the nearest first.
    std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float distance = kFar,
                                   LayerMask layers = LayerMask::Everything());

    // The colliders that reach into a volume, the oldest first.
    std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::Everything());
    std::vector<Collider*> OverlapBox(Vec3 center, Vec3 half_extents, Quat rotation,
                                      LayerMask layers = LayerMask::Everything());

    /// Lets the next question see what was moved since the last step.
    void SyncPoses();

    /// The solid colliders without a body.
    std::vector<Shape> Scenery(LayerMask layers);
    /// Moves on whenever a collider enters or leaves one of the layers.
    uint64_t MembersVersion(LayerMask layers);

private:
    std::vector<Collider*> Overlap(const Shape& volume, LayerMask layers);

    Simulation& simulation_;
};

}  // namespace holdout
