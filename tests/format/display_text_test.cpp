// Display texts by column type under both decimal settings.
#include <gtest/gtest.h>

#include "format/display_text.h"
#include "format/number_mask.h"
#include "support/grid_fixture.h"

using namespace gridgadget;

namespace {

// Every test gets a fresh 3 by 3 grid as the current one. It serves to carry the decimal setting;
// the texts are passed to the formatter directly and not put into cells.
class DisplayText : public GridTest {
  protected:
    // The base set-up runs first, before the grid is created.
    void SetUp() override {
        GridTest::SetUp();
        FindGrid(Grid_Create(-1, 0, 0, 300, 200, 3, 3));
    }
    // Stores '.' as 46 - 127 = -81, the form in which UsesPointDecimal finds it. A test that does
    // not call this keeps the new grid's decimal comma.
    void PointDecimal() { CurrentGrid().decimalChar = static_cast<int8_t>('.' - 127); }
};

struct Case {
    const char* text;
    int8_t type;
    const char* format;
    const char* expected;
};

TEST_F(DisplayText, CommaDecimalSetting) {
    // An empty text shows as empty, while a text with no number in it counts as zero: "abc" as a
    // float gives "0,000000  ". Stored numbers use the point whatever the setting, so "1,5" is
    // read only up to its comma and shows "1,00". A checkbox shows X just for values above zero,
    // and the unknown type 99 passes its text through.
    const Case cases[] = {
        {"", GRID_TYPE_FLOAT, "", ""},
        {"", GRID_TYPE_LONG, "", ""},
        {"", GRID_TYPE_CHECKBOX, "", ""},
        {"12.7", GRID_TYPE_LONG, "", "12"},
        {"x", GRID_TYPE_LONG, "", "0"},
        {"  \t-42abc", GRID_TYPE_LONG, "", "-42"},
        {"1", GRID_TYPE_CHECKBOX, "", "X"},
        {"2", GRID_TYPE_CHECKBOX, "", "X"},
        {"0", GRID_TYPE_CHECKBOX, "", ""},
        {"-1", GRID_TYPE_CHECKBOX, "", ""},
        {"abc", GRID_TYPE_CHECKBOX, "", ""},
        {"139.6548", GRID_TYPE_FLOAT, "", "139,654800  "},
        {"abc", GRID_TYPE_FLOAT, "", "0,000000  "},
        {"1221.105", GRID_TYPE_NUMBER, "", "1.221,11"},
        {"1221.105", GRID_TYPE_EUR, "", "1.221,11 EUR"},
        {"150286", GRID_TYPE_USD, "", "150.286,00 USD"},
        {"1", GRID_TYPE_PERCENT, "", "100,0000 %"},
        {"0.456789", GRID_TYPE_PERCENT, "", "45,6789 %"},
        {"2.5", GRID_TYPE_USER, "", "2.500000"},
        {"1502.86", GRID_TYPE_USER, "#######0,00", "1502,86"},
        {"1502.86", GRID_TYPE_USER, "#######0.00", "15.03"},  // no decimals here: 1503 grouped
        {"1,5", GRID_TYPE_NUMBER, "", "1,00"},
        {"hello", GRID_TYPE_STRING, "", "hello"},
        {"17", GRID_TYPE_IMAGE, "", "17"},
        {"as is", 99, "", "as is"},
        {"5", GRID_TYPE_DATE, "%dd.%mm.%yyyy", "01.01.1970"},
        {"86400", GRID_TYPE_DATE, "%yyyy-%mm-%dd", "1970-01-02"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CellDisplayText(c.text, c.type, c.format, UsesPointDecimal(CurrentGrid())),
                  c.expected)
            << c.text << " " << int(c.type);
}

TEST_F(DisplayText, PointDecimalSetting) {
    PointDecimal();
    // The first four values also stand in the comma test, so only the two separators should
    // differ: 1221.105 shows "1,221.11" here and "1.221,11" there.
    const Case cases[] = {
        {"139.6548", GRID_TYPE_FLOAT, "", "139.654800  "},
        {"1221.105", GRID_TYPE_NUMBER, "", "1,221.11"},
        {"150286", GRID_TYPE_USD, "", "150,286.00 USD"},
        {"0.456789", GRID_TYPE_PERCENT, "", "45.6789 %"},
        {"1221.1023", GRID_TYPE_USER, "#,##0.00 GBP", "1,221.10 GBP"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CellDisplayText(c.text, c.type, c.format, UsesPointDecimal(CurrentGrid())),
                  c.expected)
            << c.text;
}

// Every numeric type shows a stored number of up to 15 significant digits as it was written,
// where a float holds about seven: the cell shows the amount the cell holds.
TEST_F(DisplayText, NumbersOfUpTo15DigitsShowAsWritten) {
    // The decimal setting is part of each case and goes straight to the formatter, so the grid's
    // own setting plays no part here.
    struct NumberCase {
        const char* text;
        int8_t type;
        const char* format;
        bool point;
        const char* expected;
    };
    const NumberCase cases[] = {
        {"12345678.96", GRID_TYPE_USD, "", false, "12.345.678,96 USD"},
        {"-9999999.99", GRID_TYPE_USD, "", false, "-9.999.999,99 USD"},
        {"-9999999.99", GRID_TYPE_USD, "", true, "-9,999,999.99 USD"},
        {"12345678.96", GRID_TYPE_EUR, "", false, "12.345.678,96 EUR"},
        {"12345678.96", GRID_TYPE_NUMBER, "", false, "12.345.678,96"},
        {"1234567890123.45", GRID_TYPE_USD, "", false, "1.234.567.890.123,45 USD"},
        {"999999999999999", GRID_TYPE_NUMBER, "", false, "999.999.999.999.999,00"},
        {"12345678.96", GRID_TYPE_FLOAT, "", false, "12.345.678,960000  "},
        {"123456789.123456", GRID_TYPE_FLOAT, "", false, "123.456.789,123456  "},
        {"1234567890123.45", GRID_TYPE_FLOAT, "", true, "1,234,567,890,123.450000  "},
        {"123456789.1234", GRID_TYPE_PERCENT, "", false, "12.345.678.912,3400 %"},
        {"0.123456789012345", GRID_TYPE_PERCENT, "", false, "12,3457 %"},
        {"-0.00005", GRID_TYPE_PERCENT, "", false, "-0,0050 %"},
        {"12345678.96", GRID_TYPE_USER, "#.##0,00 kg", false, "12.345.678,96 kg"},
        {"1234567890123.45", GRID_TYPE_USER, "#######0,00", false, "1234567890123,45"},
        {"123456789012345e6", GRID_TYPE_NUMBER, "", false, "123.456.789.012.345.000.000,00"},
        {"1e30", GRID_TYPE_EUR, "", false, "1.000.000.000.000.000.000.000.000.000.000,00 EUR"},
        {"12345678.965", GRID_TYPE_USD, "", false, "12.345.678,97 USD"},  // rounded once
        {"12345678.964", GRID_TYPE_USD, "", false, "12.345.678,96 USD"},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(CellDisplayText(c.text, c.type, c.format, c.point), c.expected)
            << c.text << " as type " << int{c.type};
        // The general formatter must give the same text by itself, so a value shows alike
        // whichever way CellDisplayText takes to write it.
        EXPECT_EQ(GeneralDisplayText(c.text, c.type, c.format, c.point), c.expected) << c.text;
    }
}

// The painter keeps a column's mask only as far as it is read; a cell must show the same text
// from that as from the whole mask, however long the mask.
TEST_F(DisplayText, HugeMasksShowWhatTheirReadPartShows) {
    struct MaskCase {
        int8_t type;
        std::string piece;
    };
    // The pieces mix date fields, number places and plain text. Those of two and three bytes are
    // single UTF-8 characters, so a cut at a fixed byte count could fall inside one.
    const MaskCase cases[] = {
        {GRID_TYPE_DATE, "%yyyy"}, {GRID_TYPE_DATE, "%dd.%mm. "}, {GRID_TYPE_DATE, "\xC3\xA4"},
        {GRID_TYPE_USER, "#"},     {GRID_TYPE_USER, "x"},         {GRID_TYPE_USER, "\xE2\x82\xAC"},
    };
    for (const MaskCase& c : cases) {
        // Whole pieces are added until the mask holds at least 2^20 bytes, so it never ends in the
        // middle of a piece.
        std::string mask;
        while (mask.size() < (1u << 20)) mask += c.piece;
        // This is the shortened mask as the painter would keep it; the check below formats the
        // same value with it and with the full one.
        std::string read(MaskAsRead(mask));
        std::string shown =
            CellDisplayText("1700000000", c.type, mask, UsesPointDecimal(CurrentGrid()));
        EXPECT_EQ(shown,
                  CellDisplayText("1700000000", c.type, read, UsesPointDecimal(CurrentGrid())))
            << c.piece;
        // The length limit holds for the date masks as well as for the number masks, so a huge
        // mask cannot produce a huge cell text.
        EXPECT_LE(shown.size(), kMaxMaskedNumberBytes) << c.piece;
    }
}

}  // namespace
