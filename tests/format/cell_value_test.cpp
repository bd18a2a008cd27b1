// Cell texts read as numbers: the fast float reading agrees with strtod on every form.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "format/cell_value.h"

using namespace gridgadget;

namespace {

// The texts cover leading blanks, signs, half-finished exponents, hexadecimal forms, infinities,
// NaNs and trailing characters, as well as digit counts on both sides of 15.
TEST(FloatValueOf, AgreesWithStrtod) {
    const char* texts[] = {"",
                           "0",
                           "-0",
                           "12.5",
                           "  12.5",
                           "\t\n-7e3",
                           "+3",
                           "+-3",
                           "-+3",
                           "1,5",
                           "1e",
                           "1e+",
                           ".5",
                           "5.",
                           ".",
                           "-",
                           "+",
                           "nan",
                           "-nan",
                           "NaN(12)",
                           "inf",
                           "-Infinity",
                           "infx",
                           "1e39",
                           "-1e39",
                           "1e-50",
                           "1e-400",
                           "0x1A",
                           "-0X1p4",
                           "0x",
                           "123abc",
                           "abc",
                           "1221.105",
                           "3.4028235e38",
                           "99999999999999999999999999999999999999999",
                           "1.5 EUR",
                           "  +.e1",
                           "000123",
                           "-12.",
                           "-.5",
                           "16777217",
                           "0.1",
                           "-0.0",
                           "123456789012345",
                           "1234567890123456",
                           "0.00000000000001",
                           "98765.4321012345",
                           "12.34.5",
                           "12-3",
                           "--5",
                           "7 "};
    for (const char* t : texts) {
        // strtod gives a double, and the narrowing to float is part of what must agree: 1e39 fits
        // a double but is past a float's range, and 1e-50 narrows to zero.
        float expected = static_cast<float>(std::strtod(t, nullptr));
        float got = FloatValueOf(t);
        // A NaN equals nothing, itself included, so it is only asked to be a NaN. All other
        // results are compared by their bits, which tells -0 from 0 where == would not.
        if (std::isnan(expected))
            EXPECT_TRUE(std::isnan(got)) << t;
        else
            EXPECT_EQ(std::bit_cast<uint32_t>(got), std::bit_cast<uint32_t>(expected)) << t;
    }
}

// Reading stops at the first character that is not part of the integer, so "12.7" gives 12. Blanks
// and tabs before it are skipped but a line feed is not, and a value past 32 bits keeps its low
// ones: 4294967297 is 2^32 + 1 and gives 1.
TEST(IntegerValueOf, LeadingInteger) {
    struct Case {
        const char* text;
        int32_t value;
    };
    for (Case c :
         {Case{"12.7", 12}, Case{"  \t-42x", -42}, Case{"+5", 5}, Case{"x", 0}, Case{"", 0},
          Case{"\n5", 0}, Case{"4294967297", 1}, Case{"-2147483648", INT32_MIN}})
        EXPECT_EQ(IntegerValueOf(c.text), c.value) << c.text;
}

// Plain decimals of up to six decimals below 10^12 are exact millionths; every other text is
// left to NumberValueOf and must not be taken for a wrong number of millionths.
TEST(ExactMillionths, PlainDecimalsOnly) {
    struct Case {
        const char* text;
        bool exact;
        int64_t millionths;
    };
    // The longest accepted text has twelve digits on each side of its point's value range:
    // 999999999999.999999 becomes 999999999999999999 millionths, which still fits 64 bits. A
    // seventh decimal is refused unless it is zero.
    const Case cases[] = {
        {"", true, 0},
        {"0", true, 0},
        {"-0", true, 0},
        {"12", true, 12000000},
        {"12.", true, 12000000},
        {"12.5", true, 12500000},
        {"-0.000001", true, -1},
        {"1.1000000", true, 1100000},  // zeros past the millionths
        {"999999999999.999999", true, 999999999999999999},
        {"1.0000001", false, 0},
        {"1000000000000", false, 0},  // 10^12
        {".5", false, 0},
        {"-", false, 0},
        {"1e3", false, 0},
        {" 1", false, 0},
        {"+1", false, 0},
        {"1.2.3", false, 0},
        {"1-", false, 0},
    };
    for (const Case& c : cases) {
        // No case expects -7, so a call that returns true without storing a result fails the check
        // below.
        int64_t millionths = -7;
        EXPECT_EQ(ExactMillionths(c.text, millionths), c.exact) << c.text;
        // After a refusal the output is left unchecked: callers may use it only when the function
        // returned true.
        if (c.exact) {
            EXPECT_EQ(millionths, c.millionths) << c.text;
        }
    }
}

}  // namespace
