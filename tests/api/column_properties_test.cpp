// Column attributes through the public operations.
#include "support/grid_fixture.h"

using namespace gridgadget;

namespace {

// Gives each test a fresh grid of 5 columns and 5 rows, so column indexes 0 to 4 are the valid
// ones. The base SetUp runs first, before the grid is created.
class ColumnProperties : public GridTest {
  protected:
    void SetUp() override {
        GridTest::SetUp();
        grid = Grid_Create(-1, 0, 0, 400, 300, 5, 5);
    }
    int grid = 0;
};

TEST_F(ColumnProperties, DefaultsWithoutCreatingRecords) {
    EXPECT_EQ(Grid_GetColumnType(grid, 2), 0);
    EXPECT_EQ(Grid_GetColumnFormat(grid, 2), "");
    EXPECT_EQ(Grid_GetColumnSum(grid, 2), 0);
    EXPECT_EQ(Grid_GetColumnSumValue(grid, 2), 0.0f);
    EXPECT_EQ(Grid_GetColumnEditor(grid, 2), 0);
    EXPECT_EQ(Grid_GetColumnItems(grid, 2), "");
    EXPECT_EQ(Grid_GetColumnWidth(grid, 2), 72);
    EXPECT_EQ(Grid_GetColumnHeader(grid, 2), "");
    EXPECT_EQ(Grid_GetColumnHeaderAlign(grid, 2), 0);
    EXPECT_EQ(Grid_GetColumnColor(grid, 2), 0xFFFFFF);
    // Has to follow the reads above: a count of 0 proves that each of them answered its default
    // without adding a record for column 2.
    EXPECT_EQ(Model().columns.Count(), 0u);
}

TEST_F(ColumnProperties, IndexTruncationAndRange) {
    Grid_SetColumnHeader(grid, 0, "zero");
    Grid_SetColumnHeader(grid, 256, "wrapped");  // past what a column index holds: refused
    EXPECT_EQ(Grid_GetColumnHeader(grid, 0), "zero");
    // 255 would be -1 in a signed 8-bit index. Like 5 and -1 below, it lies outside the five
    // columns, so the count of 1 comes from column 0 alone.
    Grid_SetColumnHeader(grid, 255, "minus one");
    Grid_SetColumnHeader(grid, 5, "past");
    Grid_SetColumnHeader(grid, -1, "negative");
    EXPECT_EQ(Model().columns.Count(), 1u);
    EXPECT_EQ(Grid_GetColumnHeader(grid, 261), "");
}

TEST_F(ColumnProperties, SettersRoundTrip) {
    Grid_SetColumnType(grid, 1, GRID_TYPE_USD);
    Grid_SetColumnFormat(grid, 1, "#0.00");
    Grid_SetColumnEditor(grid, 1, GRID_EDITOR_COMBO);
    Grid_SetColumnItems(grid, 1, "a\r\nb");
    Grid_SetColumnHeader(grid, 1, "Price");
    Grid_SetColumnHeaderAlign(grid, 1, GRID_ALIGN_CENTER);
    Grid_SetColumnColor(grid, 1, 0x0000FF);
    Grid_SetColumnRange(grid, 1, -5, 5);
    EXPECT_EQ(Grid_GetColumnType(grid, 1), GRID_TYPE_USD);
    EXPECT_EQ(Grid_GetColumnFormat(grid, 1), "#0.00");
    EXPECT_EQ(Grid_GetColumnEditor(grid, 1), GRID_EDITOR_COMBO);
    EXPECT_EQ(Grid_GetColumnItems(grid, 1), "a\r\nb");
    EXPECT_EQ(Grid_GetColumnHeader(grid, 1), "Price");
    EXPECT_EQ(Grid_GetColumnHeaderAlign(grid, 1), GRID_ALIGN_CENTER);
    EXPECT_EQ(Grid_GetColumnColor(grid, 1), 0x0000FF);
    Grid_SetColumnType(grid, 1, 300);  // stored truncated: 44
    EXPECT_EQ(Grid_GetColumnType(grid, 1), 44);
    // Clearing the header empties the text but keeps the record. All the setters here share column
    // 1, so the count stays at 1.
    Grid_SetColumnHeader(grid, 1, "");
    EXPECT_EQ(Grid_GetColumnHeader(grid, 1), "");
    EXPECT_EQ(Model().columns.Count(), 1u);
}

TEST_F(ColumnProperties, WidthAndColourSubstitutions) {
    struct Case {
        int stored, read;
    };
    // A stored 0 reads as the default 72 and a stored -1 as 0, while other values come back as
    // their low 16 bits: 70000 - 65536 = 4464.
    for (Case c : {Case{0, 72}, Case{-1, 0}, Case{150, 150}, Case{-7, -7}, Case{70000, 4464}}) {
        Grid_SetColumnWidth(grid, 3, c.stored);
        EXPECT_EQ(Grid_GetColumnWidth(grid, 3), c.read) << c.stored;
    }
    // A stored 0 means the column has no colour of its own. The grid's cell colour is looked up on
    // reading, so the later change to 0x00FF00 shows without touching the column again.
    Grid_SetColumnColor(grid, 3, 0);
    EXPECT_EQ(Grid_GetColumnColor(grid, 3), 0xFFFFFF);
    Grid_SetCellColor(grid, 0x00FF00);
    EXPECT_EQ(Grid_GetColumnColor(grid, 3), 0x00FF00);
}

TEST_F(ColumnProperties, SumValueOnlyForSummedColumns) {
    Grid_SetColumnType(grid, 0, GRID_TYPE_NUMBER);
    Grid_SetCellText(grid, 0, 0, "1.5");
    Grid_SetCellText(grid, 0, 1, "2.25");
    Grid_SetColumnSum(grid, 0, 1);
    // 1.5, 2.25 and 3.75 are exact in binary, so comparing floats for equality holds here.
    EXPECT_EQ(Grid_GetColumnSumValue(grid, 0), 3.75f);
    // Only the value 1 is shown to switch the sum on; 2 yields no total and leaves the sum row
    // hidden.
    Grid_SetColumnSum(grid, 0, 2);
    EXPECT_EQ(Grid_GetColumnSumValue(grid, 0), 0.0f);
    EXPECT_EQ(Record(grid).sumRowVisible, 0);
    // Columns whose totals cell is never drawn answer no sum either.
    Grid_SetColumnSum(grid, 0, 1);
    for (int type : {int{GRID_TYPE_STRING}, int{GRID_TYPE_CHECKBOX}, -5}) {
        Grid_SetColumnType(grid, 0, type);
        EXPECT_EQ(Grid_GetColumnSumValue(grid, 0), 0.0f) << type;
    }
}

TEST_F(ColumnProperties, RefusedOnGridsWithoutColumnsAndOnFreedGrids) {
    // With no columns even index 0 is past the end, so the header is refused and no record
    // appears.
    int empty = Grid_Create(-1, 0, 0, 200, 100, 0, 2);
    Grid_SetColumnHeader(empty, 0, "x");
    EXPECT_EQ(Model().columns.Count(), 0u);
    Grid_Free(grid);
    Grid_SetColumnHeader(0, 0, "freed");
    EXPECT_EQ(Grid_GetColumnWidth(0, 0), 0);
    EXPECT_EQ(Model().columns.Count(), 0u);
}

}  // namespace
