/*
 * Sorts rectangles into a uniform grid whose cell lists share one flat array, using two passes
 * over the entries. A rebuild first fits the origin and dimensions to the merged bounds and
 * records each entry's cell range. The counting pass turns per-cell totals into start offsets, and
 * the filling pass writes entry indices at cursors derived from them. Both passes must see the
 * same ranges and flags, or the cursors would run into neighbouring cells.
 */
#include "platform/physics/CollisionGrid.h"

#include <algorithm>

namespace lt {

namespace {

// assign() sizes a vector exactly, so a grid one cell larger than ever before would
// allocate again; growing by at least half keeps a wandering crowd from allocating.
void reserveFor(std::vector<uint32_t>& v, size_t n) {
    if (v.capacity() < n) v.reserve(std::max(n, v.capacity() + v.capacity() / 2));
}

int cellsAcross(float extent, float perCell) {
    // The extra one gives the upper edge a cell to land in: at 2 cells per unit an extent of 3
    // makes 7 cells, and the edge, at offset 6, falls in the last. The limit is tested while the
    // value is still a float, since converting an oversized float to int is undefined.
    float cells = extent * perCell + 1;
    return cells < CollisionGrid::maxCellsPerAxis ? static_cast<int>(cells) : CollisionGrid::maxCellsPerAxis;
}

} // namespace

void CollisionGrid::rebuild(std::span<const Bounds> entries, std::span<const uint8_t> leading) {
    columns_ = rows_ = 0;
    ranges_.clear();
    cellStart_.assign(1, 0);
    cellEntries_.clear();
    leadingCells_.clear();
    if (entries.empty()) return;
    Bounds all = entries.front();
    for (const Bounds& b : entries)
        all = all.merged(b);
    span_ = all;
    originX_ = all.minX;
    originY_ = all.minY;
    // Derived only here, so a cell size set between rebuilds leaves lookups in the current grid
    // consistent.
    perCell_ = 1.0f / cellSize_;
    columns_ = cellsAcross(all.maxX - all.minX, perCell_);
    rows_ = cellsAcross(all.maxY - all.minY, perCell_);
    ranges_.resize(entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
        ranges_[i] = cellsCovering(entries[i]);
    countEntries(leading);
    fillCells(leading);
}

// Counts and cursors are written through plain pointers held in locals: written through
// the vectors, every store might alias the grid's own fields and force them to be reloaded.
void CollisionGrid::countEntries(std::span<const uint8_t> leading) {
    const size_t cells = static_cast<size_t>(cellCount());
    reserveFor(cellStart_, cells + 1);
    reserveFor(leadingCount_, cells);
    cellStart_.assign(cells + 1, 0);
    leadingCount_.assign(cells, 0);
    // Shifted by one so that the running sum leaves each cell's start in its own slot: counts 2,
    // 0, 3 become 0, 2, 2, 5.
    uint32_t* counts = cellStart_.data() + 1;
    uint32_t* leads = leadingCount_.data();
    const int columns = columns_;
    for (size_t entry = 0; entry < ranges_.size(); ++entry) {
        const CellRange r = ranges_[entry];
        if (leading[entry]) {
            for (int row = r.minRow; row <= r.maxRow; ++row)
                for (int column = r.minColumn; column <= r.maxColumn; ++column) {
                    const int cell = row * columns + column;
                    ++counts[cell];
                    if (leads[cell]++ == 0) leadingCells_.push_back(cell);
                }
            continue;
        }
        for (int row = r.minRow; row <= r.maxRow; ++row)
            for (int column = r.minColumn; column <= r.maxColumn; ++column)
                ++counts[row * columns + column];
    }
    for (size_t i = 1; i < cellStart_.size(); ++i)
        cellStart_[i] += cellStart_[i - 1];
}

std::optional<CollisionGrid::CellRange> CollisionGrid::cellsMeeting(const Bounds& b) const {
    if (cellCount() == 0) return std::nullopt;
    if (!span_.overlaps(b)) return std::nullopt;
    // clampToCells has no lower limit, so a corner below the origin is raised to it first; the
    // upper corner is capped there.
    const Bounds inside{std::max(b.minX, originX_), std::max(b.minY, originY_), b.maxX, b.maxY};
    return cellsCovering(inside);
}

void CollisionGrid::fillCells(std::span<const uint8_t> leading) {
    const size_t cells = static_cast<size_t>(cellCount());
    reserveFor(cellEntries_, cellStart_.back());
    reserveFor(leadCursor_, cells);
    reserveFor(restCursor_, cells);
    cellEntries_.resize(cellStart_.back());
    leadCursor_.assign(cellStart_.begin(), cellStart_.end() - 1);
    restCursor_.resize(cells);
    // The other entries go behind the cell's leading ones: with a start of 2 and two leading
    // entries, from 4.
    for (size_t i = 0; i < cells; ++i)
        restCursor_[i] = cellStart_[i] + leadingCount_[i];
    uint32_t* out = cellEntries_.data();
    const int columns = columns_;
    for (uint32_t entry = 0; entry < ranges_.size(); ++entry) {
        const CellRange r = ranges_[entry];
        uint32_t* cursor = leading[entry] ? leadCursor_.data() : restCursor_.data();
        for (int row = r.minRow; row <= r.maxRow; ++row)
            for (int column = r.minColumn; column <= r.maxColumn; ++column)
                out[cursor[row * columns + column]++] = entry;
    }
}

} // namespace lt
