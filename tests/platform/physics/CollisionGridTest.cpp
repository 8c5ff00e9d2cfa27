#include "platform/physics/CollisionGrid.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace lt {
namespace {

int cellsHolding(const CollisionGrid& grid, uint32_t entry) {
    int count = 0;
    for (int cell = 0; cell < grid.cellCount(); ++cell) {
        auto entries = grid.cell(cell);
        count += static_cast<int>(std::count(entries.begin(), entries.end(), entry));
    }
    return count;
}

TEST(CollisionGrid, ShapeLargerThanACellGoesInEveryCellItCovers) {
    CollisionGrid grid(1.0f);
    std::vector<Bounds> entries{{0, 0, 0.5f, 0.5f}, {0.2f, 0.2f, 3.7f, 1.5f}, {5.2f, 5.2f, 5.8f, 5.8f}};
    grid.rebuild(entries);
    EXPECT_EQ(grid.cellCount(), 6 * 6);
    EXPECT_EQ(cellsHolding(grid, 0), 1);
    EXPECT_EQ(cellsHolding(grid, 1), 4 * 2);
    EXPECT_EQ(cellsHolding(grid, 2), 1);
}

TEST(CollisionGrid, CellsListEntriesInAscendingOrder) {
    CollisionGrid grid(0.5f);
    std::vector<Bounds> entries;
    for (int i = 0; i < 40; ++i) {
        float x = static_cast<float>((i * 7) % 5), y = static_cast<float>((i * 3) % 4);
        entries.push_back({x, y, x + 1.2f, y + 0.3f});
    }
    grid.rebuild(entries);
    for (int cell = 0; cell < grid.cellCount(); ++cell) {
        auto list = grid.cell(cell);
        EXPECT_TRUE(std::is_sorted(list.begin(), list.end())) << "cell " << cell;
    }
}

// Two shapes sharing several cells must be looked at in exactly one of them, or a
// contact would be reported twice or not at all.
TEST(CollisionGrid, EachPairSharingCellsHasExactlyOneOwner) {
    CollisionGrid grid(0.5f);
    std::vector<Bounds> entries{
        {0, 0, 2, 2}, {1.2f, 0.1f, 3, 1.9f}, {0.6f, 0.6f, 0.7f, 0.7f}, {1.9f, 1.9f, 2.6f, 2.6f}};
    grid.rebuild(entries);
    for (uint32_t a = 0; a < entries.size(); ++a)
        for (uint32_t b = a + 1; b < entries.size(); ++b) {
            if (!entries[a].overlaps(entries[b])) continue;
            int owners = 0;
            for (int cell = 0; cell < grid.cellCount(); ++cell) {
                auto list = grid.cell(cell);
                bool both =
                    std::count(list.begin(), list.end(), a) && std::count(list.begin(), list.end(), b);
                if (both && grid.ownsPair(cell, a, b)) ++owners;
            }
            EXPECT_EQ(owners, 1) << a << "," << b;
        }
}

TEST(CollisionGrid, FarOffShapeDoesNotGrowTheGridPastItsLimit) {
    CollisionGrid grid(0.5f);
    std::vector<Bounds> entries{{0.1f, 0.1f, 0.4f, 0.4f}, {1e7f, -1e7f, 1e7f, -1e7f}};
    grid.rebuild(entries);
    EXPECT_LE(grid.cellCount(), CollisionGrid::maxCellsPerAxis * CollisionGrid::maxCellsPerAxis);
    EXPECT_EQ(cellsHolding(grid, 0), 1);
    EXPECT_EQ(cellsHolding(grid, 1), 1);
}

TEST(CollisionGrid, EmptyRebuildLeavesNoCells) {
    CollisionGrid grid(1.0f);
    std::vector<Bounds> entries{{0, 0, 3, 3}};
    grid.rebuild(entries);
    grid.rebuild({});
    EXPECT_EQ(grid.cellCount(), 0);
}

} // namespace
} // namespace lt
