#pragma once

#include "platform/physics/Bounds.h"

#include <cstdint>
#include <span>
#include <vector>

namespace lt {

// A uniform grid over the bounds of one step's entries. An entry goes into every cell its
// bounds cover; each cell lists its entries in ascending index order. Cells are stored row
// after row, so the cells of a row can be walked as one list. The grid spans only
// what its entries occupy and has at most maxCellsPerAxis cells a side, so a stray far-off
// entry lands in an edge cell instead of growing the grid. Bounds outside the grid are
// looked up in the edge cells nearest to them. Rebuilding reuses the buffers.
class CollisionGrid {
public:
    static constexpr int maxCellsPerAxis = 256;

    struct CellRange {
        int minColumn, minRow, maxColumn, maxRow;
    };

    explicit CollisionGrid(float cellSize) : cellSize_(cellSize) {}

    float cellSize() const { return cellSize_; }
    void setCellSize(float size) { cellSize_ = size; }

    void rebuild(std::span<const Bounds> entries);
    bool empty() const { return columns_ == 0; }

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    size_t entryCount() const { return cellEntries_.size(); }
    std::span<const uint32_t> cell(int column, int row) const { return rowSpan(row, column, column); }
    // The entries of the cells from minColumn to maxColumn of one row, cell after cell; an
    // entry spanning several of those cells is listed once for each.
    std::span<const uint32_t> rowSpan(int row, int minColumn, int maxColumn) const {
        const uint32_t* entries = cellEntries_.data();
        return {entries + cellStart_[row * columns_ + minColumn],
                entries + cellStart_[row * columns_ + maxColumn + 1]};
    }
    // The cells that bounds cover, clamped to the grid. Only for a grid that is not empty.
    CellRange cellsCovering(const Bounds& b) const {
        return {columnOf(b.minX), rowOf(b.minY), columnOf(b.maxX), rowOf(b.maxY)};
    }

private:
    int columnOf(float x) const { return clampToCells((x - originX_) * perCell_, columns_); }
    int rowOf(float y) const { return clampToCells((y - originY_) * perCell_, rows_); }
    static int clampToCells(float offset, int cells) {
        if (!(offset > 0)) return 0;
        return offset < static_cast<float>(cells) ? static_cast<int>(offset) : cells - 1;
    }
    void countEntries();
    void fillCells();

    float cellSize_;
    float perCell_ = 1; // cells per world unit
    float originX_ = 0, originY_ = 0;
    int columns_ = 0, rows_ = 0;
    std::vector<CellRange> ranges_;
    std::vector<uint32_t> cellStart_; // cell i holds cellEntries_[cellStart_[i], cellStart_[i + 1])
    std::vector<uint32_t> cellCursor_;
    std::vector<uint32_t> cellEntries_;
};

} // namespace lt
