// The HTML table beside a copy: one row per line and one cell per field of the copy's text,
// whatever the cells hold (empty cells, empty last rows, single columns, quoted fields).
#include "clipboard/copied_html.h"
#include "support/grid_fixture.h"

using namespace gridgadget;

namespace {

// Three columns headed A, B, C over four rows; the last row is empty, and so is most of row 1.
class CopiedHtml : public GridTest {
  protected:
    void SetUp() override {
        GridTest::SetUp();
        grid = Grid_Create(-1, 0, 0, 600, 400, 3, 4);
        const char* cells[4][3] = {
            {"x", "", "1"},
            {"", "", "\x07mark"},
            {"a\tb", "say \"hi\"", "<&>"},
            {"", "", ""},
        };
        for (int c = 0; c < 3; ++c) {
            Grid_SetColumnHeader(grid, c, std::string(1, static_cast<char>('A' + c)));
            for (int r = 0; r < 4; ++r) Grid_SetCellText(grid, c, r, cells[r][c]);
        }
        Grid_SetCellText(grid, 0, 1, "line\r\nbreak");
    }
    int grid = 0;
};

TEST_F(CopiedHtml, HasTheRowsAndColumnsOfThePlainText) {
    struct Case {
        const char* name;
        int header;  // 1: the header line is copied
        int c1, r1, c2, r2;
        int hidden;  // a column hidden for the copy, or -1
        const char* rows;
    };
    const Case cases[] = {
        {"one column, empty cells and an empty last row", 1, 1, 0, 1, 3, -1,
         "<tr><th>B</th></tr>\n<tr><td></td></tr>\n<tr><td></td></tr>\n"
         "<tr><td>say &quot;hi&quot;</td></tr>\n<tr><td></td></tr>\n"},
        {"one column without header", -1, 0, 0, 0, 3, -1,
         "<tr><td>x</td></tr>\n<tr><td>line<br>break</td></tr>\n<tr><td>a\tb</td></tr>\n"
         "<tr><td></td></tr>\n"},
        {"one empty cell", -1, 1, 1, 1, 1, -1, "<tr><td></td></tr>\n"},
        {"the empty last row alone, with header", 1, 0, 3, 2, 3, -1,
         "<tr><th>A</th><th>B</th><th>C</th></tr>\n<tr><td></td><td></td><td></td></tr>\n"},
        {"the last column hidden: each line ends with an empty field", -1, 1, 1, 2, 2, 2,
         "<tr><td></td><td></td></tr>\n<tr><td>say &quot;hi&quot;</td><td></td></tr>\n"},
        {"every column hidden: one empty field a line", 1, 2, 0, 2, 1, 2,
         "<tr><th></th></tr>\n<tr><td></td></tr>\n<tr><td></td></tr>\n"},
        {"a first cell that starts with the mark", -1, 2, 1, 2, 2, -1,
         "<tr><td>\x07mark</td></tr>\n<tr><td>&lt;&amp;&gt;</td></tr>\n"},
    };
    const std::string start = "<meta charset=\"utf-8\"><table>\n", end = "</table>\n";
    for (const Case& c : cases) {
        Grid_SetColumnHeaderVisible(grid, c.header);
        for (int col = 0; col < 3; ++col) Grid_SetColumnWidth(grid, col, col == c.hidden ? -1 : 72);
        Grid_SelectRange(grid, c.c1, c.r1, c.c2, c.r2);
        Grid_CopySelection(grid);
        EXPECT_EQ(ClipboardHtml(HostGetClipboardText(), c.header == 1), start + c.rows + end)
            << c.name << "; copied " << testing::PrintToString(HostGetClipboardText());
    }
}

// A no-access cell copies as an empty field, and so gives an empty cell.
TEST_F(CopiedHtml, ANoAccessCellIsAnEmptyCell) {
    Grid_SetCellAccess(grid, 0, 0, GRID_ACCESS_NONE);
    Grid_SelectRange(grid, 0, 0, 0, 0);
    Grid_CopySelection(grid);
    EXPECT_EQ(ClipboardHtml(HostGetClipboardText(), false),
              "<meta charset=\"utf-8\"><table>\n<tr><td></td></tr>\n</table>\n");
}

// Texts no copy writes lose no byte: a quote that ends no field is text, as paste takes it, and
// a lone CR is a line break inside its field.
TEST(CopiedHtmlText, QuotesThatEndNoFieldAndLoneLineBreaksAreText) {
    struct Case {
        const char* text;
        const char* rows;
    };
    const Case cases[] = {
        {"\"open\tquote", "<tr><td>&quot;open</td><td>quote</td></tr>\n"},
        {"\"a\"b\tc", "<tr><td>&quot;a&quot;b</td><td>c</td></tr>\n"},
        {"\"a\"\"b\"\"\tc\"", "<tr><td>a&quot;b&quot;\tc</td></tr>\n"},
        {"cr\ralone\r\n", "<tr><td>cr<br>alone</td></tr>\n<tr><td></td></tr>\n"},
        {"", "<tr><td></td></tr>\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClipboardHtml(c.text, false),
                  std::string("<meta charset=\"utf-8\"><table>\n") + c.rows + "</table>\n")
            << testing::PrintToString(c.text);
    EXPECT_EQ(ClipboardHtml("\x07", true),
              "<meta charset=\"utf-8\"><table>\n<tr><th></th></tr>\n</table>\n");
}

}  // namespace
