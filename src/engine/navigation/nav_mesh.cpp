#include "engine/navigation/nav_mesh.h"

#include <array>

#include "engine/navigation/nav_mesh_builder.h"

namespace holdout {
namespace {

constexpr int kMostSearchNodes = 8192;
constexpr int kLongestCorridor = 512;
/// Most points are on or beside the graph, so the search for the nearest polygon starts small.
constexpr std::array kSearchReaches{4.0F, 32.0F, 256.0F, 100000.0F};
/// Only a point that is found farther off than this was really off the graph.
constexpr float kRoundingError = 0.01F;

}  // namespace

NavMesh::NavMesh(const WalkGrid& grid) : height_(grid.Origin().y) {
    if (!BuildNavMesh(grid, mesh_)) return;
    is_empty_ = dtStatusFailed(query_.init(&mesh_, kMostSearchNodes));
}

std::optional<NavMesh::Place> NavMesh::Locate(Vec3 point) const {
    if (is_empty_ || !IsFinite(point)) return std::nullopt;
    point.y = height_;
    for (const float reach : kSearchReaches) {
        const Vec3 extents{reach};
        Place place;
        query_.findNearestPoly(&point.x, &extents.x, &filter_, &place.polygon, &place.point.x);
        place.point.y = height_;
        const float distance = glm::distance(point, place.point);
        if (place.polygon == 0 || distance > reach) continue;
        if (distance < kRoundingError) place.point = point;
        return place;
    }
    return std::nullopt;
}

std::optional<Vec3> NavMesh::Nearest(Vec3 point) const {
    const std::optional<Place> place = Locate(point);
    return place ? std::optional(place->point) : std::nullopt;
}

std::vector<Vec3> NavMesh::Corners(Vec3 from, Vec3 to) const {
    const std::optional<Place> start = Locate(from);
    const std::optional<Place> goal = Locate(to);
    if (!start || !goal) return {};
    if (IsInSight(*start, *goal)) return {start->point, goal->point};
    return Shorten(Search(*start, *goal));
}

bool NavMesh::IsInSight(const Place& from, const Place& to) const {
    constexpr float kAllTheWay = 0.999F;
    dtRaycastHit hit{};
    query_.raycast(from.polygon, &from.point.x, &to.point.x, &filter_, 0, &hit);
    return hit.t >= kAllTheWay;
}

std::vector<Vec3> NavMesh::Search(const Place& from, const Place& to) const {
    std::array<dtPolyRef, kLongestCorridor> corridor{};
    int polygons = 0;
    query_.findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &filter_, corridor.data(), &polygons,
                    kLongestCorridor);
    // This moves a goal that the corridor does not reach onto its last polygon.
    std::vector<Vec3> corners(polygons + 2);
    int count = 0;
    query_.findStraightPath(&from.point.x, &to.point.x, corridor.data(), polygons, &corners.front().x, nullptr, nullptr,
                            &count, static_cast<int>(corners.size()));
    corners.resize(count);
    for (Vec3& corner : corners) corner.y = height_;
    return corners;
}

// The search measures between the middles of edges, so on open ground it takes needless bends.
std::vector<Vec3> NavMesh::Shorten(const std::vector<Vec3>& corners) const {
    constexpr float kOffTheCorner = 0.05F;
    std::vector<Vec3> kept;
    for (size_t i = 0; i < corners.size(); ++i) {
        if (i > 0 && i + 1 < corners.size()) {
            const std::optional<Place> from = Locate(MoveTowards(kept.back(), corners[i + 1], kOffTheCorner));
            if (from && IsInSight(*from, {0, corners[i + 1]})) continue;
        }
        kept.push_back(corners[i]);
    }
    return kept;
}

}  // namespace holdout
