#include "platform/physics/CollisionGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace lt {
namespace {

// Copies the cell's entries into a vector so that they can be compared with an expected list.
std::vector<uint32_t> listOf(const CollisionGrid& grid, int cell) {
    auto entries = grid.cell(cell);
    return {entries.begin(), entries.end()};
}

// Counts repeats within a cell as well, so an entry listed twice in one place raises the total.
int cellsHolding(const CollisionGrid& grid, uint32_t entry) {
    int count = 0;
    for (int cell = 0; cell < grid.cellCount(); ++cell) {
        auto list = listOf(grid, cell);
        count += static_cast<int>(std::count(list.begin(), list.end(), entry));
    }
    return count;
}

// Without the high word, to compare with lists of entries.
std::vector<uint32_t> searched(const CollisionGrid& grid, const Bounds& b) {
    std::vector<uint64_t> found(grid.size() + CollisionGrid::lanes);
    found.resize(grid.search(b, 0, found.data()));
    std::sort(found.begin(), found.end());
    return {found.begin(), found.end()};
}

TEST(CollisionGrid, EachEntryIsFiledOnceByItsLowerLeftCorner) {
    CollisionGrid grid(1.0f);
    std::vector<Bounds> entries{{0, 0, 0.5f, 0.5f}, {0.2f, 0.2f, 3.7f, 1.5f}, {5.2f, 5.2f, 5.8f, 5.8f}};
    grid.rebuild(entries);
    EXPECT_EQ(grid.columns(), 6);
    EXPECT_EQ(grid.rows(), 6);
    for (uint32_t entry = 0; entry < entries.size(); ++entry)
        EXPECT_EQ(cellsHolding(grid, entry), 1) << entry;
    EXPECT_EQ(listOf(grid, 0), (std::vector<uint32_t>{0, 1}));
    EXPECT_EQ(listOf(grid, 5 * 6 + 5), (std::vector<uint32_t>{2}));
}

TEST(CollisionGrid, NarrowColumnsCutEachCellAcrossOnly) {
    CollisionGrid grid(1.0f, 4);
    std::vector<Bounds> entries{{0, 0, 0.1f, 0.1f}, {0.3f, 0.9f, 0.4f, 1.0f}, {2.9f, 1.5f, 3.0f, 1.6f}};
    grid.rebuild(entries);
    EXPECT_EQ(grid.columns(), 12); // 2.9 units across, 4 columns a unit
    EXPECT_EQ(grid.rows(), 2);
    EXPECT_EQ(listOf(grid, 0), (std::vector<uint32_t>{0}));
    EXPECT_EQ(listOf(grid, 1), (std::vector<uint32_t>{1}));
    EXPECT_EQ(listOf(grid, 12 + 11), (std::vector<uint32_t>{2}));
}

// A search must find exactly the entries whose bounds meet its rectangle, however large
// the entries are next to the cells, and each once, or a contact would be reported twice
// or not at all.
TEST(CollisionGrid, SearchFindsEveryOverlapOnce) {
    std::vector<Bounds> entries{{0, 0, 2, 2},
                                {1.2f, 0.1f, 3, 1.9f},
                                {0.6f, 0.6f, 0.7f, 0.7f},
                                {1.9f, 1.9f, 2.6f, 2.6f},
                                {-1, 1.1f, 4, 1.3f},
                                {3.9f, -0.5f, 4.1f, -0.4f},
                                {2.5f, 2.5f, 2.5f, 2.5f},
                                {-0.9f, -0.9f, -0.2f, 3.5f}};
    std::vector<Bounds> probes = entries;
    probes.push_back({-5, -5, -4, -4});
    probes.push_back({-10, -10, 10, 10});
    probes.push_back({2.6f, 2.6f, 2.7f, 2.7f});
    for (float cellSize : {0.25f, 0.5f, 1.0f, 3.0f})
        for (int columnsPerCell : {1, 3}) {
            CollisionGrid grid(cellSize, columnsPerCell);
            grid.rebuild(entries);
            for (const Bounds& probe : probes) {
                std::vector<uint32_t> expected;
                for (uint32_t entry = 0; entry < entries.size(); ++entry)
                    if (probe.overlaps(entries[entry])) expected.push_back(entry);
                EXPECT_EQ(searched(grid, probe), expected)
                    << "cell " << cellSize << " in " << columnsPerCell << ", probe at " << probe.minX << ","
                    << probe.minY;
            }
        }
}

// The world files bodies under their own numbers and searches with the searching body's
// number in the high word, so a hit is a pair at once.
TEST(CollisionGrid, SearchWritesEachHitsIdUnderTheHighWord) {
    CollisionGrid grid(1.0f);
    std::vector<Bounds> entries{{0, 0, 0.5f, 0.5f}, {3, 3, 3.5f, 3.5f}, {0.4f, 0.4f, 0.9f, 0.9f}};
    std::vector<uint32_t> ids{70, 30, 90};
    grid.rebuild(entries, ids);
    EXPECT_EQ(listOf(grid, 0), (std::vector<uint32_t>{70, 90}));
    std::vector<uint64_t> found(grid.size() + CollisionGrid::lanes);
    const uint64_t high = uint64_t{5} << 32;
    found.resize(grid.search({0.45f, 0.45f, 0.6f, 0.6f}, high, found.data()));
    EXPECT_EQ(found, (std::vector<uint64_t>{high | 70, high | 90}));
}

// Runs of every length around the four tested at once: a hit in the last lane of a run is
// found, and an entry of the next cell, read in the same four, is not.
TEST(CollisionGrid, RunsOfAnyLengthEndWhereTheirCellsDo) {
    for (int inFirstCell = 1; inFirstCell <= 9; ++inFirstCell) {
        std::vector<Bounds> entries;
        for (int i = 0; i < inFirstCell; ++i)
            entries.push_back({0.1f, 0.1f, 0.2f, 0.2f});
        entries.push_back({1.1f, 1.1f, 1.2f, 1.2f}); // the next row's cell
        CollisionGrid grid(1.0f);
        grid.rebuild(entries);
        std::vector<uint32_t> expected(static_cast<size_t>(inFirstCell));
        std::iota(expected.begin(), expected.end(), 0u);
        EXPECT_EQ(searched(grid, {0, 0, 0.15f, 0.15f}), expected) << inFirstCell;
        EXPECT_EQ(searched(grid, {1.15f, 1.15f, 1.3f, 1.3f}),
                  (std::vector<uint32_t>{static_cast<uint32_t>(inFirstCell)}))
            << inFirstCell;
    }
}

TEST(CollisionGrid, FarOffShapeDoesNotGrowTheGridPastItsLimit) {
    CollisionGrid grid(0.5f);
    std::vector<Bounds> entries{{0.1f, 0.1f, 0.4f, 0.4f}, {1e7f, -1e7f, 1e7f, -1e7f}};
    grid.rebuild(entries);
    EXPECT_LE(grid.columns(), CollisionGrid::maxCellsPerAxis);
    EXPECT_LE(grid.rows(), CollisionGrid::maxCellsPerAxis);
    EXPECT_EQ(cellsHolding(grid, 0), 1);
    EXPECT_EQ(cellsHolding(grid, 1), 1);
    EXPECT_EQ(searched(grid, {0, 0, 0.2f, 0.2f}), (std::vector<uint32_t>{0}));
    EXPECT_EQ(searched(grid, entries[1]), (std::vector<uint32_t>{1}));
}

TEST(CollisionGrid, EmptyRebuildLeavesNoCells) {
    CollisionGrid grid(1.0f);
    std::vector<Bounds> entries{{0, 0, 3, 3}};
    grid.rebuild(entries);
    EXPECT_GT(grid.cellCount(), 0);
    grid.rebuild({});
    EXPECT_EQ(grid.cellCount(), 0);
    EXPECT_EQ(grid.size(), 0u);
}

} // namespace
} // namespace lt
