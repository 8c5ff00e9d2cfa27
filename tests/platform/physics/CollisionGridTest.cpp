#include "platform/physics/CollisionGrid.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace lt {
namespace {

template <class Visit> void forEachCell(const CollisionGrid& grid, Visit visit) {
    for (int row = 0; row < grid.rows(); ++row)
        for (int column = 0; column < grid.columns(); ++column)
            visit(column, row, grid.cell(column, row));
}

int cellsHolding(const CollisionGrid& grid, uint32_t entry) {
    int count = 0;
    forEachCell(grid, [&](int, int, std::span<const uint32_t> list) {
        count += static_cast<int>(std::count(list.begin(), list.end(), entry));
    });
    return count;
}

TEST(CollisionGrid, ShapeLargerThanACellGoesInEveryCellItCovers) {
    CollisionGrid grid(1.0f);
    std::vector<Bounds> entries{{0, 0, 0.5f, 0.5f}, {0.2f, 0.2f, 3.7f, 1.5f}, {5.2f, 5.2f, 5.8f, 5.8f}};
    grid.rebuild(entries);
    EXPECT_EQ(grid.columns(), 6);
    EXPECT_EQ(grid.rows(), 6);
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
    forEachCell(grid, [](int column, int row, std::span<const uint32_t> list) {
        EXPECT_TRUE(std::is_sorted(list.begin(), list.end())) << column << "," << row;
    });
}

TEST(CollisionGrid, RowSpanListsTheCellsOfARowInTurn) {
    CollisionGrid grid(1.0f);
    std::vector<Bounds> entries{
        {0, 0, 2.5f, 0.5f}, {1.2f, 0.2f, 1.4f, 0.4f}, {0, 1.5f, 3.5f, 1.6f}, {3.2f, 0, 3.4f, 0.1f}};
    grid.rebuild(entries);
    auto row0 = grid.rowSpan(0, 0, 3);
    EXPECT_EQ(std::vector<uint32_t>(row0.begin(), row0.end()), (std::vector<uint32_t>{0, 0, 1, 0, 3}));
    auto middle = grid.rowSpan(0, 1, 2);
    EXPECT_EQ(std::vector<uint32_t>(middle.begin(), middle.end()), (std::vector<uint32_t>{0, 1, 0}));
    auto row1 = grid.rowSpan(1, 0, 3);
    EXPECT_EQ(std::vector<uint32_t>(row1.begin(), row1.end()), (std::vector<uint32_t>{2, 2, 2, 2}));
}

TEST(CollisionGrid, BoundsOutsideAreLookedUpInTheNearestEdgeCells) {
    CollisionGrid grid(1.0f);
    std::vector<Bounds> entries{{0, 0, 0.5f, 0.5f}, {3.5f, 2.5f, 4, 3}};
    grid.rebuild(entries);
    CollisionGrid::CellRange left = grid.cellsCovering({-50, -50, -40, 0.2f});
    EXPECT_EQ(left.minColumn, 0);
    EXPECT_EQ(left.maxColumn, 0);
    EXPECT_EQ(left.minRow, 0);
    EXPECT_EQ(left.maxRow, 0);
    CollisionGrid::CellRange beyond = grid.cellsCovering({4.5f, 3.5f, 1e9f, 1e9f});
    EXPECT_EQ(beyond.minColumn, grid.columns() - 1);
    EXPECT_EQ(beyond.maxColumn, grid.columns() - 1);
    EXPECT_EQ(beyond.minRow, grid.rows() - 1);
    EXPECT_EQ(beyond.maxRow, grid.rows() - 1);
}

TEST(CollisionGrid, FarOffShapeDoesNotGrowTheGridPastItsLimit) {
    CollisionGrid grid(0.5f);
    std::vector<Bounds> entries{{0.1f, 0.1f, 0.4f, 0.4f}, {1e7f, -1e7f, 1e7f, -1e7f}};
    grid.rebuild(entries);
    EXPECT_LE(grid.columns(), CollisionGrid::maxCellsPerAxis);
    EXPECT_LE(grid.rows(), CollisionGrid::maxCellsPerAxis);
    EXPECT_EQ(cellsHolding(grid, 0), 1);
    EXPECT_EQ(cellsHolding(grid, 1), 1);
}

TEST(CollisionGrid, EmptyRebuildLeavesNoCells) {
    CollisionGrid grid(1.0f);
    std::vector<Bounds> entries{{0, 0, 3, 3}};
    grid.rebuild(entries);
    EXPECT_FALSE(grid.empty());
    grid.rebuild({});
    EXPECT_TRUE(grid.empty());
}

} // namespace
} // namespace lt
