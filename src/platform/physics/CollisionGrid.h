#pragma once

#include "platform/physics/Bounds.h"

#include <cstdint>
#include <span>
#include <vector>

namespace lt {

// A uniform grid over the bounds of one step's shapes. An entry goes into every cell its
// bounds cover; each cell lists its entries in ascending index order. The grid spans only
// what is occupied and has at most maxCellsPerAxis cells a side, so a stray far-off shape
// lands in an edge cell instead of growing the grid. Rebuilding reuses its buffers.
class CollisionGrid {
public:
    static constexpr int maxCellsPerAxis = 256;

    explicit CollisionGrid(float cellSize) : cellSize_(cellSize) {}

    float cellSize() const { return cellSize_; }
    void setCellSize(float size) { cellSize_ = size; }

    void rebuild(std::span<const Bounds> entries);

    int cellCount() const { return columns_ * rows_; }
    std::span<const uint32_t> cell(int index) const {
        return {cellEntries_.data() + cellStart_[index], cellEntries_.data() + cellStart_[index + 1]};
    }
    // A pair shares several cells when both span them; only the cell holding the lower-left
    // corner of their common cells owns it, so each pair is looked at once.
    bool ownsPair(int cellIndex, uint32_t a, uint32_t b) const;

private:
    struct CellRange {
        int minColumn, minRow, maxColumn, maxRow;
    };
    int columnOf(float x) const;
    int rowOf(float y) const;
    void countEntries();
    void fillCells();

    float cellSize_;
    float originX_ = 0, originY_ = 0;
    int columns_ = 0, rows_ = 0;
    std::vector<CellRange> ranges_;
    std::vector<uint32_t> cellStart_; // cell i holds cellEntries_[cellStart_[i], cellStart_[i + 1])
    std::vector<uint32_t> cellCursor_;
    std::vector<uint32_t> cellEntries_;
};

} // namespace lt
