// Copy and paste: the exact clipboard bytes, and which cells a paste writes.
#include <iterator>

#include "format/cell_value.h"
#include "format/display_text.h"
#include "support/grid_fixture.h"

using namespace gridgadget;

namespace {

// Each test starts on a 4 x 4 grid whose cells hold their own column and row counted from 1, so
// cell (2, 1) reads "3,2". A cell that a paste must leave alone can therefore be recognised by its
// text.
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

TEST_F(Clipboard, CopyWithAndWithoutHeaders) {
    Grid_SetColumnHeaderVisible(grid, 1);
    Grid_SelectRange(grid, 0, 0, 1, 1);
    Grid_CopySelection(grid);
    // The byte 7 marks the header line, and CR LF stands between lines but not after the last one.
    // The escape "\x07" ends before "H" only because H is no hex digit; a header starting with A
    // to F would be swallowed by it.
    EXPECT_EQ(HostGetClipboardText(), "\x07H1\tH2\r\n1,1\t2,1\r\n1,2\t2,2");
    // The selection made above is still in force, so the second copy covers the same four cells
    // and differs only in the header line.
    Grid_SetColumnHeaderVisible(grid, -1);
    Grid_CopySelection(grid);
    EXPECT_EQ(HostGetClipboardText(), "1,1\t2,1\r\n1,2\t2,2");
}

TEST_F(Clipboard, CopyUsesDisplayTextsAndSkipsWhatIsNotShown) {
    Grid_SetColumnType(grid, 0, GRID_TYPE_FLOAT);
    Grid_SetCellText(grid, 0, 0, "139.6548");
    Grid_SetColumnType(grid, 1, GRID_TYPE_CHECKBOX);
    Grid_SetCellText(grid, 1, 0, "1");
    Grid_SetCellText(grid, 1, 1, "0");
    Grid_SetColumnType(grid, 2, GRID_TYPE_DATE);
    Grid_SetColumnFormat(grid, 2, "%dd.%mm.%yyyy");
    // Dates are stored as seconds since 1 January 1970, so 86400, one full day, shows as
    // 02.01.1970.
    Grid_SetCellText(grid, 2, 0, "86400");
    Grid_SetCellAccess(grid, 2, 1, GRID_ACCESS_NONE);
    Grid_SetColumnWidth(grid, 3, -1);
    Grid_SelectRange(grid, 0, 0, 3, 1);
    Grid_CopySelection(grid);
    // A cell that shows nothing still keeps its TAB, so the columns stay aligned. In the second
    // row the float column reads "1,2" only up to the comma and shows 1,000000; the unchecked box,
    // the cell without access and the column of width -1 each give an empty field.
    EXPECT_EQ(HostGetClipboardText(), "139,654800  \tX\t02.01.1970\t\r\n1,000000  \t\t\t");
}

TEST_F(Clipboard, CopyNeedsASelectionInsideTheGrid) {
    HostSetClipboardText("untouched");
    // Without a cursor there is no selection to copy, and the copy has to leave the earlier
    // clipboard text in place instead of emptying it.
    Grid_SetGridAccess(grid, 16);
    Grid_CopySelection(grid);
    EXPECT_EQ(HostGetClipboardText(), "untouched");
    Grid_CopySelection(9999);
    EXPECT_EQ(HostGetClipboardText(), "untouched");
}

TEST_F(Clipboard, PasteStartsAtTheCursorAndKeepsLockedCells) {
    Grid_SelectRange(grid, 0, 0, 1, 1);  // the cursor is the bottom-right corner (1, 1)
    Grid_SetCellAccess(grid, 2, 1, GRID_ACCESS_READONLY);
    // From (1, 1) the three columns 1 to 3 take "a", "b" and "c", and "dropped" would be column 4.
    // The second line puts only "f" into (3, 2), the third changes nothing in row 3, and the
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

TEST_F(Clipboard, PasteDropsTheHeaderLineAndWhatLiesOutside) {
    // In the last cell just one field can land: "out" would be column 4 and "below" row 4. The
    // header line must not use up a row, or "in" would fall outside as well.
    Grid_SetCursor(grid, 3, 3);
    HostSetClipboardText("\x07H1\tH2\r\nin\tout\r\nbelow");
    Grid_PasteClipboard(grid);
    EXPECT_EQ(Grid_GetCellText(grid, 3, 3), "in");
    // The byte 7 starts a header line only if a line end follows. Here there is none, so the whole
    // text, marker included, is an ordinary field.
    HostSetClipboardText("\x07no line end");
    Grid_PasteClipboard(grid);
    EXPECT_EQ(Grid_GetCellText(grid, 3, 3), "\x07no line end");
    HostSetClipboardText("lf\nbelow");  // without CR LF, LF alone ends the line
    Grid_PasteClipboard(grid);
    EXPECT_EQ(Grid_GetCellText(grid, 3, 3), "lf");
}

TEST_F(Clipboard, PasteWritesNothingWithoutACursorOrInALockedGrid) {
    HostSetClipboardText("new");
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
    // The new grid is pasted into without setting a cursor first, so the test also relies on a
    // fresh cursor standing at (0, 0).
    Grid_PasteClipboard(other);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(Grid_GetCellText(other, c, r), Grid_GetCellText(grid, c, r));
}

// The first field of a copy is never read as the header mark, whatever its first cell holds:
// copied with and without the header line, with the first column shown and hidden, a paste
// gives back every row. The first shown cell is the awkward one.
TEST_F(Clipboard, EveryFirstCellPastesBackWhole) {
    const std::string firsts[] = {
        "\x07",         "\x07text", "\x07\x07", std::string("\x07\0", 2), "\x07\tafter",
        "\x07\r\nline", "\"\x07",   "",         "\x07\"quoted\"",
    };
    for (const std::string& first : firsts) {
        for (int header : {1, -1}) {
            for (int shown : {0, 1}) {
                std::string name = testing::PrintToString(first) +
                                   (header == 1 ? " with header" : " without header") +
                                   (shown == 0 ? "" : ", column 0 hidden");
                Grid_SetColumnHeaderVisible(grid, header);
                Grid_SetColumnWidth(grid, 0, shown == 0 ? 72 : -1);
                Grid_SetCellText(grid, shown, 0, first);
                Grid_SelectRange(grid, 0, 0, 3, 3);
                Grid_CopySelection(grid);
                int other = Grid_Create(-1, 0, 0, 600, 400, 4, 4);
                Grid_SetCursor(other, 0, 0);
                Grid_PasteClipboard(other);
                for (int r = 0; r < 4; ++r)  // fields go to consecutive columns from column 0
                    for (int c = shown; c < 4; ++c)
                        EXPECT_EQ(Grid_GetCellText(other, c - shown, r),
                                  Grid_GetCellText(grid, c, r))
                            << name << ": cell " << c << "," << r;
                Grid_Free(other);
            }
        }
    }
}

TEST_F(Clipboard, FiftyMegabytesPasteInLinearTime) {
    std::string big;
    // Each appended line has 31 bytes, so the loop stops after 1,612,904 lines. A paste that
    // scanned the remaining text again for every line would take far too long at this size.
    big.reserve(50'000'000);
    while (big.size() < 50'000'000) big += "field\tfield\tfield\tfield\tfield\r\n";
    HostSetClipboardText(big);
    Grid_SetCursor(grid, 0, 0);
    Grid_PasteClipboard(grid);  // only four lines of four fields can land
    EXPECT_EQ(Grid_GetCellText(grid, 3, 3), "field");
}

TEST_F(Clipboard, HugeAndOddClipboardTexts) {
    std::string big;
    // Two million lines of two empty fields each, nearly all of them below the grid, hold nothing
    // to write.
    for (int i = 0; i < 2'000'000; ++i) big += "\t\r\n";
    HostSetClipboardText(big);
    Grid_PasteClipboard(grid);
    // The length 5 is passed because a string built from the literal alone would stop at the zero
    // byte. The zero and the bytes ff and fe, which are not valid UTF-8, must reach the cell
    // unchanged.
    HostSetClipboardText(std::string("a\0b\xff\xfe", 5));
    Grid_PasteClipboard(grid);
    EXPECT_EQ(Grid_GetCellText(grid, 0, 0), std::string("a\0b\xff\xfe", 5));
}

}  // namespace

namespace {

// Grids with one column of every type, under one decimal setting.
class TypedClipboard : public GridTest {
  protected:
    static constexpr int kRows = 4;
    struct Column {
        int type;
        const char* values[kRows];
    };
    // The tests below address these columns by index: 0 and 1 are texts, 3 a check box, 4 a date,
    // and 6 to 11 run from float to the user format. Inserting or reordering a column shifts the
    // cells they check. The text columns hold separators and quotes at different places, so
    // copying them needs the quoting rules.
    static constexpr Column kColumns[] = {
        {GRID_TYPE_STRING, {"plain", "a\tb", "line\r\nbreak", "\"quoted\" start"}},
        {GRID_TYPE_STRING, {"lf\nonly", "cr\ronly", "mid\"quote", "\"\""}},
        {GRID_TYPE_LONG, {"12", "-5", "12.7", "x"}},
        {GRID_TYPE_CHECKBOX, {"1", "0", "-1", "2"}},
        {GRID_TYPE_DATE, {"86400", "1000000000", "-86400", "0"}},
        {GRID_TYPE_IMAGE, {"1", "2", "0", "7"}},
        {GRID_TYPE_FLOAT, {"139.6548", "-0.5", "1221.105", "0"}},
        {GRID_TYPE_NUMBER, {"1221.105", "-1234567.891", "0.005", "99999.999"}},
        {GRID_TYPE_EUR, {"150286", "-0.125", "1e3", "0.1"}},
        {GRID_TYPE_USD, {"150286", "7", "-99.995", "0.01"}},
        {GRID_TYPE_PERCENT, {"0.456789", "1", "-0.00005", "12.3456789"}},
        {GRID_TYPE_USER, {"1221.105", "-7.5", "0", "1000"}},
        {GRID_TYPE_CHECKBOX, {"0", "1", "", "1"}},  // lines that end with an empty field
    };
    static constexpr int kColumnCount = static_cast<int>(std::size(kColumns));

    // A null decimal leaves the grid's default setting, and a null fill takes the texts from
    // kColumns. The grid has one row more than the table, which lies outside what CopyOf selects
    // and so reveals a paste that writes too far.
    int MakeGrid(const char* decimal, const char* fill) {
        int g = Grid_Create(-1, 0, 0, 700, 300, kColumnCount, kRows + 1);
        if (decimal) Grid_SetDecimalChar(g, decimal);
        // The user format spells out its own separators, so it has to be chosen to match the
        // decimal character; otherwise its fields could not be read back under that setting.
        bool point = decimal && decimal[0] == '.';
        for (int c = 0; c < kColumnCount; ++c) {
            Grid_SetColumnType(g, c, kColumns[c].type);
            // The first two headers hold a TAB and quotes, so the header line needs quoting too
            // and a paste has to recognise where it really ends.
            Grid_SetColumnHeader(g, c, c == 0 ? "H\t0" : c == 1 ? "\"H1\"" : "H");
            if (kColumns[c].type == GRID_TYPE_DATE)
                Grid_SetColumnFormat(g, c, "%dd.%mm.%yyyy %hh:%ii");
            if (kColumns[c].type == GRID_TYPE_USER)
                Grid_SetColumnFormat(g, c, point ? "$ #,##0.00" : "#.##0,00 kg");
            for (int r = 0; r < kRows + 1; ++r)
                Grid_SetCellText(g, c, r, fill ? fill : r < kRows ? kColumns[c].values[r] : "");
        }
        return g;
    }
    // Selecting moves the cursor to the bottom-right corner, so a paste into the same grid
    // afterwards needs the cursor set again.
    static std::string CopyOf(int g) {
        Grid_SelectRange(g, 0, 0, kColumnCount - 1, kRows - 1);
        Grid_CopySelection(g);
        return HostGetClipboardText();
    }
};

// Copy, paste into a grid of the same columns, copy again: the same text, under both decimal
// settings and with or without the header line. The target starts with texts that all show
// otherwise, so every field has to land in its stored form.
TEST_F(TypedClipboard, CopyOfThePastedCellsEqualsTheFirstCopy) {
    // The cast gives all three list elements the type const char*; a bare nullptr has a type of
    // its own, and the list's type could not be deduced.
    for (const char* decimal : {static_cast<const char*>(nullptr), ".", ","}) {
        for (int header : {1, -1}) {
            std::string name = std::string(decimal ? decimal : "default") +
                               (header == 1 ? " with header" : " without header");
            int source = MakeGrid(decimal, nullptr);
            int target = MakeGrid(decimal, "3");
            Grid_SetColumnHeaderVisible(source, header);
            Grid_SetColumnHeaderVisible(target, header);
            std::string first = CopyOf(source);
            Grid_SetCursor(target, 0, 0);
            Grid_PasteClipboard(target);
            EXPECT_EQ(CopyOf(target), first) << name;
            // Only the text columns are compared as stored. Other columns copy what they show, so
            // a long column's "12.7", shown as 12, cannot return with its fraction.
            for (int r = 0; r < kRows; ++r)  // texts come back byte for byte
                for (int c : {0, 1})
                    EXPECT_EQ(Grid_GetCellText(target, c, r), kColumns[c].values[r]) << name;
            EXPECT_EQ(Grid_GetCellText(target, 0, kRows), "3") << name << ": row below";
        }
    }
}

// Number columns show huge and non-finite values, and texts that are no plain decimals, as their
// display texts show them.
TEST_F(Clipboard, NumbersOfEveryRangeCopyAsTheyShow) {
    struct Case {
        int8_t type;
        const char* text;
        const char* field;
    };
    const Case cases[] = {
        {GRID_TYPE_NUMBER, "1e30", "1.000.000.000.000.000.000.000.000.000.000,00"},
        {GRID_TYPE_PERCENT, "1e12", "100.000.000.000.000,0000 %"},
        {GRID_TYPE_FLOAT, "-17592186044416", "-17.592.186.044.416,000000  "},
        {GRID_TYPE_EUR, " 12.5e1", "125,00 EUR"},
        {GRID_TYPE_USD, "-0.005", "-0,01 USD"},
        {GRID_TYPE_LONG, "-0012", "-12"},
    };
    Grid_SelectRange(grid, 0, 0, 0, 0);
    for (const Case& c : cases) {
        Grid_SetColumnType(grid, 0, c.type);
        Grid_SetCellText(grid, 0, 0, c.text);
        Grid_CopySelection(grid);
        EXPECT_EQ(HostGetClipboardText(), c.field) << c.text;
        EXPECT_EQ(HostGetClipboardText(), GeneralDisplayText(c.text, c.type, "", false)) << c.text;
    }
}

TEST_F(TypedClipboard, FieldsAreStoredInTheirColumnsStoredForm) {
    int g = MakeGrid(nullptr, "3");
    Grid_SetCursor(g, 6, 0);
    HostSetClipboardText(
        "139,654800  \t1.221,11\t150.286,00 EUR\t150.286,00 USD\t45,6789 %\t1.221,10 kg\r\n"
        "42.5\tabc\t\t1.2.3");
    Grid_PasteClipboard(g);
    const char* expected[2][6] = {
        // A user mask without '~' cuts digits, and 1221.10 shows as it stands.
        {"139.654800", "1221.11", "150286.00", "150286.00", "0.456789", "1221.10"},
        {"42.5", "abc", "3", "1.2.3", "3", "3"},  // no number: as it stands; empty: unchanged
    };
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(FloatValueOf(Grid_GetCellText(g, 6 + k, r)), FloatValueOf(expected[r][k]))
                << Grid_GetCellText(g, 6 + k, r) << " in column " << 6 + k;
    EXPECT_EQ(Grid_GetCellText(g, 7, 1), "abc");
    Grid_SetCursor(g, 3, 0);  // check box and date
    HostSetClipboardText("X\t02.01.1970 00:00\r\n\t31.02.1970 00:00\r\nyes");
    Grid_PasteClipboard(g);
    EXPECT_EQ(Grid_GetCellText(g, 3, 0), "1");
    EXPECT_EQ(Grid_GetCellText(g, 4, 0), "86400");
    EXPECT_EQ(Grid_GetCellText(g, 3, 1), "0");  // an empty check box is unchecked
    EXPECT_EQ(Grid_GetCellText(g, 4, 1), "31.02.1970 00:00");
    EXPECT_EQ(Grid_GetCellText(g, 3, 2), "yes");
}

// A cell copied and pasted back keeps the value it holds, though it shows fewer digits of it:
// a percent's hundredfold value to four decimals, a number to two, a date without its time of
// day. Pasted into another cell of the type, the value is the one shown, exactly.
TEST_F(Clipboard, ACellPastedBackKeepsItsValue) {
    struct Case {
        int8_t type;
        const char* format;
        const char* stored;
        bool showsExactly;  // the shown text holds the whole value
    };
    const Case cases[] = {
        {GRID_TYPE_PERCENT, "", "0.123456", true},
        {GRID_TYPE_PERCENT, "", "0.07", true},
        {GRID_TYPE_PERCENT, "", "0.3333333333333333", false},
        {GRID_TYPE_PERCENT, "", "-0.5", true},
        {GRID_TYPE_PERCENT, "", "0.123456789", false},
        {GRID_TYPE_NUMBER, "", "1221.105", false},
        {GRID_TYPE_DATE, "%dd.%mm.%yyyy", "1000000000", false},
    };
    for (const char* decimal : {",", "."}) {
        Grid_SetDecimalChar(grid, decimal);
        for (const Case& c : cases) {
            std::string name = std::string(c.stored) + " with " + decimal;
            for (int column : {0, 1}) {
                Grid_SetColumnType(grid, column, c.type);
                Grid_SetColumnFormat(grid, column, c.format);
            }
            Grid_SetCellText(grid, 0, 0, c.stored);
            Grid_SetCellText(grid, 1, 0, "");
            Grid_SelectRange(grid, 0, 0, 0, 0);
            Grid_CopySelection(grid);
            std::string shown = HostGetClipboardText();
            Grid_PasteClipboard(grid);  // the cursor is the copied cell
            EXPECT_EQ(Grid_GetCellText(grid, 0, 0), c.stored) << name << ": pasted back";
            Grid_SetCursor(grid, 1, 0);
            Grid_PasteClipboard(grid);
            Grid_SelectRange(grid, 1, 0, 1, 0);
            Grid_CopySelection(grid);
            EXPECT_EQ(HostGetClipboardText(), shown) << name << ": pasted into another cell";
            if (c.showsExactly) {
                EXPECT_EQ(NumberValueOf(Grid_GetCellText(grid, 1, 0)), NumberValueOf(c.stored))
                    << name << ": stored " << Grid_GetCellText(grid, 1, 0);
            }
        }
    }
}

TEST_F(TypedClipboard, LockedTargetsKeepTheirTexts) {
    int g = MakeGrid(nullptr, "3");
    Grid_SetCellAccess(g, 7, 0, GRID_ACCESS_READONLY);
    Grid_SetCellAccess(g, 3, 1, GRID_ACCESS_NONE);
    Grid_SetCursor(g, 6, 0);
    // A locked cell still uses up its field: "2,5" is lost at column 7, and "3,5" goes to column 8
    // rather than moving up.
    HostSetClipboardText("1,5\t2,5\t3,5\r\n\"a\r\nb\"\t\"x\"");
    Grid_PasteClipboard(g);
    EXPECT_EQ(Grid_GetCellText(g, 6, 0), "1.5");
    EXPECT_EQ(Grid_GetCellText(g, 7, 0), "3");  // read-only
    EXPECT_EQ(Grid_GetCellText(g, 8, 0), "3.5");
    Grid_SetCursor(g, 2, 1);
    HostSetClipboardText("7\t\tX");
    Grid_PasteClipboard(g);
    EXPECT_EQ(Grid_GetCellText(g, 2, 1), "7");
    EXPECT_EQ(Grid_GetCellText(g, 3, 1), "3");  // no access: not even unchecked
    EXPECT_EQ(Grid_GetCellText(g, 4, 1), "X");  // a date column keeps what is no date
}

// A field is quoted if it holds a TAB, CR or LF or starts with a quote, and then its inner quotes
// are doubled: "q with a leading quote becomes three quotes, q and one quote. Quotes further
// inside, as in the "hi" cell, need nothing.
TEST_F(Clipboard, CopyQuotesFieldsThatHoldSeparatorsOrStartWithAQuote) {
    Grid_SetColumnHeaderVisible(grid, 1);
    Grid_SetColumnHeader(grid, 0, "\"H\"");
    Grid_SetColumnHeader(grid, 1, "H\t2");
    Grid_SetCellText(grid, 0, 0, "a\tb");
    Grid_SetCellText(grid, 1, 0, "say \"hi\"");
    Grid_SetCellText(grid, 0, 1, "\"q");
    Grid_SetCellText(grid, 1, 1, "line\nfeed\r");
    Grid_SelectRange(grid, 0, 0, 1, 1);
    Grid_CopySelection(grid);
    EXPECT_EQ(HostGetClipboardText(),
              "\x07\"\"\"H\"\"\"\t\"H\t2\"\r\n\"a\tb\"\tsay \"hi\"\r\n\"\"\"q\"\t\"line\nfeed\r\"");
}

// Short texts are copied whole from inside their cell: whether one needs quotes must not depend
// on where its bytes end, nor on whether the cell once held a long text.
TEST_F(Clipboard, EveryShortAndLongTextCopiesAsItsOwnField) {
    struct Case {
        std::string text, field;
    };
    // Lengths 15 and 16 sit on both sides of a short-text boundary. The bytes 0b and 0c lie
    // between LF and CR, so a simple range check would quote them wrongly, and 8d is CR with the
    // top bit set, which must not be taken for CR.
    const Case cases[] = {
        {"", ""},
        {"x\x01y\x0b\x0c", "x\x01y\x0b\x0c"},  // low bytes that separate nothing
        {"fifteen bytes!!", "fifteen bytes!!"},
        {"sixteen bytes!!!", "sixteen bytes!!!"},
        {"thirteen byte\t", "\"thirteen byte\t\""},
        {"fourteen bytes\r", "\"fourteen bytes\r\""},
        {"eight b\nrest", "\"eight b\nrest\""},  // in the second word
        {"\t", "\"\t\""},
        {"\"", "\"\"\"\""},
        {"a\"b", "a\"b"},
        {"\xff\xfe\x80\x8d", "\xff\xfe\x80\x8d"},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
        {std::string(40, 'L') + "\t", "\"" + std::string(40, 'L') + "\t\""},
    };
    // The neighbouring cell is copied too, so its "2,1" shows that the tested field ends exactly
    // where it should.
    Grid_SelectRange(grid, 0, 0, 1, 0);
    for (const Case& c : cases) {
        for (bool wasLong : {false, true}) {
            if (wasLong) Grid_SetCellText(grid, 0, 0, std::string(40, 'x'));
            Grid_SetCellText(grid, 0, 0, c.text);
            Grid_CopySelection(grid);
            EXPECT_EQ(HostGetClipboardText(), c.field + "\t2,1")
                << c.text << (wasLong ? " over a long text" : "");
        }
    }
}

// A shorter text written over a short one leaves the old bytes behind it in the cell: only the
// bytes of the text itself decide its quotes, in a row of texts and beside a number.
TEST_F(Clipboard, BytesLeftBehindAShorterTextDecideNothing) {
    struct Case {
        const char* before;
        const char* text;
        const char* field;
    };
    const Case cases[] = {
        {"ab\tcd", "ab", "ab"},
        {"\"quoted", "", ""},
        {"\"", "x", "x"},
        {"seven b\n", "seven b", "seven b"},  // a line feed just past the first word
        {"fourteen byte\r", "fourteen byte", "fourteen byte"},
        {"x\x07", "x", "x"},
        {"plain", "\"", "\"\"\"\""},
        {"a", "a\tb", "\"a\tb\""},
    };
    for (int8_t second : {GRID_TYPE_STRING, GRID_TYPE_NUMBER}) {
        Grid_SetColumnType(grid, 1, second);
        Grid_SelectRange(grid, 0, 0, 1, 0);
        for (const Case& c : cases) {
            Grid_SetCellText(grid, 0, 0, c.before);
            Grid_SetCellText(grid, 0, 0, c.text);
            Grid_CopySelection(grid);
            EXPECT_EQ(HostGetClipboardText(),
                      std::string(c.field) + (second == GRID_TYPE_STRING ? "\t2,1" : "\t2,00"))
                << c.before << " then " << c.text;
        }
    }
}

// Each copy writes into memory an earlier copy left: larger, smaller and larger again, every
// text is exactly its own.
TEST_F(Clipboard, CopiesOfEverySizeInTurnHoldOnlyTheirOwnText) {
    int big = Grid_Create(-1, 0, 0, 600, 400, 20, 5000);
    // Only the last column is filled, so every line is 19 TABs and a number, 123,888 bytes in all.
    // The copies after it have just 7 and 10 bytes, so any leftover of the large one would show.
    for (int r = 0; r < 5000; ++r) Grid_SetCellText(big, 19, r, std::to_string(r));
    Grid_SelectRange(grid, 0, 0, 1, 0);
    std::string all;
    for (int r = 0; r < 5000; ++r)
        all += (r ? "\r\n" : "") + std::string(19, '\t') + std::to_string(r);
    for (int round = 0; round < 2; ++round) {
        Grid_SelectRange(big, 0, 0, 19, 4999);
        Grid_CopySelection(big);
        EXPECT_EQ(HostGetClipboardText(), all);
        // Each grid keeps its own selection, so this copies the two cells selected before the
        // loop.
        Grid_CopySelection(grid);
        EXPECT_EQ(HostGetClipboardText(), "1,1\t2,1");
        Grid_SelectRange(big, 19, 4998, 19, 4999);
        Grid_CopySelection(big);
        EXPECT_EQ(HostGetClipboardText(), "4998\r\n4999");
    }
}

// Which cells a paste writes, from the cursor at (0, 0) of a 3 x 3 grid of ".".
TEST(ClipboardText, LinesFieldsAndQuotes) {
    struct Case {
        const char* name;
        const char* text;
        const char* cells[3][3];  // rows of three
    };
    // If the text has CR LF line ends, a lone LF belongs to its field; otherwise LF ends the line.
    // A quote that is never closed, or is closed before the field ends, is an ordinary character.
    // Quotes count even in fields outside the grid: the CR LF inside "d" and "e" starts no new
    // line, so "g" lands in the second row and not the third.
    const Case cases[] = {
        {"LF alone",
         "10.5\t20\n30\t40\n",
         {{"10.5", "20", "."}, {"30", "40", "."}, {".", ".", "."}}},
        {"LF inside CR LF lines",
         "a\r\nb\nc\r\n",
         {{"a", ".", "."}, {"b\nc", ".", "."}, {".", ".", "."}}},
        {"trailing CR LF", "a\r\n", {{"a", ".", "."}, {".", ".", "."}, {".", ".", "."}}},
        {"quoted",
         "\"a\tb\"\t\"x\r\ny\"\r\n\"say \"\"hi\"\"\"\t\"\"",
         {{"a\tb", "x\r\ny", "."}, {"say \"hi\"", ".", "."}, {".", ".", "."}}},
        {"quoted LF in LF lines",
         "\"a\nb\"\tc\nd",
         {{"a\nb", "c", "."}, {"d", ".", "."}, {".", ".", "."}}},
        {"quote never closed",
         "\"open\tquote\r\nnext",
         {{"\"open", "quote", "."}, {"next", ".", "."}, {".", ".", "."}}},
        {"quote inside",
         "\"Hi\" he said\tb",
         {{"\"Hi\" he said", "b", "."}, {".", ".", "."}, {".", ".", "."}}},
        {"ragged", "a\r\nb\tc\td\te\r\n\tf", {{"a", ".", "."}, {"b", "c", "d"}, {".", "f", "."}}},
        {"quoted field beyond the grid",
         "a\tb\tc\t\"d\r\ne\"\tf\r\ng",
         {{"a", "b", "c"}, {"g", ".", "."}, {".", ".", "."}}},
        {"header line with LF",
         "\x07H1\tH2\nin\tout\nnext",
         {{"in", "out", "."}, {"next", ".", "."}, {".", ".", "."}}},
        {"quoted header line",
         "\x07\"H\r\n1\"\tH2\r\nin",
         {{"in", ".", "."}, {".", ".", "."}, {".", ".", "."}}},
    };
    for (const Case& c : cases) {
        // This test has no fixture, so every case sets up the host and the library again before it
        // creates its grid.
        UseHeadlessHost();
        Grid_Init();
        int g = Grid_Create(-1, 0, 0, 300, 200, 3, 3);
        for (int col = 0; col < 3; ++col)
            for (int r = 0; r < 3; ++r) Grid_SetCellText(g, col, r, ".");
        Grid_SetCursor(g, 0, 0);
        HostSetClipboardText(c.text);
        Grid_PasteClipboard(g);
        for (int r = 0; r < 3; ++r)
            for (int col = 0; col < 3; ++col)
                EXPECT_EQ(Grid_GetCellText(g, col, r), c.cells[r][col])
                    << c.name << ": cell " << col << "," << r;
    }
}

}  // namespace
