// Reading typed and shown texts back into stored texts, under both decimal characters.
#include <gtest/gtest.h>

#include <optional>

#include "format/display_parse.h"
#include "format/display_text.h"
#include "support/grid_fixture.h"

using namespace gridgadget;

namespace {

// A null expected text means that the reader must return no value, which differs from "", a stored
// text that is empty.
constexpr const char* kRefused = nullptr;

// Both overloads turn a refusal into the same words, so a result and an expectation can be
// compared as strings and a failure prints readably. This one takes what the reader returned.
std::string Shown(const std::optional<std::string>& read) {
    return read ? *read : "(refused)";
}
// The null check must come first, since building a std::string from a null pointer is undefined.
std::string Shown(const char* expected) {
    return expected ? expected : "(refused)";
}

TEST(ReadTypedNumber, DecimalCharacterGroupingAndTheLonePoint) {
    struct Case {
        const char* text;
        char decimal;
        const char* stored;
    };
    // Under a decimal comma a lone point can mean two things. "1.234" has one to three digits
    // before it and exactly three after, so it groups and gives 1234; "1234.567" has too many
    // digits before it and "42.5" too few after, so there the point is the decimal. Once a comma
    // is present, points can only group, and "1.23,4" is refused.
    const Case cases[] = {
        {"42.5", ',', "42.5"},  // not grouped: the point
        {"42,5", ',', "42.5"},
        {"1.234", ',', "1234"},  // before exactly three digits: grouping
        {"1.234,5", ',', "1234.5"},
        {"1.234.567", ',', "1234567"},
        {"-1.234,50", ',', "-1234.50"},
        {"0.500", ',', "0.500"},  // a group never starts with 0
        {"1234.567", ',', "1234.567"},
        {"  12,5  ", ',', "12.5"},
        {"+7", ',', "7"},
        {",5", ',', "0.5"},
        {"", ',', ""},
        {"   ", ',', ""},
        {"1.2.3", ',', kRefused},
        {"1.234.5", ',', kRefused},
        {"12.5,3", ',', kRefused},
        {"1,2,3", ',', kRefused},
        {"1.23,4", ',', kRefused},
        {"abc", ',', kRefused},
        {"12a", ',', kRefused},
        {"-", ',', kRefused},
        {",", ',', kRefused},
        {"1e5", ',', kRefused},
        {"42.5", '.', "42.5"},
        {"1.234", '.', "1.234"},
        {"1,234", '.', "1234"},
        {"1,234.5", '.', "1234.5"},
        {"12,5", '.', kRefused},  // only '.' stands in for the decimal character
        {"1.234,5", '.', kRefused},
        {"1.2.3", '.', kRefused},
        {"abc", '.', kRefused},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Shown(ReadTypedNumber(c.text, c.decimal)), Shown(c.stored))
            << '"' << c.text << "\" with " << c.decimal;
}

// Only the decimal character changes for editing: no grouping is added, and a text that is not a
// plain number, such as "1e5" or "1.2.3", is shown as stored.
TEST(NumberForEditing, PlainNumbersTakeTheShownDecimal) {
    struct Case {
        const char* stored;
        char decimal;
        const char* shown;
    };
    const Case cases[] = {
        {"12.5", ',', "12,5"},   {"-0.25", ',', "-0,25"}, {"1221.105", ',', "1221,105"},
        {"12", ',', "12"},       {"1.2.3", ',', "1.2.3"}, {"1e5", ',', "1e5"},
        {"abc.d", ',', "abc.d"}, {".", ',', "."},         {"12.5", '.', "12.5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberForEditing(c.stored, c.decimal), c.shown) << c.stored;
        // Stored texts use the point, so this call picks out the plain numbers; "abc.d" and "."
        // are refused and have no way back to check. The swap matters for the rest: a stored 1.234
        // left with its point would read back under a decimal comma as 1234.
        if (ReadTypedNumber(c.stored, '.')) {  // what the editor shows reads back as stored
            EXPECT_EQ(Shown(ReadTypedNumber(c.shown, c.decimal)), c.stored) << c.stored;
        }
    }
}

// The fixture has the name of the function under test and hides it inside the test bodies, which
// is why the calls there are written gridgadget::ReadDisplayText.
class ReadDisplayText : public GridTest {};

TEST_F(ReadDisplayText, EachTypeFromItsDisplayForm) {
    struct Case {
        const char* text;
        int8_t type;
        const char* format;
        char decimal;
        const char* stored;
    };
    // A percent sign moves the decimal point two places and keeps the digits: "100.0000 %" gives
    // "1.000000". Dates become seconds since 1970 and must fit a signed 32-bit value: 14.12.1901
    // gives -2147472000, while the day before would be -2147558400, below the limit of
    // -2147483648. Two-digit years under 70 count as 20xx, so 69 is past the upper limit.
    const Case cases[] = {
        {"139,654800  ", GRID_TYPE_FLOAT, "", ',', "139.654800"},
        {"139.654800  ", GRID_TYPE_FLOAT, "", '.', "139.654800"},
        {"1.221,11", GRID_TYPE_NUMBER, "", ',', "1221.11"},
        {"1,221.11", GRID_TYPE_NUMBER, "", '.', "1221.11"},
        {"150.286,00 USD", GRID_TYPE_USD, "", ',', "150286.00"},
        {"150286", GRID_TYPE_USD, "", ',', "150286"},  // the suffix may be left out
        {"-1.221,11 EUR", GRID_TYPE_EUR, "", ',', "-1221.11"},
        {"45,6789 %", GRID_TYPE_PERCENT, "", ',', "0.456789"},
        {"100.0000 %", GRID_TYPE_PERCENT, "", '.', "1.000000"},
        {"5%", GRID_TYPE_PERCENT, "", ',', "0.05"},
        {"-0,5 %", GRID_TYPE_PERCENT, "", ',', "-0.005"},
        {"0,25", GRID_TYPE_PERCENT, "", ',', "0.25"},  // without the sign: the value itself
        {"$ 7.50", GRID_TYPE_USER, "$ ##0.00", '.', "7.50"},
        {"3,5 kg", GRID_TYPE_USER, "##0,0 kg", ',', "3.5"},
        // A decimal separator before the first place is the number's, not the mask's text.
        {".50", GRID_TYPE_USER, ".00", '.', "0.50"},
        {"x .25", GRID_TYPE_USER, "x .##", '.', "0.25"},
        {"X", GRID_TYPE_CHECKBOX, "", ',', "1"},
        {"", GRID_TYPE_CHECKBOX, "", ',', "0"},
        {"02.01.1970", GRID_TYPE_DATE, "%dd.%mm.%yyyy", ',', "86400"},
        {"2001-09-09 01:46:40", GRID_TYPE_DATE, "%yyyy-%mm-%dd %hh:%ii:%ss", '.', "1000000000"},
        {"09.09.01", GRID_TYPE_DATE, "%dd.%mm.%yy", ',', "999993600"},
        {"31.12.99", GRID_TYPE_DATE, "%dd.%mm.%yy", ',', "946598400"},  // 70..99 are 19xx
        {"14.12.1901", GRID_TYPE_DATE, "%dd.%mm.%yyyy", ',', "-2147472000"},
        // Not the column's display form: stored as it stands.
        {"abc", GRID_TYPE_FLOAT, "", ',', kRefused},
        {"1.2.3", GRID_TYPE_NUMBER, "", ',', kRefused},
        {" EUR", GRID_TYPE_EUR, "", ',', kRefused},
        {"yes", GRID_TYPE_CHECKBOX, "", ',', kRefused},
        {"1", GRID_TYPE_CHECKBOX, "", ',', kRefused},
        {"31.02.2001", GRID_TYPE_DATE, "%dd.%mm.%yyyy", ',', kRefused},
        {"02.01.1970 ", GRID_TYPE_DATE, "%dd.%mm.%yyyy", ',', kRefused},
        {"2.1.1970", GRID_TYPE_DATE, "%dd.%mm.%yyyy", ',', kRefused},
        {"01.01.2100", GRID_TYPE_DATE, "%dd.%mm.%yyyy", ',', kRefused},  // past 32 bits
        {"13.12.1901", GRID_TYPE_DATE, "%dd.%mm.%yyyy", ',', kRefused},
        {"31.12.69", GRID_TYPE_DATE, "%dd.%mm.%yy", ',', kRefused},  // 2069
        {"12", GRID_TYPE_LONG, "", ',', kRefused},
        {"a\tb", GRID_TYPE_STRING, "", ',', kRefused},
        {"7", GRID_TYPE_IMAGE, "", ',', kRefused},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Shown(gridgadget::ReadDisplayText(c.text, c.type, c.format, c.decimal)),
                  Shown(c.stored))
            << '"' << c.text << "\" as type " << int{c.type} << " with " << c.decimal;
}

// What a column shows reads back as a value the column shows the same way.
TEST_F(ReadDisplayText, ShownTextsReadBackToTheSameDisplay) {
    // FindGrid makes the new grid the current one, which the CurrentGrid calls below rely on.
    FindGrid(Grid_Create(-1, 0, 0, 300, 200, 1, 1));
    const int8_t types[] = {GRID_TYPE_FLOAT, GRID_TYPE_NUMBER,  GRID_TYPE_EUR,
                            GRID_TYPE_USD,   GRID_TYPE_PERCENT, GRID_TYPE_USER};
    const char* values[] = {"0",        "1",        "-1",       "0.001",      "12.5", "-1234.5678",
                            "1221.105", "0.456789", "99999.99", "0.12345678", "1e-7", "123456"};
    for (char decimal : {',', '.'}) {
        // The field holds the character less 127, so '.' (46) is stored as -81; 0 stands for the
        // decimal comma.
        CurrentGrid().decimalChar = static_cast<int8_t>(decimal == '.' ? '.' - 127 : 0);
        // The separators in a mask follow the same setting, so each decimal character needs its
        // own mask. The two also differ in decimals, two against three, and in having their text
        // before or after the number.
        std::string userMask = decimal == '.' ? "$ #,##0.00" : "#.##0,000 kg";
        for (int8_t type : types) {
            for (const char* value : values) {
                std::string shown =
                    CellDisplayText(value, type, userMask, UsesPointDecimal(CurrentGrid()));
                std::optional<std::string> stored =
                    gridgadget::ReadDisplayText(shown, type, userMask, decimal);
                // An assertion rather than an expectation, because the next check dereferences the
                // value.
                ASSERT_TRUE(stored) << shown;
                // The displays are compared, not the stored texts, as showing a value may round
                // it: 1221.105 as a number shows "1.221,11", which reads back as 1221.11 and shows
                // the same again.
                EXPECT_EQ(CellDisplayText(*stored, type, userMask, UsesPointDecimal(CurrentGrid())),
                          shown)
                    << value << " as type " << int{type} << " with " << decimal;
            }
        }
    }
}

}  // namespace
