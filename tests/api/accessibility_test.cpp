// What the core tells a backend for assistive technology, on the headless host: the changes a
// public call or a user event reports once at its end, and the read-only grid reader (which
// must leave the current grid as it found it).
#include <climits>
#include <functional>
#include <ostream>
#include <vector>

#include "gridgadget/grid_reader.h"
#include "support/grid_fixture.h"

using namespace gridgadget;

namespace {

using Changes = std::vector<HeadlessAccessibleChange>;

}  // namespace

// Checks, on a headless host, which accessibility changes are recorded for calls and key presses,
// and what the installed grid reader answers about cells, headers, totals, places and detail
// gadgets. The fixture builds two grids, one below the other, and the tests act on them through
// the public functions. Recorded changes are taken as a list and compared whole, so their order
// and number matter as well as their contents. PrintTo makes a failed comparison readable in
// GoogleTest's output.
void PrintTo(const HeadlessAccessibleChange& c, std::ostream* out) {
    *out << "{change " << c.change << " at " << c.column << "," << c.row << "}";
}

namespace {

class Accessibility : public GridTest {
  protected:
    void SetUp() override {
        GridTest::SetUp();
        grid = Grid_Create(-1, 0, 0, 400, 200, 3, 4);
        other = Grid_Create(-1, 0, 220, 200, 100, 2, 2);
        Grid_SetColumnHeaderVisible(grid, 1);
        Grid_SetRowHeaderVisible(grid, 1);
        // Rows 0 to 3 get "d", "c", "b", "a", so an ascending sort really moves them.
        for (int r = 0; r < 4; ++r) Grid_SetCellText(grid, 0, r, std::string(1, 'd' - r));
        Grid_SetCursor(grid, 0, 0);
        Grid_SetActiveGrid(grid, -1);
        // Switched on last, so that building the grids is not recorded.
        HeadlessRecordAccessibleChanges(true);
    }
    // A pressed key only waits in the queue; the grid acts on it, and reports, when the event is
    // handed to Grid_HandleEvent.
    void Drain() {
        while (Headless().PendingEvents() > 0) {
            int event = HostWaitEvent();
            Grid_HandleEvent(event, HostEventMenu());
        }
    }
    struct Report {
        int change, column, row;
    };
    static Changes Of(int g, const std::vector<Report>& reports) {
        Changes out;
        for (const Report& r : reports) out.push_back({g, r.change, r.column, r.row});
        return out;
    }
    // The cursor as the grid has it now.
    static Report CursorOf(int g) {
        return {HOST_ACCESSIBLE_CURSOR, Grid_GetCursorColumn(g), Grid_GetCursorRow(g)};
    }
    const HostGridReader& Reader() { return *HostInstalledGridReader(); }

    int grid = 0, other = 0;
};

TEST_F(Accessibility, EachCallReportsWhatItChangedOnce) {
    struct Case {
        const char* name;
        std::function<void()> act;
        // A function, not a list, because it is called after act: CursorOf must give the cursor
        // where the call left it.
        std::function<Changes()> expected;
    };
    // The cases share the grids and run in this order, each starting from what the last one left:
    // the key step expects row 2 because the case before it put the cursor in row 1.
    const Case cases[] = {
        {"one cell", [&] { Grid_SetCellText(grid, 1, 2, "x"); },
         [&] {
             return Of(grid, {{HOST_ACCESSIBLE_CELL_TEXT, 1, 2}});
         }},
        {"the cursor cell through a nested call", [&] { Grid_SetCursorText(grid, "y"); },
         [&] {
             // The cursor is still at 0,0 from SetUp. The call inside the call must not add a
             // second report.
             return Of(grid, {{HOST_ACCESSIBLE_CELL_TEXT, 0, 0}});
         }},
        {"a column's type", [&] { Grid_SetColumnType(grid, 1, GRID_TYPE_LONG); },
         [&] {
             // Row -1 stands for all cells of the column, reported once and not cell by cell.
             return Of(grid, {{HOST_ACCESSIBLE_CELLS, 1, -1}});
         }},
        {"the cursor", [&] { Grid_SetCursor(grid, 2, 1); },
         [&] {
             return Of(grid, {{HOST_ACCESSIBLE_SELECTION, -1, -1}, {HOST_ACCESSIBLE_CURSOR, 2, 1}});
         }},
        {"a key step",
         [&] {
             HeadlessPressKey(GridWindow, HOST_KEY_DOWN);
             Drain();
         },
         [&] {
             return Of(grid, {{HOST_ACCESSIBLE_SELECTION, -1, -1}, {HOST_ACCESSIBLE_CURSOR, 2, 2}});
         }},
        // The rows change under the cursor cell, which is then read again.
        {"a sort", [&] { Grid_SortColumn(grid, 0, GRID_SORT_ASCENDING); },
         [&] {
             return Of(grid, {{HOST_ACCESSIBLE_STRUCTURE, -1, -1}, CursorOf(grid)});
         }},
        {"an inserted row", [&] { Grid_InsertRow(grid, 1); },
         [&] {
             return Of(grid, {{HOST_ACCESSIBLE_STRUCTURE, -1, -1}, CursorOf(grid)});
         }},
        {"a deleted column", [&] { Grid_DeleteColumn(other, 1); },
         [&] {
             return Of(other, {{HOST_ACCESSIBLE_STRUCTURE, -1, -1}, CursorOf(other)});
         }},
        {"a hidden column", [&] { Grid_SetColumnWidth(grid, 2, -1); },
         [&] {
             // Hiding by width -1 counts as a change of structure, while the ordinary width in the
             // next case reports nothing.
             return Of(grid, {{HOST_ACCESSIBLE_STRUCTURE, -1, -1}, CursorOf(grid)});
         }},
        {"a width", [&] { Grid_SetColumnWidth(grid, 1, 90); }, [] { return Changes(); }},
        {"the keyboard to another grid", [&] { Grid_SetActiveGrid(other, -1); },
         [&] {
             // The cursor of the grid that gains the keyboard is reported although it did not
             // move.
             return Of(other, {{HOST_ACCESSIBLE_CURSOR, 0, 0}});
         }},
        {"a read", [&] { (void)Grid_GetCellText(grid, 0, 0); }, [] { return Changes(); }},
    };
    for (const Case& c : cases) {
        // Empties the record, so that each case answers only for its own changes.
        HeadlessTakeAccessibleChanges();
        c.act();
        EXPECT_EQ(HeadlessTakeAccessibleChanges(), c.expected()) << c.name;
    }
}

TEST_F(Accessibility, NothingIsReportedWhileNoBackendWatches) {
    HeadlessRecordAccessibleChanges(false);
    EXPECT_FALSE(HostAccessibilityWatched());
    // The first test shows that calls like these two do report while recording is on.
    Grid_SetCellText(grid, 1, 1, "z");
    Grid_SetCursor(grid, 1, 1);
    EXPECT_TRUE(HeadlessTakeAccessibleChanges().empty());
}

TEST_F(Accessibility, ReaderReadsCellsHeadersAndTotals) {
    Grid_SetColumnHeader(grid, 1, "Amount");
    Grid_SetColumnType(grid, 1, GRID_TYPE_NUMBER);
    Grid_SetColumnWidth(grid, 1, 30);  // shows '#'s
    Grid_SetCellText(grid, 1, 0, "1234567.5");
    Grid_SetColumnSum(grid, 1, 1);
    Grid_SetColumnWidth(grid, 2, -1);
    Grid_SetRowHeader(grid, 2, "third");
    Grid_SetCellAccess(grid, 1, 0, GRID_ACCESS_READONLY);
    Grid_SetAccessibleName(grid, "Orders");
    FindGrid(other);  // a read keeps the current grid whatever it was
    const HostGridReader& reader = Reader();

    HostCellFacts facts = reader.CellFacts(grid, 1, 0);
    EXPECT_EQ(facts.text, "1234567.5");
    // The whole formatted number, although the column is too narrow to show it; text above stays
    // as it was stored.
    EXPECT_EQ(facts.display, "1.234.567,50");
    EXPECT_EQ(facts.access, GRID_ACCESS_READONLY);
    EXPECT_EQ(facts.type, GRID_TYPE_NUMBER);
    EXPECT_TRUE(reader.CellFacts(grid, 0, 0).cursor);
    EXPECT_EQ(reader.CellFacts(grid, 3, 0).text, "");  // outside the grid: an empty cell
    EXPECT_EQ(reader.Name(grid), "Orders");
    EXPECT_TRUE(reader.ColumnHidden(grid, 2));
    EXPECT_FALSE(reader.ColumnHidden(grid, 1));
    EXPECT_EQ(reader.ColumnHeader(grid, 1), "Amount");
    // A row without a header text of its own reads as its number counted from 1, so row 1 gives
    // "2".
    EXPECT_EQ(reader.RowHeader(grid, 1), "2");
    EXPECT_EQ(reader.RowHeader(grid, 2), "third");
    EXPECT_TRUE(reader.TotalsShown(grid));
    // Only one cell of the column was filled, so the sum equals that cell; column 0 has no sum and
    // its total is empty.
    EXPECT_EQ(reader.TotalText(grid, 1), "1.234.567,50");
    EXPECT_EQ(reader.TotalText(grid, 0), "");
    EXPECT_EQ(reader.GridOfImageView(reader.ImageViewOf(grid)), grid);
    EXPECT_EQ(reader.GridOfImageView(0), 0);
    // The reads above were all of the first grid, yet the current grid must still be the one
    // FindGrid chose.
    EXPECT_EQ(&CurrentGrid(), LiveGridOf(other));
}

// CellRect and CellAtPoint answer for the same places: cells, headers and the totals row.
TEST_F(Accessibility, ReaderRectanglesAndPointsAgree) {
    Grid_SetColumnSum(grid, 1, 1);
    Grid_SetColumnType(grid, 1, GRID_TYPE_NUMBER);
    const HostGridReader& reader = Reader();
    struct Place {
        int column, row;
    };
    // Two cells, a column header (row -1), a row header (column -1) and the totals row, which is
    // row 4 because the grid's own rows are 0 to 3.
    for (Place p : {Place{0, 0}, Place{2, 3}, Place{1, -1}, Place{-1, 2}, Place{1, 4}}) {
        HostCellRect r;
        ASSERT_TRUE(reader.CellRect(grid, p.column, p.row, r)) << p.column << "," << p.row;
        // Values that name no place, so an answer left unwritten fails the comparisons below.
        int column = -9, row = -9;
        // The middle of the rectangle is asked for, which must lead back to the place it came
        // from.
        ASSERT_TRUE(reader.CellAtPoint(grid, r.x + r.width / 2, r.y + r.height / 2, column, row));
        EXPECT_EQ(column, p.column);
        EXPECT_EQ(row, p.row);
    }
    HostCellRect r;
    EXPECT_FALSE(reader.CellRect(grid, 0, 5, r));  // past the totals row
    Grid_SetColumnWidth(grid, 2, -1);
    EXPECT_FALSE(reader.CellRect(grid, 2, 0, r));  // hidden
}

// Points of the image view, as a screen reader asks for them anywhere on the screen: the second
// grid lies 220 pixels down the window, which the reader must not add to a point.
TEST_F(Accessibility, ReaderPointsOfAGridDownTheWindowAndFarAway) {
    const HostGridReader& reader = Reader();
    HostCellRect r;
    ASSERT_TRUE(reader.CellRect(other, 1, 1, r));
    int column = -9, row = -9;
    ASSERT_TRUE(reader.CellAtPoint(other, r.x + r.width / 2, r.y + r.height / 2, column, row));
    EXPECT_EQ(column, 1);
    EXPECT_EQ(row, 1);
    struct Point {
        int x, y;
    };
    // At the ends of the int range, adding or subtracting an offset could overflow and wrap a far
    // point onto a cell; both grids must answer that nothing is there.
    for (Point p : {Point{INT_MAX, 10}, Point{10, INT_MAX}, Point{INT_MIN, 10}, Point{10, INT_MIN},
                    Point{INT_MAX, INT_MAX}, Point{INT_MIN, INT_MIN}})
        for (int g : {grid, other})
            EXPECT_FALSE(reader.CellAtPoint(g, p.x, p.y, column, row)) << p.x << "," << p.y;
}

TEST_F(Accessibility, ReaderFindsTheExpandedDetailGadget) {
    Grid_SetRowGadget(grid, 1, other, 60, 1);
    Grid_SetRowGadgetMode(grid, 1);
    // Attaching a gadget to the row is not enough: until the row is expanded the reader gives 0.
    EXPECT_EQ(Reader().ExpandedDetailGadget(grid, 1), 0);
    // The space key acts on the cursor's row, so the cursor has to be in row 1 first.
    Grid_SetCursor(grid, 0, 1);
    HeadlessPressKey(GridWindow, HOST_KEY_SPACE);
    Drain();
    EXPECT_EQ(Reader().ExpandedDetailGadget(grid, 1), other);
    EXPECT_EQ(Reader().ExpandedDetailGadget(grid, 0), 0);
}

}  // namespace
