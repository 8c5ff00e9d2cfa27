/*
 * Checks how a uniform grid sorts bounding boxes into cells so that pairs can be found cell by
 * cell. Each test rebuilds a grid from a list of bounds and a parallel list of leading flags, then
 * reads the cells back. Entries are known by their index in those lists.
 */
#include "platform/physics/CollisionGrid.h"

#include <gtest/gtest.h>

#include <algorithm>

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

TEST(CollisionGrid, ShapeLargerThanACellGoesInEveryCellItCovers) {
    CollisionGrid grid(1.0f);
    std::vector<Bounds> entries{{0, 0, 0.5f, 0.5f}, {0.2f, 0.2f, 3.7f, 1.5f}, {5.2f, 5.2f, 5.8f, 5.8f}};
    std::vector<uint8_t> leading(entries.size(), 0);
    grid.rebuild(entries, leading);
    EXPECT_EQ(grid.columns(), 6);
    EXPECT_EQ(grid.rows(), 6);
    EXPECT_EQ(cellsHolding(grid, 0), 1);
    // From 0.2 to 3.7 in x touches columns 0 to 3, and from 0.2 to 1.5 in y touches rows 0 and 1.
    EXPECT_EQ(cellsHolding(grid, 1), 4 * 2);
    EXPECT_EQ(cellsHolding(grid, 2), 1);
}

TEST(CollisionGrid, LeadingEntriesComeFirstAndEachPartAscends) {
    CollisionGrid grid(1.0f);
    std::vector<Bounds> entries{{0, 0, 0.5f, 0.5f},
                                {0.1f, 0.1f, 0.2f, 0.2f},
                                {0.3f, 0.3f, 1.5f, 0.4f},
                                {0.6f, 0.6f, 0.7f, 0.7f},
                                {0.2f, 0, 0.3f, 0.9f}};
    // A nonzero flag marks a leading entry, here 1, 3 and 4, so cell 0 lists those first and then
    // 0 and 2.
    std::vector<uint8_t> leading{0, 1, 0, 1, 1};
    grid.rebuild(entries, leading);
    EXPECT_EQ(grid.leadingCount(0), 3u);
    EXPECT_EQ(listOf(grid, 0), (std::vector<uint32_t>{1, 3, 4, 0, 2}));
    EXPECT_EQ(grid.leadingCount(1), 0u);
    // Only entry 2 reaches past x = 1, to 1.5, so it is the only one in the next cell along x.
    EXPECT_EQ(listOf(grid, 1), (std::vector<uint32_t>{2}));
}

// Two shapes sharing several cells must be looked at in exactly one of them, or a
// contact would be reported twice or not at all.
TEST(CollisionGrid, EachPairSharingCellsHasExactlyOneOwner) {
    CollisionGrid grid(0.5f);
    std::vector<Bounds> entries{{0, 0, 2, 2},
                                {1.2f, 0.1f, 3, 1.9f},
                                {0.6f, 0.6f, 0.7f, 0.7f},
                                {1.9f, 1.9f, 2.6f, 2.6f},
                                {-1, 1.1f, 4, 1.3f}};
    std::vector<uint8_t> leading(entries.size(), 0);
    grid.rebuild(entries, leading);
    for (uint32_t a = 0; a < entries.size(); ++a)
        for (uint32_t b = a + 1; b < entries.size(); ++b) {
            // A pair that does not overlap needs no owner, so only touching pairs are held to the
            // rule.
            if (!entries[a].overlaps(entries[b])) continue;
            int owners = 0;
            for (int cell = 0; cell < grid.cellCount(); ++cell) {
                auto list = listOf(grid, cell);
                bool both =
                    std::count(list.begin(), list.end(), a) && std::count(list.begin(), list.end(), b);
                // ownsPair is asked only in cells that list both entries, as a search through the
                // grid's cells would do.
                if (both && grid.ownsPair(cell, a, b)) ++owners;
            }
            EXPECT_EQ(owners, 1) << a << "," << b;
        }
}

TEST(CollisionGrid, FarOffShapeDoesNotGrowTheGridPastItsLimit) {
    CollisionGrid grid(0.5f);
    // At 0.5 per cell, reaching 1e7 would take 20 million columns, so the grid has to stop at its
    // limit.
    std::vector<Bounds> entries{{0.1f, 0.1f, 0.4f, 0.4f}, {1e7f, -1e7f, 1e7f, -1e7f}};
    std::vector<uint8_t> leading(entries.size(), 1);
    grid.rebuild(entries, leading);
    EXPECT_LE(grid.columns(), CollisionGrid::maxCellsPerAxis);
    EXPECT_LE(grid.rows(), CollisionGrid::maxCellsPerAxis);
    EXPECT_EQ(cellsHolding(grid, 0), 1);
    // Held to the limit, the grid must still keep the distant entry in one cell and not lose it.
    EXPECT_EQ(cellsHolding(grid, 1), 1);
}

TEST(CollisionGrid, EmptyRebuildLeavesNoCells) {
    CollisionGrid grid(1.0f);
    std::vector<Bounds> entries{{0, 0, 3, 3}};
    std::vector<uint8_t> leading{1};
    grid.rebuild(entries, leading);
    EXPECT_GT(grid.cellCount(), 0);
    // Follows a filled rebuild, so a count of 0 shows that the earlier cells were dropped.
    grid.rebuild({}, {});
    EXPECT_EQ(grid.cellCount(), 0);
}

} // namespace
} // namespace lt
