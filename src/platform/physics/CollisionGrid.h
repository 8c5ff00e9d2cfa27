#pragma once

#include "platform/physics/Bounds.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace lt {

// A uniform grid over the bounds of one step's entries. An entry goes into every cell its
// bounds cover. Each cell lists its leading entries first, then the others, both parts in
// ascending index order, so a search can start from the few entries that matter. The grid
// spans only what is occupied and has at most maxCellsPerAxis cells a side, so a stray
// far-off entry lands in an edge cell instead of growing the grid. Rebuilding reuses the buffers.
class CollisionGrid {
public:
    static constexpr int maxCellsPerAxis = 256;

    struct CellRange {
        int minColumn, minRow, maxColumn, maxRow;
    };

    explicit CollisionGrid(float cellSize) : cellSize_(cellSize) {}

    float cellSize() const { return cellSize_; }
    void setCellSize(float size) { cellSize_ = size; }

    // leading[i] marks entry i as one that leads its cells' lists.
    void rebuild(std::span<const Bounds> entries, std::span<const uint8_t> leading);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    int cellCount() const { return columns_ * rows_; }
    std::span<const uint32_t> cell(int index) const {
        return {cellEntries_.data() + cellStart_[index], cellEntries_.data() + cellStart_[index + 1]};
    }
    uint32_t leadingCount(int index) const { return leadingCount_[index]; }
    // The cells with at least one leading entry, in no particular order.
    std::span<const int> leadingCells() const { return leadingCells_; }
    // The cells an outside rectangle meets; none when it misses the grid.
    std::optional<CellRange> cellsMeeting(const Bounds& b) const;

    // Two entries share several cells when both span them; only the cell holding the
    // lower-left corner of their common cells owns the pair, so each pair is looked at once.
    bool ownsPair(int cellIndex, uint32_t a, uint32_t b) const { return ownsPair(cellIndex, ranges_[a], b); }
    // The same for an outside rectangle covering the cells of ra.
    bool ownsPair(int cellIndex, const CellRange& ra, uint32_t b) const {
        const CellRange& rb = ranges_[b];
        const int column = ra.minColumn > rb.minColumn ? ra.minColumn : rb.minColumn;
        const int row = ra.minRow > rb.minRow ? ra.minRow : rb.minRow;
        return cellIndex == row * columns_ + column;
    }

private:
    CellRange cellsCovering(const Bounds& b) const {
        return {columnOf(b.minX), rowOf(b.minY), columnOf(b.maxX), rowOf(b.maxY)};
    }
    int columnOf(float x) const { return clampToCells((x - originX_) * perCell_, columns_); }
    int rowOf(float y) const { return clampToCells((y - originY_) * perCell_, rows_); }
    // Offsets are measured from the lowest bound, so they are never negative and
    // truncating floors them.
    static int clampToCells(float offset, int cells) {
        return offset < static_cast<float>(cells) ? static_cast<int>(offset) : cells - 1;
    }
    void countEntries(std::span<const uint8_t> leading);
    void fillCells(std::span<const uint8_t> leading);

    float cellSize_;
    float perCell_ = 1; // cells per world unit
    float originX_ = 0, originY_ = 0;
    Bounds span_; // of every entry
    int columns_ = 0, rows_ = 0;
    std::vector<CellRange> ranges_;
    std::vector<uint32_t> cellStart_; // cell i holds cellEntries_[cellStart_[i], cellStart_[i + 1])
    std::vector<uint32_t> leadingCount_;
    std::vector<int> leadingCells_;
    std::vector<uint32_t> leadCursor_, restCursor_;
    std::vector<uint32_t> cellEntries_;
};

} // namespace lt
