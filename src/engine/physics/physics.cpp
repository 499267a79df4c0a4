/*
 * Answers ray and overlap questions in two stages: the collider index offers candidates by their
 * bounds, then Sweep or Distance tests the shapes kept in their proxies. Those shapes are only as
 * recent as the index's last refresh, which SyncPoses makes due again. Answers are copied into
 * vectors of their own, so they outlast the index's shared buffer.
 */
#include "engine/physics/physics.h"

#include "engine/physics/simulation.h"

namespace holdout {

Physics::Physics(App& app) : simulation_(app.Get<Simulation>()) {}

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask layers) {
    const std::vector<RayHit> hits = RaycastAll(origin, direction, distance, layers);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RayHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float distance, LayerMask layers) {
    const float length = std::min(distance, kFar);
    const Vec3 way = Normalized(direction) * length;
    std::vector<RayHit> hits;
    if (length <= 0 || way == Vec3{0}) return hits;

    for (const Proxy* proxy : simulation_.Colliders().Along(origin, origin + way, layers)) {
        // A ray is a sphere of radius 0 swept along `way`. A fraction of 0.25 on a length of 40 is
        // a hit at distance 10.
        const std::optional<Impact> impact = Sweep(Shape::Sphere(origin, 0), way, proxy->shape);
        if (!impact || impact->fraction == 0) continue;
        hits.push_back({&proxy->collider, origin + way * impact->fraction, impact->normal, length * impact->fraction});
    }
    // The id settles equal distances, so the order does not depend on the layout of the trees.
    std::ranges::sort(hits, {}, [](const RayHit& hit) { return std::pair(hit.distance, hit.collider->Id()); });
    return hits;
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    return Overlap(Shape::Sphere(center, radius), layers);
}

std::vector<Collider*> Physics::OverlapBox(Vec3 center, Vec3 half_extents, Quat rotation, LayerMask layers) {
    return Overlap(Shape::Box(center, half_extents, rotation), layers);
}

std::vector<Collider*> Physics::Overlap(const Shape& volume, LayerMask layers) {
    std::vector<Collider*> found;
    for (const Proxy* proxy : simulation_.Colliders().Near(volume.GetBounds(), layers)) {
        // Touching counts as overlapping, as the distance is then 0.
        if (Distance(volume, proxy->shape) <= 0) found.push_back(&proxy->collider);
    }
    std::ranges::sort(found, {}, &Collider::Id);
    return found;
}

void Physics::SyncPoses() { simulation_.Colliders().ExpectMoves(); }

std::vector<Shape> Physics::Scenery(LayerMask layers) {
    SyncPoses();
    std::vector<Shape> shapes;
    // Reaches kFar from the world's origin; anything wholly beyond that is left out.
    for (const Collider* collider : OverlapSphere(Vec3{0}, kFar, layers)) {
        if (!collider->IsTrigger && collider->Body() == nullptr) shapes.push_back(collider->WorldShape());
    }
    return shapes;
}

uint64_t Physics::MembersVersion(LayerMask layers) { return simulation_.Colliders().MembersVersion(layers); }

}  // namespace holdout
