#include "platform/physics/CollisionGrid.h"

#include <algorithm>

namespace lt {

namespace {

// assign() sizes a vector exactly, so a grid one cell larger than ever before would
// allocate again; growing by at least half keeps a wandering crowd from allocating.
template <class T> void reserveFor(std::vector<T>& v, size_t n) {
    if (v.capacity() < n) v.reserve(std::max(n, v.capacity() + v.capacity() / 2));
}

int cellsAcross(float extent, float perCell) {
    float cells = extent * perCell + 1;
    return cells < CollisionGrid::maxCellsPerAxis ? static_cast<int>(cells) : CollisionGrid::maxCellsPerAxis;
}

} // namespace

void CollisionGrid::rebuild(std::span<const Bounds> entries) {
    columns_ = rows_ = 0;
    cellStart_.assign(1, 0);
    order_.clear();
    filed_.clear();
    if (entries.empty()) return;
    float minX = entries.front().minX, minY = entries.front().minY;
    float maxX = minX, maxY = minY;
    widest_ = tallest_ = 0;
    for (const Bounds& b : entries) {
        minX = std::min(minX, b.minX);
        minY = std::min(minY, b.minY);
        maxX = std::max(maxX, b.minX);
        maxY = std::max(maxY, b.minY);
        widest_ = std::max(widest_, b.maxX - b.minX);
        tallest_ = std::max(tallest_, b.maxY - b.minY);
    }
    originX_ = minX;
    originY_ = minY;
    perCell_ = 1.0f / cellSize_;
    columns_ = cellsAcross(maxX - minX, perCell_);
    rows_ = cellsAcross(maxY - minY, perCell_);
    fileEntries(entries);
}

// A counting sort by cell: ascending within each cell, in time linear in entries and cells.
// Counts and cursors are used through plain pointers held in locals: through the vectors,
// every store might alias the grid's own fields and force them to be reloaded.
void CollisionGrid::fileEntries(std::span<const Bounds> entries) {
    const size_t cells = static_cast<size_t>(cellCount());
    const size_t n = entries.size();
    reserveFor(cellStart_, cells + 1);
    reserveFor(cursor_, cells);
    reserveFor(cellOf_, n);
    reserveFor(order_, n);
    reserveFor(filed_, n);
    cellStart_.assign(cells + 1, 0);
    cellOf_.resize(n);
    order_.resize(n);
    filed_.resize(n);
    uint32_t* cellOf = cellOf_.data();
    uint32_t* counts = cellStart_.data() + 1;
    for (size_t i = 0; i < n; ++i) {
        const uint32_t cell =
            static_cast<uint32_t>(rowOf(entries[i].minY) * columns_ + columnOf(entries[i].minX));
        cellOf[i] = cell;
        ++counts[cell];
    }
    for (size_t i = 1; i <= cells; ++i)
        cellStart_[i] += cellStart_[i - 1];
    cursor_.assign(cellStart_.begin(), cellStart_.end() - 1);
    uint32_t* cursor = cursor_.data();
    uint32_t* order = order_.data();
    Bounds* filed = filed_.data();
    for (size_t i = 0; i < n; ++i) {
        const uint32_t at = cursor[cellOf[i]]++;
        order[at] = static_cast<uint32_t>(i);
        filed[at] = entries[i];
    }
}

// The bounds test runs without a branch: each entry is written down and the count moves on
// only for a hit, because in a crowd the outcome is a coin toss for the branch predictor.
size_t CollisionGrid::search(const Bounds& b, uint32_t* out) const {
    if (order_.empty()) return 0;
    const int firstColumn = columnOf(b.minX - widest_), lastColumn = columnOf(b.maxX);
    const int firstRow = rowOf(b.minY - tallest_), lastRow = rowOf(b.maxY);
    const uint32_t* order = order_.data();
    const Bounds* filed = filed_.data();
    size_t count = 0;
    for (int row = firstRow; row <= lastRow; ++row) {
        const uint32_t end = cellStart_[row * columns_ + lastColumn + 1];
        for (uint32_t at = cellStart_[row * columns_ + firstColumn]; at < end; ++at) {
            out[count] = order[at];
            count += b.overlaps(filed[at]);
        }
    }
    return count;
}

} // namespace lt
