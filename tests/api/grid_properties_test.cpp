// Grid-wide settings through the public operations: conventions, truncation, side effects.
#include "support/grid_fixture.h"

using namespace gridgadget;

namespace {

// Checks grid-wide settings by setting a value, reading it back and looking at the side effects on
// the cursor, the record and the painted image. Settings with the same signature go through tables
// of setter and getter pointers, so a new one needs only a row with its initial value. The
// fixture's 4 by 4 grid is wider and higher than its cells, which leaves bare background for the
// pixel test.
class GridProperties : public GridTest {
  protected:
    void SetUp() override {
        GridTest::SetUp();
        grid = Grid_Create(-1, 0, 0, 400, 300, 4, 4);
    }
    int grid = 0;
};

TEST_F(GridProperties, ByteSettingsRoundTripAndTruncate) {
    struct Setting {
        const char* name;
        int (*set)(int, int);
        int (*get)(int);
        int initial;
    };
    const Setting settings[] = {
        {"redraw", Grid_SetRedraw, Grid_GetRedraw, 1},
        {"auto sort", Grid_SetAutoSort, Grid_GetAutoSort, -1},
        {"grid access", Grid_SetGridAccess, Grid_GetGridAccess, 0},
        {"row header width", Grid_SetRowHeaderWidth, Grid_GetRowHeaderWidth, 50},
        {"default row height", Grid_SetDefaultRowHeight, Grid_GetDefaultRowHeight, 22},
        {"row gadget mode", Grid_SetRowGadgetMode, Grid_GetRowGadgetMode, 0},
        {"grid lines", Grid_SetGridLines, Grid_GetGridLines, 1},
        {"column header", Grid_SetColumnHeaderVisible, Grid_GetColumnHeaderVisible, -1},
        {"row header", Grid_SetRowHeaderVisible, Grid_GetRowHeaderVisible, -1},
        {"column resize", Grid_SetColumnResize, Grid_GetColumnResize, 0},
        {"header sort", Grid_SetHeaderSort, Grid_GetHeaderSort, -1},
    };
    for (const Setting& s : settings) {
        EXPECT_EQ(s.get(grid), s.initial) << s.name;
        EXPECT_EQ(s.set(grid, 7), 0) << s.name;
        EXPECT_EQ(s.get(grid), 7) << s.name;
        // A value above 127 wraps when stored in the signed byte: 200 - 256 = -56.
        s.set(grid, 200);  // wraps to -56 as a signed byte
        EXPECT_EQ(s.get(grid), -56) << s.name;
        // Puts the initial value back, so that settings such as redraw off or an access level
        // without a cursor do not carry over into the next table row.
        s.set(grid, s.initial);
        EXPECT_EQ(s.get(12345), 0) << s.name;  // unknown grid
        EXPECT_EQ(s.set(12345, 3), 0) << s.name;
    }
}

TEST_F(GridProperties, ColoursRoundTripWithTheirDefaults) {
    struct Slot {
        int (*set)(int, int);
        int (*get)(int);
        int initial;
    };
    const Slot slots[] = {
        {Grid_SetBackColor, Grid_GetBackColor, 0x999999},
        {Grid_SetLineColor, Grid_GetLineColor, 0xBBBBBB},
        {Grid_SetCellColor, Grid_GetCellColor, 0xFFFFFF},
        {Grid_SetTextColor, Grid_GetTextColor, 0x000000},
        {Grid_SetHeaderColor, Grid_GetHeaderColor, 0xBBFFFF},
        {Grid_SetSelectionColor, Grid_GetSelectionColor, 0xFFFF00},
        {Grid_SetHeaderSelectionColor, Grid_GetHeaderSelectionColor, 0xA0FFFF},
        {Grid_SetLockedColor, Grid_GetLockedColor, 0xE0E0E0},
        {Grid_SetLockedSelectionColor, Grid_GetLockedSelectionColor, 0xDFDF80},
        {Grid_SetInactiveSelectionColor, Grid_GetInactiveSelectionColor, 0xFFFFDD},
    };
    for (const Slot& s : slots) {
        // Earlier slots have already been changed and are not put back, so this also shows that no
        // setter writes into a slot further down the table.
        EXPECT_EQ(s.get(grid), s.initial);
        s.set(grid, 0x102030);
        EXPECT_EQ(s.get(grid), 0x102030);
        EXPECT_EQ(s.get(999), 0);
    }
}

// A grid without columns refuses the setting and reads 0, while column 0 and column 2 are accepted
// in a grid that has them.
TEST_F(GridProperties, AutoSortNeedsAColumn) {
    int empty = Grid_Create(-1, 0, 0, 200, 100, 0, 3);
    Grid_SetAutoSort(empty, 1);
    EXPECT_EQ(Grid_GetAutoSort(empty), 0);
    Grid_SetAutoSort(grid, 0);
    EXPECT_EQ(Grid_GetAutoSort(grid), 0);
    Grid_SetAutoSort(grid, 2);
    EXPECT_EQ(Grid_GetAutoSort(grid), 2);
}

// Levels from -15 to 15 keep the cursor and those beyond clear it to (-1, -1). The lists hold both
// edges and the ends of the signed byte.
TEST_F(GridProperties, GridAccessOutsideTheInputRangeClearsTheCursor) {
    for (int level : {-16, 16, -128, 127}) {
        // Back to level 0 and a known cursor first, so the result depends on this round's level
        // and not on the one before.
        Grid_SetGridAccess(grid, 0);
        Grid_SetCursor(grid, 1, 1);
        Grid_SetGridAccess(grid, level);
        EXPECT_EQ(Grid_GetCursorColumn(grid), -1) << level;
        EXPECT_EQ(Grid_GetCursorRow(grid), -1) << level;
    }
    for (int level : {-15, 15, 5, -5}) {
        Grid_SetGridAccess(grid, 0);
        Grid_SetCursor(grid, 1, 1);
        Grid_SetGridAccess(grid, level);
        EXPECT_EQ(Grid_GetCursorColumn(grid), 1) << level;
    }
}

// The record holds the character code minus 127: "." is 46 and gives -81, and the empty string
// counts as 0 and gives -127. A new grid reads back as \x7f, which is a stored 0.
TEST_F(GridProperties, DecimalCharacter) {
    EXPECT_EQ(Grid_GetDecimalChar(grid), std::string(1, '\x7f'));
    Grid_SetDecimalChar(grid, ".");
    EXPECT_EQ(Grid_GetDecimalChar(grid), ".");
    EXPECT_EQ(Record(grid).decimalChar, -81);
    Grid_SetDecimalChar(grid, "");
    EXPECT_EQ(Record(grid).decimalChar, -127);
    Grid_SetDecimalChar(grid, ",");
    // The refused character leaves the "," set just before, not the default.
    Grid_SetDecimalChar(grid, "\xC3\xA4");  // a character of two bytes changes nothing
    EXPECT_EQ(Grid_GetDecimalChar(grid), ",");
    EXPECT_EQ(Grid_GetDecimalChar(999), "");
}

TEST_F(GridProperties, CountsAndFont) {
    EXPECT_EQ(Grid_GetRowCount(grid), 4);
    EXPECT_EQ(Grid_GetColumnCount(grid), 4);
    Grid_SetFont(grid, 77);
    EXPECT_EQ(Grid_GetFont(grid), 77);
    Grid_SetFont(grid, 0);
}

// Colours are stored while redraw is off, but the backing image keeps its old pixels until
// Grid_Redraw. Four columns of 72 and four rows of 22 cover 288 by 88 pixels, so the point near
// the bottom-right corner lies on the background.
TEST_F(GridProperties, RedrawOffMeansNoRepaintUntilForced) {
    GridRecord& g = Record(grid);
    Grid_SetRedraw(grid, -1);
    Grid_SetBackColor(grid, 0x0000FF);
    Grid_SetCellColor(grid, 0x00FF00);
    EXPECT_EQ(HeadlessPixel(g.backingImage, g.imageWidth - 2, g.imageHeight - 2), 0x999999u);
    Grid_SetRedraw(grid, 1);  // switching back on does not repaint by itself
    EXPECT_EQ(HeadlessPixel(g.backingImage, g.imageWidth - 2, g.imageHeight - 2), 0x999999u);
    Grid_Redraw(grid);
    EXPECT_EQ(HeadlessPixel(g.backingImage, g.imageWidth - 2, g.imageHeight - 2), 0x0000FFu);
    // Without headers, x 100 falls in column 1 (72 to 143) and y 30 in row 1 (22 to 43). The
    // cursor is at (0, 0), so this cell shows the plain cell colour and not the selection colour.
    EXPECT_EQ(HeadlessPixel(g.backingImage, 100, 30), 0x00FF00u);  // cell (1, 1)
}

}  // namespace
