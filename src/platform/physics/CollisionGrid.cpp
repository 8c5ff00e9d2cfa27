#include "platform/physics/CollisionGrid.h"

#include <algorithm>
#include <cmath>

namespace lt {

namespace {

int cellsAcross(float extent, float cellSize) {
    float cells = std::floor(extent / cellSize) + 1;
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
    columns_ = cellsAcross(all.maxX - all.minX, cellSize_);
    rows_ = cellsAcross(all.maxY - all.minY, cellSize_);
    for (const Bounds& b : entries)
        ranges_.push_back({columnOf(b.minX), rowOf(b.minY), columnOf(b.maxX), rowOf(b.maxY)});
    countEntries();
    fillCells();
}

bool CollisionGrid::ownsPair(int cellIndex, uint32_t a, uint32_t b) const {
    const CellRange& ra = ranges_[a];
    const CellRange& rb = ranges_[b];
    int column = std::max(ra.minColumn, rb.minColumn);
    int row = std::max(ra.minRow, rb.minRow);
    return cellIndex == row * columns_ + column;
}

int CollisionGrid::columnOf(float x) const {
    float column = std::floor((x - originX_) / cellSize_);
    return column < static_cast<float>(columns_) ? static_cast<int>(column) : columns_ - 1;
}

int CollisionGrid::rowOf(float y) const {
    float row = std::floor((y - originY_) / cellSize_);
    return row < static_cast<float>(rows_) ? static_cast<int>(row) : rows_ - 1;
}

void CollisionGrid::countEntries() {
    cellStart_.assign(static_cast<size_t>(cellCount()) + 1, 0);
    for (const CellRange& r : ranges_)
        for (int row = r.minRow; row <= r.maxRow; ++row)
            for (int column = r.minColumn; column <= r.maxColumn; ++column)
                ++cellStart_[static_cast<size_t>(row * columns_ + column) + 1];
    for (size_t i = 1; i < cellStart_.size(); ++i)
        cellStart_[i] += cellStart_[i - 1];
}

void CollisionGrid::fillCells() {
    cellEntries_.resize(cellStart_.back());
    cellCursor_.assign(cellStart_.begin(), cellStart_.end() - 1);
    for (uint32_t entry = 0; entry < ranges_.size(); ++entry) {
        const CellRange& r = ranges_[entry];
        for (int row = r.minRow; row <= r.maxRow; ++row)
            for (int column = r.minColumn; column <= r.maxColumn; ++column)
                cellEntries_[cellCursor_[static_cast<size_t>(row * columns_ + column)]++] = entry;
    }
}

} // namespace lt
