#pragma once

#include <vector>

#include "engine/physics/shape.h"

namespace holdout {

/// The flat top of the ground as square cells, each open when a walker can stand in it.
class WalkGrid {
public:
    WalkGrid(const std::vector<Shape>& ground, const std::vector<Shape>& blockers, float walker_radius,
             float walker_height);

    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    float CellSize() const { return cell_size_; }
    /// The corner of the first cell, at the height of the ground.
    Vec3 Origin() const { return origin_; }
    bool IsOpen(int column, int row) const { return open_[row * columns_ + column] != 0; }

private:
    void Cover(const std::vector<Shape>& ground);
    /// Opens or closes the cells whose centres, at a height, are within `reach` of a shape.
    void Mark(const Shape& shape, float height, float reach, bool open);

    Vec3 origin_{0};
    float cell_size_ = 1;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<uint8_t> open_;
};

}  // namespace holdout
