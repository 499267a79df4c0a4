#pragma once

#include <recastnavigation/DetourNavMeshQuery.h>

#include <optional>
#include <vector>

#include "engine/navigation/walk_grid.h"

namespace holdout {

/// The open cells of a grid as a graph of convex polygons, and the searches on it.
class NavMesh {
public:
    explicit NavMesh(const WalkGrid& grid);

    std::optional<Vec3> Nearest(Vec3 point) const;
    /// The ends of the way and the corners between them. Empty when nothing can be walked on.
    std::vector<Vec3> Corners(Vec3 from, Vec3 to) const;

private:
    struct Place {
        dtPolyRef polygon = 0;
        Vec3 point{0};
    };

    std::optional<Place> Locate(Vec3 point) const;
    bool IsInSight(const Place& from, const Place& to) const;
    std::vector<Vec3> Search(const Place& from, const Place& to) const;
    std::vector<Vec3> Shorten(const std::vector<Vec3>& corners) const;

    dtNavMesh mesh_;
    dtNavMeshQuery query_;
    dtQueryFilter filter_;
    float height_;
    bool is_empty_ = true;
};

}  // namespace holdout
