#pragma once

#include "platform/physics/Bounds.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <vector>

namespace lt {

// A uniform grid over one step's entries, each filed once, in the cell of its lower-left
// corner. A search widens its rectangle down and left by the largest entry, so it meets
// every entry that can overlap it, each once: no pair is found in two cells. Cells are
// numbered row by row, so the cells of one row of a search lie side by side and are read
// as one run. The grid spans only the occupied corners and has at most maxCellsPerAxis
// cells a side, so a stray far-off entry lands in an edge cell instead of growing the
// grid. The filed bounds are kept as four arrays, one per edge, so that a search tests
// four entries with each comparison. Rebuilding reuses the buffers.
class CollisionGrid {
public:
    static constexpr int maxCellsPerAxis = 256;
    // Entries a search tests at once.
    static constexpr size_t lanes = 4;

    // Where a step's entries lie: the span of their lower-left corners and the largest
    // of them, taken in as they are gathered so that filing needs no pass of its own. Kept
    // as two sets of four numbers, each taken in by one comparison of four: the corners'
    // least x and y and, negated, their greatest, and the largest width and height.
    class Extent {
    public:
        void take(const Bounds& b) {
            Four edges;
            std::memcpy(&edges, &b, sizeof edges);
            const Four corner = __builtin_shufflevector(edges, edges, 0, 1, 0, 1) * Four{1, 1, -1, -1};
            const Four size = __builtin_shufflevector(edges, edges, 2, 3, 2, 3) - edges;
            low_ = corner < low_ ? corner : low_;
            size_ = size_ < size ? size : size_;
        }
        float minX() const { return low_[0]; }
        float minY() const { return low_[1]; }
        float maxX() const { return -low_[2]; }
        float maxY() const { return -low_[3]; }
        float widest() const { return size_[0]; }
        float tallest() const { return size_[1]; }

    private:
        using Four = float __attribute__((vector_size(16)));
        static constexpr float none = std::numeric_limits<float>::infinity();
        Four low_{none, none, none, none};
        Four size_{0, 0, 0, 0};
    };

    // Each cell may be cut into narrower columns: a search reads a row's cells as one run
    // whatever their number, so narrow columns cut the entries it tests at no cost per row.
    explicit CollisionGrid(float cellSize, int columnsPerCell = 1)
        : cellSize_(cellSize), columnsPerCell_(columnsPerCell) {}

    float cellSize() const { return cellSize_; }
    void setCellSize(float size) { cellSize_ = size; }

    // Files the entries under their ids, which a search writes for them; without ids, an
    // entry's id is its place in entries.
    void rebuild(std::span<const Bounds> entries, std::span<const uint32_t> ids = {});
    // Files the entries of ids, whose bounds are boundsById[id], all within extent.
    void rebuild(std::span<const uint32_t> ids, const Bounds* boundsById, const Extent& extent);

    size_t size() const { return size_; }
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    int cellCount() const { return columns_ * rows_; }
    // The ids of the entries filed in a cell, in the order of entries.
    std::span<const uint32_t> cell(int index) const {
        return {order_.data() + cellStart_[index], order_.data() + cellStart_[index + 1]};
    }

    // Writes the ids of the entries whose bounds meet b into out, each or-ed into high, and
    // returns how many: row by row, and in the order of entries within a cell. Out has room
    // for size() + lanes of them.
    size_t search(const Bounds& b, uint64_t high, uint64_t* out) const;

private:
    int columnOf(float x) const { return clampToCells((x - originX_) * perColumn_, columns_); }
    int rowOf(float y) const { return clampToCells((y - originY_) * perCell_, rows_); }
    // Without a branch: where a search's rectangle starts and ends is a coin toss. NaN
    // lands in the first cell.
    static int clampToCells(float offset, int cells) {
        return static_cast<int>(std::min(std::max(0.0f, offset), static_cast<float>(cells - 1)));
    }
    void lay(const Extent& extent, size_t size);
    // Files entry i, with bounds boundsOf(i), under idOf(i).
    template <class BoundsOf, class IdOf> void fileEntries(BoundsOf boundsOf, IdOf idOf);

    float cellSize_;
    int columnsPerCell_;
    float perCell_ = 1, perColumn_ = 1; // rows and columns per world unit
    float originX_ = 0, originY_ = 0;
    float widest_ = 0, tallest_ = 0; // of the entries
    int columns_ = 0, rows_ = 0;
    size_t size_ = 0;
    std::vector<uint32_t> cellOf_;    // per entry
    std::vector<uint32_t> cellStart_; // cell i files order_[cellStart_[i], cellStart_[i + 1])
    std::vector<uint32_t> cursor_;
    // Entries' ids by cell, and their edges in the same order, read in runs by a search. Each is
    // followed by lanes entries of padding, which meet nothing, so that a run's last four
    // can be read whole.
    std::vector<uint32_t> order_;
    std::vector<float> minX_, minY_, maxX_, maxY_;
};

} // namespace lt
