#include "platform/physics/CollisionGrid.h"

#include <algorithm>
#if defined(__SSE__)
#include <xmmintrin.h>
#elif defined(__wasm_simd128__)
#include <wasm_simd128.h>
#endif
#include <cstring>
#include <limits>

namespace lt {

namespace {

// assign() sizes a vector exactly, so a grid one cell larger than ever before would
// allocate again; growing by at least half keeps a wandering crowd from allocating.
template <class T> void reserveFor(std::vector<T>& v, size_t n) {
    if (v.capacity() < n) v.reserve(std::max(n, v.capacity() + v.capacity() / 2));
}

// Four lanes of numbers; a comparison of two gives -1 in each lane where it holds, else 0.
using Floats = float __attribute__((vector_size(16)));
using Ints = int32_t __attribute__((vector_size(16)));

// Of the lanes from a place on, those before the end of a run: the low bits of a mask.
constexpr uint32_t lanesBefore[CollisionGrid::lanes + 1] = {0, 1, 3, 7, 15};
// Padding bounds: a comparison with NaN never holds, so they meet nothing.
constexpr float nowhere = std::numeric_limits<float>::quiet_NaN();

Floats splat(float v) {
    return Floats{v, v, v, v};
}

// Lane i of the comparison as bit i.
uint32_t bitsOf(Ints lanes) {
#if defined(__SSE__)
    return static_cast<uint32_t>(_mm_movemask_ps(reinterpret_cast<__m128>(lanes)));
#elif defined(__wasm_simd128__)
    return wasm_i32x4_bitmask(reinterpret_cast<v128_t>(lanes));
#else
    return (lanes[0] & 1) | (lanes[1] & 2) | (lanes[2] & 4) | (lanes[3] & 8);
#endif
}

Floats load(const float* from) {
    Floats lanes;
    std::memcpy(&lanes, from, sizeof lanes);
    return lanes;
}

// Sizes v for n entries and the padding after them, filled with pad, and returns its data.
template <class T> T* padded(std::vector<T>& v, size_t n, T pad) {
    reserveFor(v, n + CollisionGrid::lanes);
    v.resize(n + CollisionGrid::lanes);
    std::fill(v.begin() + static_cast<std::ptrdiff_t>(n), v.end(), pad);
    return v.data();
}

int cellsAcross(float extent, float perCell) {
    // The extra one gives the upper edge a cell to land in: at 2 cells per unit an extent of 3
    // makes 7 cells, and the edge, at offset 6, falls in the last. The limit is tested while the
    // value is still a float, since converting an oversized float to int is undefined.
    float cells = extent * perCell + 1;
    return cells < CollisionGrid::maxCellsPerAxis ? static_cast<int>(cells) : CollisionGrid::maxCellsPerAxis;
}

} // namespace

void CollisionGrid::rebuild(std::span<const Bounds> entries, std::span<const uint32_t> ids) {
    Extent extent;
    for (const Bounds& b : entries)
        extent.take(b);
    lay(extent, entries.size());
    if (entries.empty()) return;
    fileEntries([&](size_t i) { return entries[i]; },
                [&](size_t i) { return ids.empty() ? static_cast<uint32_t>(i) : ids[i]; });
}

void CollisionGrid::rebuild(std::span<const uint32_t> ids, const Bounds* boundsById, const Extent& extent) {
    lay(extent, ids.size());
    if (ids.empty()) return;
    fileEntries([&](size_t i) { return boundsById[ids[i]]; }, [&](size_t i) { return ids[i]; });
}

void CollisionGrid::lay(const Extent& extent, size_t size) {
    columns_ = rows_ = 0;
    size_ = 0;
    cellStart_.assign(1, 0);
    if (size == 0) return;
    originX_ = extent.minX();
    originY_ = extent.minY();
    widest_ = extent.widest();
    tallest_ = extent.tallest();
    perCell_ = 1.0f / cellSize_;
    perColumn_ = static_cast<float>(columnsPerCell_) / cellSize_;
    columns_ = cellsAcross(extent.maxX() - extent.minX(), perColumn_);
    rows_ = cellsAcross(extent.maxY() - extent.minY(), perCell_);
    size_ = size;
}

// A counting sort by cell: ascending within each cell, in time linear in entries and cells.
// Counts and cursors are used through plain pointers held in locals: through the vectors,
// every store might alias the grid's own fields and force them to be reloaded.
template <class BoundsOf, class IdOf> void CollisionGrid::fileEntries(BoundsOf boundsOf, IdOf idOf) {
    const size_t cells = static_cast<size_t>(cellCount());
    const size_t n = size_;
    reserveFor(cellStart_, cells + 1);
    reserveFor(cursor_, cells);
    reserveFor(cellOf_, n);
    cellStart_.assign(cells + 1, 0);
    cellOf_.resize(n);
    uint32_t* cellOf = cellOf_.data();
    uint32_t* counts = cellStart_.data() + 1;
    for (size_t i = 0; i < n; ++i) {
        const Bounds b = boundsOf(i);
        const uint32_t cell = static_cast<uint32_t>(rowOf(b.minY) * columns_ + columnOf(b.minX));
        cellOf[i] = cell;
        ++counts[cell];
    }
    for (size_t i = 1; i <= cells; ++i)
        cellStart_[i] += cellStart_[i - 1];
    cursor_.assign(cellStart_.begin(), cellStart_.end() - 1);
    uint32_t* cursor = cursor_.data();
    uint32_t* order = padded(order_, n, 0u);
    float* minX = padded(minX_, n, nowhere);
    float* minY = padded(minY_, n, nowhere);
    float* maxX = padded(maxX_, n, nowhere);
    float* maxY = padded(maxY_, n, nowhere);
    for (size_t i = 0; i < n; ++i) {
        const Bounds b = boundsOf(i);
        const uint32_t at = cursor[cellOf[i]]++;
        order[at] = idOf(i);
        minX[at] = b.minX;
        minY[at] = b.minY;
        maxX[at] = b.maxX;
        maxY[at] = b.maxY;
    }
}

// Four entries at a time, without a branch on the outcome: each is written down and the
// count moves on only for a hit, because in a crowd the outcome is a coin toss for the
// branch predictor. Lanes past the end of a row's run are masked off.
size_t CollisionGrid::search(const Bounds& b, uint64_t high, uint64_t* out) const {
    if (size_ == 0) return 0;
    const int firstColumn = columnOf(b.minX - widest_), lastColumn = columnOf(b.maxX);
    const int firstRow = rowOf(b.minY - tallest_), lastRow = rowOf(b.maxY);
    const Floats bMinX = splat(b.minX), bMinY = splat(b.minY), bMaxX = splat(b.maxX), bMaxY = splat(b.maxY);
    // In locals, and read from a place as a pointer plus a lane: the stores below could
    // alias the vectors, and an index worked out in 32 bits costs an instruction a read.
    const uint32_t* order = order_.data();
    const float *minX = minX_.data(), *minY = minY_.data(), *maxX = maxX_.data(), *maxY = maxY_.data();
    const uint32_t* cellStart = cellStart_.data();
    size_t count = 0;
    const auto test = [&](size_t at, size_t end) {
        const size_t left = std::min(end - at, lanes); // at is before end
        const uint32_t meets = bitsOf((load(minX + at) <= bMaxX) & (bMinX <= load(maxX + at)) &
                                      (load(minY + at) <= bMaxY) & (bMinY <= load(maxY + at))) &
                               lanesBefore[left];
        const uint32_t* ids = order + at;
        for (uint32_t lane = 0; lane < lanes; ++lane) {
            out[count] = high | ids[lane];
            count += (meets >> lane) & 1;
        }
    };
    for (int row = firstRow; row <= lastRow; ++row) {
        const size_t start = cellStart[row * columns_ + firstColumn];
        const size_t end = cellStart[row * columns_ + lastColumn + 1];
        for (size_t at = start; at < end; at += lanes)
            test(at, end);
    }
    return count;
}

} // namespace lt
