/*
 * Turns the open cells of a walk grid into a Detour mesh. Recast lays the cells out as a flat
 * heightfield, groups them into regions, traces their outlines and cuts these into convex
 * polygons; each step feeds the next, and the first that fails ends the build with false. The
 * polygons are then flagged, packed and loaded into the caller's mesh.
 */
#include "engine/navigation/nav_mesh_builder.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/navigation/walk_grid.h"

namespace holdout {
namespace {

// The ground is flat, so heights only have to be consistent.
constexpr float kCellHeight = 0.1F;
// Each open cell is a single span with nothing above it and neighbours at its own height, so
// neither limit shuts a cell out.
constexpr int kHeadroom = 3;
constexpr int kClimb = 1;

// In cells.
constexpr int kSmallestIsland = 30;
constexpr int kSmallestRegion = 400;
constexpr float kOutlineError = 1;
constexpr int kLongestEdge = 24;

constexpr unsigned short kWalkableFlag = 1;

bool LayCells(rcContext& context, const WalkGrid& grid, rcCompactHeightfield& cells) {
    const Vec3 low = grid.Origin();
    const Vec3 high = low + Vec3(grid.Columns(), 1, grid.Rows()) * grid.CellSize();
    rcHeightfield field;
    if (!rcCreateHeightfield(&context, field, grid.Columns(), grid.Rows(), &low.x, &high.x, grid.CellSize(),
                             kCellHeight)) {
        return false;
    }
    for (int row = 0; row < grid.Rows(); ++row) {
        for (int column = 0; column < grid.Columns(); ++column) {
            // A closed cell gets no span at all, which leaves a hole that the outlines go round.
            if (grid.IsOpen(column, row)) rcAddSpan(&context, field, column, row, 0, 1, RC_WALKABLE_AREA, kClimb);
        }
    }
    return rcBuildCompactHeightfield(&context, kHeadroom, kClimb, field, cells) && cells.spanCount > 0;
}

bool TracePolygons(const WalkGrid& grid, rcPolyMesh& polygons) {
    rcContext context(false);
    rcCompactHeightfield cells;
    rcContourSet outlines;
    return LayCells(context, grid, cells) && rcBuildDistanceField(&context, cells) &&
           rcBuildRegions(&context, cells, 0, kSmallestIsland, kSmallestRegion) &&
           rcBuildContours(&context, cells, kOutlineError, kLongestEdge, outlines) &&
           rcBuildPolyMesh(&context, outlines, DT_VERTS_PER_POLYGON, polygons);
}

// The result only points into the arrays of `polygons`, which must stay alive until the data is
// packed.
dtNavMeshCreateParams Describe(const rcPolyMesh& polygons) {
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.cs = polygons.cs;
    params.ch = polygons.ch;
    params.buildBvTree = true;
    return params;
}

}  // namespace

bool BuildNavMesh(const WalkGrid& grid, dtNavMesh& mesh) {
    rcPolyMesh polygons;
    if (grid.Columns() == 0 || grid.Rows() == 0 || !TracePolygons(grid, polygons)) return false;
    // Recast leaves the flags at zero, and a default query filter passes over polygons without a
    // flag, so no search would find any.
    std::fill_n(polygons.flags, polygons.npolys, kWalkableFlag);

    dtNavMeshCreateParams params = Describe(polygons);
    unsigned char* data = nullptr;
    int size = 0;
    // The flag hands the buffer over to the mesh, which frees it.
    return dtCreateNavMeshData(&params, &data, &size) && dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA));
}

}  // namespace holdout
