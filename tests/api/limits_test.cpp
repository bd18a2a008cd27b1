// The stored grid's limits: counts past them are clamped, indexes past what their fields hold
// are refused like any index past the end and never wrap onto another column or row, and
// sizes past 16 bits leave a usable grid.
#include "support/grid_fixture.h"

using namespace gridgadget;

namespace {

using Limits = GridTest;

// The caps are the largest signed 8-bit and 16-bit values. Cutting off the high bits instead of
// clamping would turn 256 x 65536 into 0 x 0 and 257 x 65546 into 1 x 10. Negative counts become
// 0.
TEST_F(Limits, CountsPastTheCapsAreClamped) {
    struct Case {
        int columns, rows;
        int wantColumns, wantRows;
    } cases[] = {
        {127, 32767, 127, 32767},    {128, 32768, 127, 32767}, {200, 40000, 127, 32767},
        {256, 65536, 127, 32767},    {257, 65546, 127, 32767}, {-1, -5, 0, 0},
        {1000, 1 << 20, 127, 32767},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.columns) + " x " + std::to_string(c.rows));
        int grid = Grid_Create(-1, 0, 0, 200, 100, c.columns, c.rows);
        EXPECT_EQ(Grid_GetColumnCount(grid), c.wantColumns);
        EXPECT_EQ(Grid_GetRowCount(grid), c.wantRows);
        Grid_Free(grid);
    }
}

TEST_F(Limits, IndexesPastTheirFieldsAreRefusedNotWrapped) {
    int grid = Grid_Create(-1, 0, 0, 400, 300, 10, 10);
    // Except for 32767 and 127, which are simply past the end, each bad index would land inside
    // the 10 x 10 grid if truncated: 65541 - 65536 = 5, -65531 + 65536 = 5, 261 - 256 = 5 and -251
    // + 256 = 5.
    struct Case {
        int column, row;
    } cases[] = {
        {0, 65541}, {0, 65536},   {0, -65531}, {256, 0}, {261, 5},
        {-251, 5},  {1 << 20, 1}, {0, 32767},  {127, 0}, {0, INT32_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.column) + ", " + std::to_string(c.row));
        Grid_SetCellText(grid, c.column, c.row, "written");
        Grid_SetCellAccess(grid, c.column, c.row, GRID_ACCESS_READONLY);
        EXPECT_EQ(Grid_GetCellText(grid, c.column, c.row), "");
    }
    // Truncated, these would hit column 0 and row 5, which is why those two are checked at the
    // end.
    Grid_SetColumnWidth(grid, 256, 7);
    Grid_SetRowHeight(grid, 65541, 40);
    // Sweeps the whole grid, since a wrapped write could surface in any cell, not just at the
    // index that was passed.
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) {
            EXPECT_EQ(Grid_GetCellText(grid, c, r), "") << c << ", " << r;
            EXPECT_EQ(Grid_GetCellAccess(grid, c, r), GRID_ACCESS_FULL) << c << ", " << r;
        }
    EXPECT_NE(Grid_GetColumnWidth(grid, 0), 7);
    EXPECT_NE(Grid_GetRowHeight(grid, 5), 40);
}

TEST_F(Limits, InsertAndDeletePastTheFieldsActAtTheEnd) {
    int grid = Grid_Create(-1, 0, 0, 400, 300, 3, 3);
    // Labels each row with its starting position, so the checks below can tell which rows moved or
    // vanished.
    for (int r = 0; r < 3; ++r) Grid_SetCellText(grid, 0, r, std::to_string(r));
    Grid_InsertRowText(grid, 65537, "end");  // 16 bits would make it row 1
    EXPECT_EQ(Grid_GetRowCount(grid), 4);
    EXPECT_EQ(Grid_GetCellText(grid, 0, 1), "1");
    EXPECT_EQ(Grid_GetCellText(grid, 0, 3), "end");
    // Removes the "end" row just added, so the labels 0, 1 and 2 are left in their first order.
    Grid_DeleteRow(grid, 65536);  // past the end deletes the last row, never row 0
    EXPECT_EQ(Grid_GetRowCount(grid), 3);
    EXPECT_EQ(Grid_GetCellText(grid, 0, 0), "0");
    EXPECT_EQ(Grid_GetCellText(grid, 0, 2), "2");
    Grid_InsertColumnText(grid, 257, "x");  // 8 bits would make it column 1
    EXPECT_EQ(Grid_GetColumnCount(grid), 4);
    EXPECT_EQ(Grid_GetCellText(grid, 3, 0), "x");
    EXPECT_EQ(Grid_GetCellText(grid, 0, 0), "0");
}

TEST_F(Limits, AFullGridTakesNoMore) {
    // Uses one grid per cap, so that each insert meets only the limit it is meant to test.
    int rows = Grid_Create(-1, 0, 0, 200, 100, 1, 32767);
    Grid_InsertRow(rows, -1);
    EXPECT_EQ(Grid_GetRowCount(rows), 32767);
    int columns = Grid_Create(-1, 0, 0, 200, 100, 127, 1);
    Grid_InsertColumn(columns, -1);
    EXPECT_EQ(Grid_GetColumnCount(columns), 127);
}

TEST_F(Limits, AGridWiderThan16BitsStaysUsable) {
    int grid = Grid_Create(-1, 0, 0, 33000, 70000, 3, 3);
    const GridRecord& g = Record(grid);
    // The stored size is clamped to 16 bits first, and the image sides have their own, separate
    // cap.
    EXPECT_EQ(g.width, INT16_MAX);
    EXPECT_EQ(g.height, INT16_MAX);
    EXPECT_EQ(g.imageWidth, HOST_MAX_IMAGE_SIDE);
    EXPECT_EQ(g.imageHeight, HOST_MAX_IMAGE_SIDE);
    Grid_SetCellText(grid, 2, 2, "seen");
    EXPECT_EQ(Grid_GetCellText(grid, 2, 2), "seen");
    // As a signed 16-bit value 40000 would be -25536. The checks show that resizing clamps as
    // creating does, and that the image does not collapse to a single pixel in width.
    Grid_Resize(grid, 0, 0, 40000, 300, 0);
    EXPECT_EQ(Record(grid).width, INT16_MAX);
    EXPECT_GT(Record(grid).imageWidth, 1);
}

}  // namespace
