// What lies under a pixel: every kind of place of a grid with a hidden column, an open detail
// area and a totals row, also scrolled and placed by window position; and the one layout the
// painter and the viewport share.
#include <array>
#include <climits>
#include <functional>

#include "layout/grid_hits.h"
#include "model/attribute_store.h"
#include "render/painter.h"
#include "support/grid_fixture.h"

using namespace gridgadget;

namespace {

// A grid at (10, 10) with both headers: columns of 72 pixels from x 50 (column 2 hidden), rows
// of 22 from y 22, and a 40-pixel detail area open under row 1 (so row 2 starts at y 106).
class HitTesting : public GridTest {
  protected:
    // The fixture's own SetUp runs first. Column 0 gets a number type and a sum, which gives the
    // grid the totals row that the totals cases aim at. After the header (y 22), rows 0 and 1, the
    // 40-pixel area and rows 2 to 7, that row covers y 238 to 260.
    void SetUp() override {
        GridTest::SetUp();
        int child = HostCreateTextField(HOST_ANY, 0, 0, 100, 40, "detail");
        grid = Grid_Create(-1, 10, 10, 400, 300, 5, 8);
        Grid_SetColumnHeaderVisible(grid, 1);
        Grid_SetRowHeaderVisible(grid, 1);
        Grid_SetColumnResize(grid, 1);
        Grid_SetColumnWidth(grid, 2, -1);
        Grid_SetColumnType(grid, 0, GRID_TYPE_LONG);
        Grid_SetColumnSum(grid, 0, 1);
        Grid_SetRowGadgetMode(grid, 1);
        Grid_SetRowGadget(grid, 1, child, 40, 0);
        // CurrentGrid() returns the record the last lookup selected, so FindGrid has to come
        // first. Setting gadgetState directly opens the area without going through the cursor and
        // an expand event.
        FindGrid(grid);
        RowRecordOf(CurrentGrid(), 1)->gadgetState = 1;
    }
    // Takes window coordinates, so callers add the grid's own position. The layout is built anew
    // on each call, so changes a case makes to the record beforehand count in the result.
    GridHit At(int x, int y) {
        GridRecord& g = Record(grid);
        return HitTest(g, LayOutGrid(g), x, y);
    }
    int grid = 0;
};

// Turns a place into text so that a failed comparison prints a readable name instead of an enum
// number.
const char* Name(GridPlace place) {
    switch (place) {
        case GridPlace::kNothing:
            return "nothing";
        case GridPlace::kCell:
            return "cell";
        case GridPlace::kColumnHeader:
            return "column header";
        case GridPlace::kRowHeader:
            return "row header";
        case GridPlace::kCorner:
            return "corner";
        case GridPlace::kColumnBorder:
            return "column border";
        case GridPlace::kDetailArea:
            return "detail area";
        case GridPlace::kTotals:
            return "totals";
        case GridPlace::kBeyond:
            return "beyond";
    }
    // Reached only by a value outside the listed places. With no default label in the switch, a
    // compiler can still warn when a new place lacks a name.
    return "?";
}

// Column edges in image coordinates are 50, 122, 194, 266 and 338. Hidden column 2 has no width,
// so column 3 starts at 194, where column 1 ends. That is why x 230 gives column 3 and x 350 lies
// past the end.
TEST_F(HitTesting, EveryKindOfPlace) {
    // A border of -1 means no grab zone was hit. Otherwise border is the column whose edge is
    // grabbed, while column is the one under the pixel: at x 124 these are 0 and 1. The setUp
    // function changes the fresh grid before the hit test, and stays empty where no change is
    // needed.
    struct Case {
        const char* name;
        int x, y;  // window coordinates
        GridPlace place;
        int column, row, border;
        std::function<void(int)> setUp;
    };
    constexpr int kOx = 10, kOy = 10;
    // The INT_MIN and INT_MAX cases guard the step from window to image coordinates. INT_MIN minus
    // a grid position of 10, or INT_MAX minus -10, does not fit an int, and the answer must still
    // be "nothing".
    const Case cases[] = {
        {"cell", kOx + 86, kOy + 33, GridPlace::kCell, 0, 0, -1, {}},
        {"cell right of the hidden column", kOx + 230, kOy + 33, GridPlace::kCell, 3, 0, -1, {}},
        {"left edge of a cell belongs to the column before",
         kOx + 122,
         kOy + 33,
         GridPlace::kCell,
         0,
         0,
         -1,
         {}},
        {"column header", kOx + 158, kOy + 11, GridPlace::kColumnHeader, 1, kWholeLine, -1, {}},
        {"row header", kOx + 25, kOy + 139, GridPlace::kRowHeader, kWholeLine, 3, -1, {}},
        {"first column's left edge counts as the row header",
         kOx + 50,
         kOy + 33,
         GridPlace::kRowHeader,
         kWholeLine,
         0,
         -1,
         {}},
        {"corner", kOx + 25, kOy + 11, GridPlace::kCorner, kWholeLine, kWholeLine, -1, {}},
        {"border grab zone", kOx + 124, kOy + 11, GridPlace::kColumnBorder, 1, kWholeLine, 0, {}},
        {"left of the border is the column",
         kOx + 121,
         kOy + 11,
         GridPlace::kColumnHeader,
         0,
         kWholeLine,
         -1,
         {}},
        {"border of a hidden column: the hidden column takes it",
         kOx + 195,
         kOy + 11,
         GridPlace::kColumnBorder,
         3,
         kWholeLine,
         2,
         {}},
        {"border of two hidden columns: the rightmost takes it", kOx + 195, kOy + 11,
         GridPlace::kColumnBorder, 4, kWholeLine, 3, [](int g) { Grid_SetColumnWidth(g, 3, -1); }},
        {"border of a hidden first column", kOx + 51, kOy + 11, GridPlace::kColumnBorder, 1,
         kWholeLine, 0, [](int g) { Grid_SetColumnWidth(g, 0, -1); }},
        {"no grab zone without resizing", kOx + 124, kOy + 11, GridPlace::kColumnHeader, 1,
         kWholeLine, -1, [](int g) { Grid_SetColumnResize(g, 0); }},
        {"detail area", kOx + 86, kOy + 86, GridPlace::kDetailArea, 0, 1, -1, {}},
        {"row below the detail area", kOx + 86, kOy + 117, GridPlace::kCell, 0, 2, -1, {}},
        {"totals row", kOx + 86, kOy + 249, GridPlace::kTotals, 0, kPastEnd, -1, {}},
        {"below the totals row", kOx + 86, kOy + 270, GridPlace::kBeyond, 0, kPastEnd, -1, {}},
        {"right of the last column", kOx + 350, kOy + 33, GridPlace::kBeyond, kPastEnd, 0, -1, {}},
        {"outside the image",
         kOx - 5,
         kOy + 33,
         GridPlace::kNothing,
         kWholeLine,
         kWholeLine,
         -1,
         {}},
        {"scrolled", kOx + 86, kOy + 33, GridPlace::kCell, 1, 3, -1,
         [](int g) {
             // Scrolls by writing the record directly. Column 1 then starts at x 50 and row 3 at y
             // 22, so the pixel that gave cell (0, 0) gives (1, 3). Row 1 is scrolled off, so its
             // detail area no longer shifts the rows.
             LiveGridOf(g)->firstVisibleColumn = 1;
             LiveGridOf(g)->firstVisibleRow = 3;
         }},
        {"moved by window position", 100 + 86, 200 + 33, GridPlace::kCell, 0, 0, -1,
         [](int g) { Grid_SetWindowPosition(g, 100, 200); }},
        {"farthest left", INT_MIN, kOy + 33, GridPlace::kNothing, kWholeLine, kWholeLine, -1, {}},
        {"farthest up", kOx + 86, INT_MIN, GridPlace::kNothing, kWholeLine, kWholeLine, -1, {}},
        {"farthest right of a grid left of the window", INT_MAX, kOy + 33, GridPlace::kNothing,
         kWholeLine, kWholeLine, -1, [](int g) { Grid_Resize(g, -10, 10, 400, 300, 0); }},
    };
    for (const Case& c : cases) {
        // Builds a new grid for each case, so a hidden column, a move or a scroll from one case
        // does not reach the next.
        SetUp();
        // Calling an empty std::function throws, hence the test first.
        if (c.setUp) c.setUp(grid);
        GridHit hit = At(c.x, c.y);
        EXPECT_STREQ(Name(hit.place), Name(c.place)) << c.name;
        EXPECT_EQ(hit.column, c.column) << c.name;
        // Rows are compared only for the other places, so the row given in a border or "nothing"
        // case has no effect.
        if (c.place != GridPlace::kColumnBorder && c.place != GridPlace::kNothing) {
            EXPECT_EQ(hit.row, c.row) << c.name;
        }
        EXPECT_EQ(hit.border, c.border) << c.name;
    }
}

// With a detail area open, the viewport's last visible row is the painter's: the rows that
// start inside the image below the area, after a resize as after a paint.
TEST_F(HitTesting, LastVisibleRowCountsTheDetailArea) {
    // Thirty rows are more than the image can show, so the last visible row depends on the space
    // the open area takes.
    int tall = Grid_Create(-1, 10, 10, 400, 300, 3, 30);
    Grid_SetColumnHeaderVisible(tall, 1);
    Grid_SetRowHeaderVisible(tall, 1);
    Grid_SetRowGadgetMode(tall, 1);
    int field = HostCreateTextField(HOST_ANY, 0, 0, 100, 100, "detail");
    Grid_SetRowGadget(tall, 2, field, 100, 0);
    // The event call names no row, so the cursor is placed on row 2 first to have that row's area
    // open.
    Grid_SetCursor(tall, 0, 2);
    Grid_PerformEvent(tall, GRID_EVENT_ROW_EXPANDED);
    // Adding 21 before dividing by 22 rounds up, so a row cut off by the bottom edge still counts.
    // With an image height of 278, (90 + 21) / 22 is 5: rows 3 to 7 start at 188, 210, 232, 254
    // and 276, and the last is row 7.
    GridRecord& g = Record(tall);
    // Header 22, rows 0-2 to 88, the area to 188, then rows every 22 pixels.
    int expected = 2 + (g.imageHeight - 188 + 21) / 22;
    Grid_Resize(tall, 10, 10, 400, 300, 0);
    EXPECT_EQ(g.lastVisibleRow, expected) << "after Grid_Resize";
    FindGrid(tall);
    PaintGrid(CurrentGrid(), 1);
    EXPECT_EQ(g.lastVisibleRow, expected) << "after a paint";
}

}  // namespace

namespace {

// What applications read of the layout: the first visible column and row, the cell under a
// window position (none over headers and detail areas), the selection's corners.
TEST_F(HitTesting, PublicReadOuts) {
    // The corners are given in reverse, and must come back with the smaller column and row first.
    Grid_SelectRange(grid, 3, 4, 1, 2);
    int c1, r1, c2, r2;
    Grid_GetSelection(grid, c1, r1, c2, r2);
    EXPECT_EQ((std::array{c1, r1, c2, r2}), (std::array{1, 2, 3, 4}));
    // For an unknown grid number all four outputs must be overwritten, so the 1, 2, 3, 4 from the
    // call before cannot pass for a selection.
    Grid_GetSelection(424242, c1, r1, c2, r2);
    EXPECT_EQ((std::array{c1, r1, c2, r2}), (std::array{-1, -1, -1, -1}));
    struct Case {
        int x, y, column, row;
    };
    for (Case c :
         {Case{10 + 86, 10 + 33, 0, 0}, Case{10 + 230, 10 + 117, 3, 2},
          Case{10 + 86, 10 + 11, -1, -1}, Case{10 + 86, 10 + 86, -1, -1}, Case{5, 5, -1, -1}}) {
        EXPECT_EQ(Grid_ColumnAt(grid, c.x, c.y), c.column) << c.x << "," << c.y;
        EXPECT_EQ(Grid_RowAt(grid, c.x, c.y), c.row) << c.x << "," << c.y;
    }
    EXPECT_EQ(Grid_GetFirstVisibleRow(grid), 0);
    Grid_SetCursor(grid, 0, 7);
    Grid_SetCursor(grid, 4, 0);
    // Only a lower bound is checked, as moving the cursor may scroll the grid.
    EXPECT_GE(Grid_GetFirstVisibleColumn(grid), 0);
    LiveGridOf(grid)->firstVisibleRow = 2;
    EXPECT_EQ(Grid_GetFirstVisibleRow(grid), 2);
    // The first row below the header is now row 2, so y 33 must follow the scroll position and no
    // longer give row 0.
    EXPECT_EQ(Grid_RowAt(grid, 10 + 86, 10 + 33), 2);
}

}  // namespace
