/*
 * Lays a square grid over the ground's bounds and works out which cells a walker can stand in.
 * Cover must run first, since Mark relies on the origin, cell size and counts it sets. Ground then
 * opens cells and blockers close them, in that order, because the last mark on a cell wins.
 */
#include "engine/navigation/walk_grid.h"

namespace holdout {
namespace {

constexpr float kFinestCell = 1;
/// A very wide ground gets larger cells rather than a long build.
constexpr float kMostCellsAcross = 500;
/// Anything lower is walked over.
constexpr float kStepHeight = 0.2F;

}  // namespace

WalkGrid::WalkGrid(const std::vector<Shape>& ground, const std::vector<Shape>& blockers, float walker_radius,
                   float walker_height) {
    if (ground.empty()) return;
    Cover(ground);
    for (const Shape& piece : ground) Mark(piece, piece.center.y, 0, true);

    const float feet = origin_.y + kStepHeight;
    const float head = origin_.y + walker_height;
    for (const Shape& blocker : blockers) {
        const Bounds bounds = blocker.GetBounds();
        if (bounds.Max().y < feet || bounds.Min().y > head) continue;
        // Tests at the walker's height nearest the blocker's centre. A reach of at least one cell
        // keeps a thin wall from slipping between cell centres when the walker is narrower than a
        // cell.
        Mark(blocker, std::clamp(blocker.center.y, feet, head), std::max(walker_radius, cell_size_), false);
    }
}

void WalkGrid::Cover(const std::vector<Shape>& ground) {
    Vec3 low = ground.front().center;
    Vec3 high = low;
    for (const Shape& piece : ground) {
        low = glm::min(low, piece.GetBounds().Min());
        high = glm::max(high, piece.GetBounds().Max());
    }
    const Vec3 size = high - low;
    origin_ = {low.x, high.y, low.z};
    // A ground 300 across keeps cells of 1, while one 1000 across gets cells of 2.
    cell_size_ = std::max(kFinestCell, std::max(size.x, size.z) / kMostCellsAcross);
    // The cast drops a part cell at the far edge: 10.6 units at a cell size of 1 make 10 columns.
    columns_ = static_cast<int>(size.x / cell_size_);
    rows_ = static_cast<int>(size.z / cell_size_);
    open_.resize(static_cast<size_t>(columns_) * rows_);
}

void WalkGrid::Mark(const Shape& shape, float height, float reach, bool open) {
    const Bounds bounds = shape.GetBounds();
    // The bounds, widened by the reach, limit which cells are tested, and the clamping keeps the
    // indexes inside the grid.
    const Vec3 first = glm::max((bounds.Min() - reach - origin_) / cell_size_, 0.0F);
    const Vec3 last = glm::min((bounds.Max() + reach - origin_) / cell_size_, Vec3(columns_ - 1, 0, rows_ - 1));
    for (int row = static_cast<int>(first.z); row <= static_cast<int>(last.z); ++row) {
        for (int column = static_cast<int>(first.x); column <= static_cast<int>(last.x); ++column) {
            const Vec3 center = origin_ + (Vec3(column, 0, row) + 0.5F) * cell_size_;
            const Shape spot = Shape::Sphere({center.x, height, center.z}, reach);
            if (Distance(spot, shape) <= 0) open_[row * columns_ + column] = open ? 1 : 0;
        }
    }
}

}  // namespace holdout
