#pragma once

class dtNavMesh;

namespace holdout {

class WalkGrid;

/// Fills `mesh` with polygons that cover the grid's open cells. False when there are none.
bool BuildNavMesh(const WalkGrid& grid, dtNavMesh& mesh);

}  // namespace holdout
