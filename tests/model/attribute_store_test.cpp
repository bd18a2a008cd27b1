// Sparse column and row attributes: defaults, find-or-create, the cursor cache, colours.
#include "model/attribute_store.h"
#include "support/grid_fixture.h"

using namespace gridgadget;

namespace {

// Works on one grid of 10 columns and 200 rows, which SetUp makes current through FindGrid.
// CurrentGrid() follows the latest lookup, so a test that looks up a second grid has to call
// FindGrid again before it touches this one.
class Attributes : public GridTest {
  protected:
    void SetUp() override {
        GridTest::SetUp();
        grid = Grid_Create(-1, 0, 0, 400, 300, 10, 200);
        FindGrid(grid);
    }
    int grid = 0;
};

TEST_F(Attributes, UntouchedColumnReadsDefaults) {
    EXPECT_EQ(ColumnWidthOf(CurrentGrid(), 3), 72);
    EXPECT_EQ(ColumnTypeOf(CurrentGrid(), 3), 0);
    EXPECT_EQ(ColumnHeaderOf(CurrentGrid(), 3), "");
    EXPECT_EQ(ColumnHeaderAlignOf(CurrentGrid(), 3), 0);
    EXPECT_EQ(ColumnColorOf(CurrentGrid(), 3), CurrentGrid().colors[2]);
    // The reads above fall back to defaults without creating a record, so the sparse list is still
    // empty.
    EXPECT_EQ(Model().columns.Count(), 0u);
}

TEST_F(Attributes, WidthSubstitutions) {
    struct Case {
        int16_t stored;
        int16_t read;
    };
    // Stored -1 marks a hidden column and reads as 0, and stored 0 stands for the default of 72.
    // Other values come back unchanged, even -2.
    for (Case c : {Case{-1, 0}, Case{0, 72}, Case{150, 150}, Case{-2, -2}}) {
        StoreColumnWidth(CurrentGrid(), 2, c.stored);
        EXPECT_EQ(ColumnWidthOf(CurrentGrid(), 2), c.read) << c.stored;
    }
    // Four stores to column 2 share one record.
    EXPECT_EQ(Model().columns.Count(), 1u);
}

TEST_F(Attributes, RowHeaderAndHeight) {
    // Without a header of its own a row shows its number counted from 1, so row 11 reads "12".
    EXPECT_EQ(RowHeaderOf(CurrentGrid(), 0), "1");
    EXPECT_EQ(RowHeaderOf(CurrentGrid(), 11), "12");
    EnsureRowRecord(CurrentGrid(), 11).header = "Total";
    EXPECT_EQ(RowHeaderOf(CurrentGrid(), 11), "Total");
    // A height that is not positive once cut to a byte gives way to the default of 22.
    for (int16_t stored : {0, -5, 200}) {  // 200 is -56 as a byte
        EnsureRowRecord(CurrentGrid(), 4).height = stored;
        EXPECT_EQ(RowHeightOf(CurrentGrid(), 4), 22) << stored;
    }
    EnsureRowRecord(CurrentGrid(), 4).height = 40;
    EXPECT_EQ(RowHeightOf(CurrentGrid(), 4), 40);
}

TEST_F(Attributes, ColumnColourWinsUnlessItIsTheCellColour) {
    EnsureRowRecord(CurrentGrid(), 150).color = 0x00FF00;
    EXPECT_EQ(CellColorOf(CurrentGrid(), 1, 150), 0x00FF00u);  // row colour of row 150, past 127
    EXPECT_EQ(CellColorOf(CurrentGrid(), 1, 149), CurrentGrid().colors[2]);
    EnsureColumnRecord(CurrentGrid(), 1).color = 0x0000FF;
    EXPECT_EQ(CellColorOf(CurrentGrid(), 1, 150), 0x0000FFu);
    // A column colour equal to slot 2 counts as unset, so the row's colour shows through again.
    EnsureColumnRecord(CurrentGrid(), 1).color = CurrentGrid().colors[2];
    EXPECT_EQ(CellColorOf(CurrentGrid(), 1, 150), 0x00FF00u);
    CurrentGrid().colors[2] = 0x123456;  // defaults follow the slot at once
    EXPECT_EQ(CellColorOf(CurrentGrid(), 5, 3), 0x123456u);
}

TEST_F(Attributes, LookupsNeverCrossGrids) {
    int other = Grid_Create(-1, 0, 0, 400, 300, 10, 10);
    FindGrid(other);
    EnsureColumnRecord(CurrentGrid(), 0).width = 33;
    FindGrid(grid);
    // Both grids now have a record for column 0, and the cursor stands on this one. A lookup that
    // compared only the column number would return 44 for the other grid.
    EnsureColumnRecord(CurrentGrid(), 0).width = 44;
    FindGrid(other);
    EXPECT_EQ(ColumnWidthOf(CurrentGrid(), 0),
              33);  // the other grid's record is current, but not ours
    FindGrid(grid);
    EXPECT_EQ(ColumnWidthOf(CurrentGrid(), 0), 44);
}

TEST_F(Attributes, FindStopsAtTheCountButReadsDoNot) {
    EnsureColumnRecord(CurrentGrid(), 0);
    // Goes straight to the list with the grid's number, since the grid itself only has columns 0
    // to 9.
    Model().columns.Ensure(grid, 12).width = 9;               // a record past the count
    EXPECT_NE(FindColumnRecord(CurrentGrid(), 12), nullptr);  // the cursor still stands on it
    ColumnWidthOf(CurrentGrid(), 0);  // moves the cursor to column 0's record
    EXPECT_EQ(FindColumnRecord(CurrentGrid(), 12), nullptr);
    EXPECT_EQ(ColumnWidthOf(CurrentGrid(), 12), 9);
}

TEST_F(Attributes, SumFlagDrivesTheTotalsRow) {
    StoreColumnSum(CurrentGrid(), 3, 1);
    EXPECT_EQ(CurrentGrid().sumRowVisible, 1);
    StoreColumnSum(CurrentGrid(), 5, 1);
    // Column 5 still has its sum flag, so the totals row stays until the last flagged column is
    // cleared.
    StoreColumnSum(CurrentGrid(), 3, 0);
    EXPECT_EQ(CurrentGrid().sumRowVisible, 1);
    StoreColumnSum(CurrentGrid(), 5, 0);
    EXPECT_EQ(CurrentGrid().sumRowVisible, 0);
}

TEST_F(Attributes, ShiftedRecordsLeaveDuplicatesAndTheFirstWins) {
    EnsureRowRecord(CurrentGrid(), 3).header = "three";
    EnsureRowRecord(CurrentGrid(), 2).header = "two";
    EnsureRowRecord(CurrentGrid(), 50).header = "fifty";
    // Renumbers row 3 to 2 and row 50 to 49 without merging, so row 2 ends up with two records and
    // the count stays at 3.
    Model().rows.Shift(
        grid, [](int32_t r) { return r >= 3; }, -1);
    EXPECT_EQ(RowHeaderOf(CurrentGrid(), 49), "fifty");
    EXPECT_EQ(RowHeaderOf(CurrentGrid(), 2),
              "three");  // the first of the two records in list order
    EXPECT_EQ(Model().rows.Count(), 3u);
}

}  // namespace
