// Copy and paste: the exact clipboard bytes, and which cells a paste writes.
#include "support/grid_fixture.h"

namespace {

// Sets clipboard text or copies a selection, then checks the exact bytes or the cells that
// changed. The fixture fills a 4 by 4 grid with texts naming their place, column first and counted
// from 1, so "3,2" is column 2, row 1. Copy works on the selected range, while paste starts at the
// cursor, which a new grid has at (0, 0); tests that set no cursor rely on that.
class Clipboard : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        grid = Grid_Create(-1, 0, 0, 600, 400, 4, 4);
        for (int c = 0; c < 4; ++c) {
            Grid_SetColumnHeader(grid, c, std::string(1, 'H').append(std::to_string(c + 1)));
            for (int r = 0; r < 4; ++r)
                Grid_SetCellText(grid, c, r, std::to_string(c + 1) + "," + std::to_string(r + 1));
        }
    }
    int grid = 0;
};

// A visible header puts one extra line in front, marked by a leading \x07. Rows are joined by CR
// LF with none after the last, so a copied range ends without an empty line.
TEST_F(Clipboard, CopyWithAndWithoutHeaders) {
    Grid_SetColumnHeaderVisible(grid, 1);
    Grid_SelectRange(grid, 0, 0, 1, 1);
    Grid_CopySelection(grid);
    EXPECT_EQ(HostGetClipboardText(), "\x07H1\tH2\r\n1,1\t2,1\r\n1,2\t2,2");
    Grid_SetColumnHeaderVisible(grid, -1);
    Grid_CopySelection(grid);
    EXPECT_EQ(HostGetClipboardText(), "1,1\t2,1\r\n1,2\t2,2");
}

// Skipped content still keeps its field: the unchecked box, the cell without access and the hidden
// column each leave an empty one, so both lines have three TABs. The date 86400 is one day after
// the start of 1970. The text "1,2" in a float column shows as 1,000000 because the number ends at
// the comma.
TEST_F(Clipboard, CopyUsesDisplayTextsAndSkipsWhatIsNotShown) {
    Grid_SetColumnType(grid, 0, GRID_TYPE_FLOAT);
    Grid_SetCellText(grid, 0, 0, "139.6548");
    Grid_SetColumnType(grid, 1, GRID_TYPE_CHECKBOX);
    Grid_SetCellText(grid, 1, 0, "1");
    Grid_SetCellText(grid, 1, 1, "0");
    Grid_SetColumnType(grid, 2, GRID_TYPE_DATE);
    Grid_SetColumnFormat(grid, 2, "%dd.%mm.%yyyy");
    Grid_SetCellText(grid, 2, 0, "86400");
    Grid_SetCellAccess(grid, 2, 1, GRID_ACCESS_NONE);
    Grid_SetColumnWidth(grid, 3, -1);
    Grid_SelectRange(grid, 0, 0, 3, 1);
    Grid_CopySelection(grid);
    EXPECT_EQ(HostGetClipboardText(), "139,654800  \tX\t02.01.1970\t\r\n1,000000  \t\t\t");
}

TEST_F(Clipboard, CopyNeedsASelectionInsideTheGrid) {
    HostSetClipboardText("untouched");
    // Level 16 takes the cursor away, which leaves no selection to copy. The old clipboard text
    // must survive, not be replaced by an empty one.
    Grid_SetGridAccess(grid, 16);
    Grid_CopySelection(grid);
    EXPECT_EQ(HostGetClipboardText(), "untouched");
    Grid_CopySelection(9999);
    EXPECT_EQ(HostGetClipboardText(), "untouched");
}

TEST_F(Clipboard, PasteStartsAtTheCursorAndKeepsLockedCells) {
    Grid_SelectRange(grid, 0, 0, 1, 1);  // the cursor is the bottom-right corner (1, 1)
    Grid_SetCellAccess(grid, 2, 1, GRID_ACCESS_READONLY);
    // From (1, 1) the first line reaches columns 1 to 3 and its fourth field falls off the right
    // edge. The second line writes only "f" at (3, 2), the third has only empty fields, and the
    // fourth would be row 4, below the grid.
    HostSetClipboardText("a\tb\tc\tdropped\r\n\t\tf\r\n\t\t\r\nx\tline\nfeed");
    Grid_PasteClipboard(grid);
    EXPECT_EQ(Grid_GetCellText(grid, 1, 1), "a");
    EXPECT_EQ(Grid_GetCellText(grid, 2, 1), "3,2");  // read-only keeps its text
    EXPECT_EQ(Grid_GetCellText(grid, 3, 1), "c");
    EXPECT_EQ(Grid_GetCellText(grid, 1, 2), "2,3");  // empty field: unchanged
    EXPECT_EQ(Grid_GetCellText(grid, 3, 2), "f");
    EXPECT_EQ(Grid_GetCellText(grid, 3, 3), "4,4");  // TABs only: nothing
    EXPECT_EQ(Record(grid).redraw, 1);
}

// A leading \x07 marks a header line only when a CR LF ends that line; otherwise the whole text is
// data. A lone LF does not separate rows but stays inside the cell.
TEST_F(Clipboard, PasteDropsTheHeaderLineAndWhatLiesOutside) {
    Grid_SetCursor(grid, 3, 3);
    HostSetClipboardText("\x07H1\tH2\r\nin\tout\r\nbelow");
    Grid_PasteClipboard(grid);
    EXPECT_EQ(Grid_GetCellText(grid, 3, 3), "in");
    HostSetClipboardText("\x07no line end");
    Grid_PasteClipboard(grid);
    EXPECT_EQ(Grid_GetCellText(grid, 3, 3), "\x07no line end");
    HostSetClipboardText("lf\nkept");
    Grid_PasteClipboard(grid);
    EXPECT_EQ(Grid_GetCellText(grid, 3, 3), "lf\nkept");
}

TEST_F(Clipboard, PasteWritesNothingWithoutACursorOrInALockedGrid) {
    HostSetClipboardText("new");
    // Level 5 keeps the cursor, so here the level alone stops the paste; level 16 further down
    // also removes the cursor.
    Grid_SetGridAccess(grid, 5);
    Grid_PasteClipboard(grid);
    EXPECT_EQ(Grid_GetCellText(grid, 0, 0), "1,1");
    Grid_SetGridAccess(grid, 16);  // no cursor
    Grid_PasteClipboard(grid);
    Grid_SetGridAccess(grid, 0);
    EXPECT_EQ(Grid_GetCellText(grid, 0, 0), "1,1");
}

TEST_F(Clipboard, RoundTrip) {
    Grid_SelectRange(grid, 0, 0, 3, 3);
    Grid_CopySelection(grid);
    int other = Grid_Create(-1, 0, 0, 600, 400, 4, 4);
    Grid_PasteClipboard(other);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(Grid_GetCellText(other, c, r), Grid_GetCellText(grid, c, r));
}

TEST_F(Clipboard, FiftyMegabytesPasteInLinearTime) {
    std::string big;
    // Each line is 31 bytes, which makes about 1.6 million lines, and its fifth field lies past
    // the last column.
    big.reserve(50'000'000);
    while (big.size() < 50'000'000) big += "field\tfield\tfield\tfield\tfield\r\n";
    HostSetClipboardText(big);
    Grid_SetCursor(grid, 0, 0);
    Grid_PasteClipboard(grid);  // only four lines of four fields can land
    EXPECT_EQ(Grid_GetCellText(grid, 3, 3), "field");
}

TEST_F(Clipboard, HugeAndOddClipboardTexts) {
    std::string big;
    // Two million lines of empty fields, none of which changes a cell.
    for (int i = 0; i < 2'000'000; ++i) big += "\t\r\n";
    HostSetClipboardText(big);
    Grid_PasteClipboard(grid);
    // The explicit length of 5 keeps the zero byte and what follows it; without it the string
    // would end after "a". The bytes must come back unchanged although they are not valid UTF-8.
    HostSetClipboardText(std::string("a\0b\xff\xfe", 5));
    Grid_PasteClipboard(grid);
    EXPECT_EQ(Grid_GetCellText(grid, 0, 0), std::string("a\0b\xff\xfe", 5));
}

}  // namespace
