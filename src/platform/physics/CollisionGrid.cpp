#include "platform/physics/CollisionGrid.h"

#include <algorithm>

namespace lt {

namespace {

// Offsets from the grid's origin are not negative here, so truncating is flooring.
int cellsAcross(float extent, float perCell) {
    float cells = extent * perCell + 1;
    return cells < CollisionGrid::maxCellsPerAxis ? static_cast<int>(cells) : CollisionGrid::maxCellsPerAxis;
}

} // namespace

void CollisionGrid::rebuild(std::span<const Bounds> entries) {
    ranges_.clear();
    if (entries.empty()) {
        columns_ = rows_ = 0;
        cellStart_.assign(1, 0);
        cellEntries_.clear();
        return;
    }
    Bounds all = entries.front();
    for (const Bounds& b : entries)
        all = all.merged(b);
    originX_ = all.minX;
    originY_ = all.minY;
    perCell_ = 1.0f / cellSize_;
    columns_ = cellsAcross(all.maxX - all.minX, perCell_);
    rows_ = cellsAcross(all.maxY - all.minY, perCell_);
    ranges_.resize(entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
        ranges_[i] = cellsCovering(entries[i]);
    countEntries();
    fillCells();
}

// The counts are written through plain pointers held in locals: written through the
// vectors, every store might alias the grid's own fields and force them to be reloaded.
void CollisionGrid::countEntries() {
    cellStart_.assign(static_cast<size_t>(columns_ * rows_) + 1, 0);
    uint32_t* counts = cellStart_.data() + 1;
    const int columns = columns_;
    for (const CellRange& r : ranges_)
        for (int row = r.minRow; row <= r.maxRow; ++row)
            for (int column = r.minColumn; column <= r.maxColumn; ++column)
                ++counts[row * columns + column];
    for (size_t i = 1; i < cellStart_.size(); ++i)
        cellStart_[i] += cellStart_[i - 1];
}

void CollisionGrid::fillCells() {
    cellEntries_.resize(cellStart_.back());
    cellCursor_.assign(cellStart_.begin(), cellStart_.end() - 1);
    uint32_t* cursor = cellCursor_.data();
    uint32_t* out = cellEntries_.data();
    const CellRange* ranges = ranges_.data();
    const int columns = columns_;
    const uint32_t count = static_cast<uint32_t>(ranges_.size());
    for (uint32_t entry = 0; entry < count; ++entry) {
        const CellRange r = ranges[entry];
        for (int row = r.minRow; row <= r.maxRow; ++row)
            for (int column = r.minColumn; column <= r.maxColumn; ++column)
                out[cursor[row * columns + column]++] = entry;
    }
}

} // namespace lt
