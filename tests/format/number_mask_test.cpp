// Number masks: the worked examples, the edge rules, and the rounding carry.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "format/number_mask.h"

using namespace gridgadget;

namespace {

// Checks number masks in two layers: DigitText, which turns a value into plain digits with six
// decimals, and FormatNumberByMask, which lays a value out by a mask; RoundingCarry is tested on
// its own as well. The mask tests are tables of mask, decimal setting, value and exact text,
// followed by extreme values and masks of a megabyte. The digit tests compare with printf where
// "%f" is the rule, and with a second implementation, ShortestOrPrintf, where the shortest decimal
// decides. Random inputs come from fixed seeds, so a failure repeats on the next run.
constexpr bool kPoint = true;
constexpr bool kComma = false;

// With pointDecimal true '.' starts the decimals and ',' groups the integer digits; false swaps
// the two. The value is a float, so the expected text follows the nearest float: 1221.105f reads
// as 1221.104980.
struct MaskCase {
    const char* mask;
    bool pointDecimal;
    float value;
    const char* expected;
};

TEST(FormatNumberByMask, WorkedExamples) {
    // A final '~' adds one more decimal, rounded by a carry from the far right. For 1221.104980
    // under "0,0~" the 1 is placed, the rest after the next digit is "4980", which carries 1, and
    // 0 becomes 1: ",11", where rounding in one go would give ",10". Without '~' the decimals are
    // cut, so 1502.86f, stored slightly lower, shows 1502.85.
    const MaskCase cases[] = {
        {"###,###,##0.########", kPoint, 1221.105f, "1,221.104980  "},
        {"###.###.##0,0~", kComma, 1221.105f, "1.221,11"},
        {"###.###.##0,0~ EUR", kComma, 1221.105f, "1.221,11 EUR"},
        {"###,###,##0.0~ USD", kPoint, 150286.0f, "150,286.00 USD"},
        {"###.##0,000~ %", kComma, 45.6789f, "45,6789 %"},
        {"#.###.##0,00 GBP", kComma, 1221.1023f, "1.221,10 GBP"},
        {"#######0.00", kPoint, 1502.86f, "1502.85"},
        {"###.###.##0,0~", kComma, -1234.5f, "-1.234,50"},
        {"###.###.##0,0~", kComma, -123.5f, "-123,50"},
        {"###.###.##0,0~", kComma, 1234567890.0f, "1.234.567.936,00"},  // grouped on
    };
    for (const MaskCase& c : cases)
        EXPECT_EQ(FormatNumberByMask(c.mask, c.value, c.pointDecimal), c.expected) << c.mask;
}

TEST(FormatNumberByMask, EdgeRules) {
    // Decimal places past the sixth digit have nothing to show: '0' and '~' then write a 0, '#' a
    // space. So 0.5 under "0.0000000#" ends in a zero for the seventh place and a space for the
    // eighth.
    const MaskCase cases[] = {
        {"", kPoint, 2.5f, "2.500000"},
        {"$ ##0.00", kPoint, 7.5f, "$ 7.50"},       // literal prefix stays
        {"0,00", kComma, -5.5f, "-5,50"},           // the sign goes in front
        {"0.000000~", kPoint, 1.25f, "1.2500000"},  // '~' after the sixth digit gives 0
        {"0.00000~", kPoint, 0.1234567f, "0.123457"},
        {"0.0#", kPoint, 0.5f, "0.50"},
        {"0.0000000#", kPoint, 0.5f, "0.5000000 "},
        {"abc", kPoint, 3.0f, "abc"},  // literals only
        {"ab.c", kPoint, 3.0f, "ab.c"},
        {"0.0~", kPoint, 0.996f, "1.00"},  // the carry climbs into the integer digits
        {"##0.0~", kPoint, 99.996f, "100.00"},
        {"###.##0,0~", kComma, 999.996f, "1.000,00"},  // the new digit is grouped
        {"0.0~", kPoint, -9.996f, "-10.00"},
        {"##,##0.00~", kPoint, 999.9996f, "1,000.000"},
        {".0~", kPoint, 0.996f, "1.00"},  // no integer place: the carry digit goes in front
        {"x.00~", kPoint, 0.9996f, "x1.000"},
        {".00", kPoint, 0.5f, ".50"},  // a lone zero stays hidden
        {".00", kPoint, 12.5f, "12.50"},
        {".00", kPoint, -0.5f, "-.50"},
    };
    for (const MaskCase& c : cases)
        EXPECT_EQ(FormatNumberByMask(c.mask, c.value, c.pointDecimal), c.expected)
            << c.mask << " " << c.value;
}

TEST(FormatNumberByMask, MaskWithoutDecimalSeparatorRoundsToAnInteger) {
    // Halves round away from zero on both sides, as the sign plays no part in the rounding: 9.5
    // gives 10 and -2.5 gives -3.
    const MaskCase cases[] = {
        {"###,##0", kPoint, 1234.5f, "1,235"},
        {"###,##0", kPoint, 1234.4f, "1,234"},
        {"#0", kPoint, 9.5f, "10"},
        {"#.###.##0", kComma, 999999.6f, "1.000.000"},
        {"###.##0", kComma, 999999.6f, "1.000.000"},  // more digits than places
        {"0", kPoint, -2.5f, "-3"},                   // one place: the sign goes in front
        {"#0", kPoint, -2.5f, "-3"},
        {"#.##0", kComma, 12.75f, "13"},
        {"0,00", kPoint, 5.5f, "006"},  // a comma mask under the point setting has no decimals
        {"0 pcs", kPoint, 4.0f, "4 pcs"},
    };
    for (const MaskCase& c : cases)
        EXPECT_EQ(FormatNumberByMask(c.mask, c.value, c.pointDecimal), c.expected)
            << c.mask << " " << c.value;
}

TEST(FormatNumberByMask, ExtremeValuesGiveALine) {
    const float values[] = {std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN(),
                            3.4e38f,
                            -3.4e38f,
                            std::numeric_limits<float>::denorm_min()};
    // Only two things are asked of these pairs: the call returns, and its text stays on one line.
    for (float v : values) {
        for (const char* mask : {"", "###,##0.0~", "0", "~~~", ",,,,", "........"}) {
            std::string text = FormatNumberByMask(mask, v, kPoint);
            EXPECT_EQ(text.find('\n'), std::string::npos);
        }
    }
    // 3.4e38f has 39 integer digits and the mask one integer place, so the other 38 must appear in
    // front, ungrouped. The expectation is built from DigitText because printf writes other digits
    // for values this large.
    std::string most = FormatNumberByMask("0.0~", 3.4e38f, kPoint);  // every digit, one place
    EXPECT_EQ(most, DigitText(3.4e38f).substr(0, 39) + ".00");
    // Unfilled '#' places leave nothing behind, not even spaces, and the mask must be read to its
    // end for ".00" to show.
    std::string longMask(1000, '#');
    EXPECT_EQ(FormatNumberByMask(longMask + ".00", 12.0f, kPoint), "12.00");
}

// Appends whole pieces, so the result can pass size by part of a piece: 1048576 bytes of a
// three-byte character become 1048578. An empty piece with a size above 0 would never end.
std::string Repeated(const std::string& piece, size_t size) {
    std::string text;
    while (text.size() < size) text += piece;
    return text;
}

// A mask longer than any cell shows is read up to kMaxMaskBytes, in whole characters; one that
// fits is read in full.
TEST(FormatNumberByMask, HugeMasksAreReadUpToTheBound) {
    constexpr size_t kHuge = 1 << 20;
    struct Case {
        const char* name;
        std::string mask;
        const char* starts;  // the formatted text starts so
    };
    // Each row puts the excess length in another part of the mask. With the literals in front, the
    // places lie beyond the bound, so no digit is expected at the start.
    const Case cases[] = {
        {"literals after", "#,##0.00 " + Repeated("x", kHuge), "1,221.10 xxx"},
        {"literals before", Repeated("x", kHuge) + "0.00", "xxx"},
        {"fraction literals", "#,##0." + Repeated("x", kHuge), "1,221.xxx"},
        {"wide literals", "#,##0 " + Repeated("\xE2\x82\xAC", kHuge), "1,221 \xE2\x82\xAC"},
    };
    for (const Case& c : cases) {
        std::string text = FormatNumberByMask(c.mask, 1221.1023f, kPoint);
        EXPECT_LE(text.size(), kMaxMaskedNumberBytes) << c.name;
        // rfind from position 0 can match only at the start, which makes it a prefix test that
        // doesn't search the whole text.
        EXPECT_EQ(text.rfind(c.starts, 0), 0u) << c.name << ": " << text.substr(0, 20);
    }
    // The text is "1 " and then three-byte characters, so without its first two bytes the length
    // must divide by 3; a cut inside a character leaves 1 or 2 over.
    std::string euros = FormatNumberByMask("0 " + Repeated("\xE2\x82\xAC", kHuge), 1.0f, kPoint);
    EXPECT_EQ((euros.size() - 2) % 3, 0u) << "a character cut in half";
    // This mask has exactly kMaxMaskBytes bytes and each byte yields one character, so a single
    // byte dropped at the bound shows in the size.
    std::string fitting = "0." + std::string(kMaxMaskBytes - 2, '0');
    EXPECT_EQ(FormatNumberByMask(fitting, 1.5f, kPoint).size(), kMaxMaskBytes);
}

TEST(RoundingCarry, ClimbsFromTheRight) {
    struct Case {
        const char* digits;
        int carry;
    };
    // Each digit takes the carry from its right and passes 1 on from 5 upwards: in "45" the 5
    // carries, 4 becomes 5 and carries too, while "44" stops at once. A character that is no digit
    // passes on 0, so "x9" loses the carry of its 9 and "9x" still gives 1.
    for (Case c : {Case{"45", 1}, Case{"44", 0}, Case{"4980", 1}, Case{"0000", 0}, Case{"5", 1},
                   Case{"", 0}, Case{"x9", 0}, Case{"9x", 1}, Case{"4x", 0}})
        EXPECT_EQ(RoundingCarry(c.digits), c.carry) << c.digits;
}

TEST(DigitText, MatchesPrintfOnEveryKindOfFloatBelow2To53) {
    std::mt19937 random(1221);
    std::vector<float> values = {0.0f,
                                 -0.0f,
                                 0.5f,
                                 2.5f,
                                 1e-7f,
                                 5e-7f,
                                 4.999999e-7f,
                                 1e38f,
                                 std::numeric_limits<float>::infinity(),
                                 -std::numeric_limits<float>::infinity(),
                                 std::numeric_limits<float>::quiet_NaN(),
                                 -std::numeric_limits<float>::quiet_NaN(),
                                 std::numeric_limits<float>::denorm_min(),
                                 std::numeric_limits<float>::max()};
    // Random bits reach every exponent, subnormals and NaNs, but seldom the size of everyday
    // amounts; the second value adds those, from 0 to 1999.999 in thousandths.
    for (int i = 0; i < 20000; ++i) {
        uint32_t bits = random();
        float f;
        std::memcpy(&f, &bits, sizeof f);
        values.push_back(f);
        values.push_back(static_cast<float>(random() % 2000000) / 1000.0f);
    }
    for (float f : values) {
        double widened = f;
        // From 2^53 on "%f" writes out the exact binary value, while DigitText gives at most 17
        // significant digits and then zeros. The texts differ, so this branch checks that the text
        // reads back as the same double. Infinities and NaNs go on to the printf comparison.
        if (std::isfinite(widened) && std::fabs(widened) >= 0x1p53) {
            // Every double from 2^53 on is an integer: its shortest digits, then zeros.
            std::string text = DigitText(f);
            ASSERT_EQ(std::strtod(text.c_str(), nullptr), widened) << f;
            // Skipping '0' and '.' from the right passes the decimals and the filler zeros, so the
            // span from first to last holds just the significant digits.
            size_t first = text.find_first_not_of('-'), last = text.find_last_not_of("0.");
            ASSERT_LE(last + 1 - first, 17u) << text;
            ASSERT_EQ(text.substr(text.size() - 7), ".000000") << text;
            continue;
        }
        char expected[400];
        std::snprintf(expected, sizeof expected, "%f", static_cast<double>(f));
        ASSERT_EQ(DigitText(f), expected) << f;
    }
}

// A double shows the decimal it was written as, when that has at most six decimals (after the
// shift of a percent), and "%f"'s rounding of its binary value otherwise.
TEST(DigitText, ShowsTheShortestDecimalOfADouble) {
    struct Case {
        double value;
        // How many places the decimal point moves to the right, 2 for a percent: 0.456789 becomes
        // 45.678900.
        int shift;
        std::string expected;
    };
    // The shift counts before the limit of six decimals: 0.12345678901 has eleven, nine after a
    // shift of 2, so "%f" rounds it to 12.345679. The literal 9007199254740993.0 is 2^53 + 1,
    // which no double holds, so the value is already ...992 before the call.
    const Case cases[] = {
        {12345678.96, 0, "12345678.960000"},
        {-9999999.99, 0, "-9999999.990000"},
        {1234567890123.45, 0, "1234567890123.450000"},  // "%f" shows ...449951
        {0.1 + 0.2, 0, "0.300000"},                     // 17 digits: "%f"'s rounding
        {5e-7, 0, "0.000000"},                          // below a half millionth in binary
        {-0.0, 0, "-0.000000"},
        {1e-30, 0, "0.000000"},
        {9007199254740993.0, 0, "9007199254740992.000000"},
        {1e30, 0, "1000000000000000000000000000000.000000"},
        {-1.7976931348623157e308, 0, "-17976931348623157" + std::string(292, '0') + ".000000"},
        {0.456789, 2, "45.678900"},
        {-0.005, 2, "-0.500000"},
        {1.0, 2, "100.000000"},
        {123456789012345.0, 2, "12345678901234500.000000"},
        {0.12345678901, 2, "12.345679"},
        {std::numeric_limits<double>::infinity(), 2, "inf"},
    };
    for (const Case& c : cases) EXPECT_EQ(DigitText(c.value, c.shift), c.expected) << c.value;
    // The value must stay a double all the way through the mask: the nearest float to -9999999.99
    // is -10000000.
    EXPECT_EQ(FormatNumberByMask("###.###.##0,0~ USD", -9999999.99, kComma), "-9.999.999,99 USD");
    // The longest case under the rule: a sign, 309 integer digits and three more from the shift,
    // the point and six decimals, 320 bytes in all.
    EXPECT_LE(DigitText(-1.7976931348623157e308, 3).size(), kMaxDigitTextBytes);
}

// DigitText as its rule says, from the shortest text in exponent form: the digits with the point
// moved, when at most six decimals remain; else "%f" of the shifted value.
std::string ShortestOrPrintf(double value, int shift) {
    // Indexed by shift, which must therefore lie between 0 and 3.
    constexpr double kScale[] = {1e0, 1e1, 1e2, 1e3};
    char printed[400];
    std::snprintf(printed, sizeof printed, "%f", shift == 0 ? value : value * kScale[shift]);
    if (!std::isfinite(value)) return printed;
    char form[64];
    // Without a precision to_chars writes the fewest digits that read back as the same double. It
    // adds no terminating zero, so the string is built from the returned end.
    char* end = std::to_chars(form, form + sizeof form, value, std::chars_format::scientific).ptr;
    std::string text(form, end);
    // Taken from the text and not by comparing with 0, so that -0.0 keeps its sign.
    bool negative = text[0] == '-';
    size_t e = text.find('e');
    int exponent = std::atoi(text.c_str() + e + 1);
    std::string digits;
    for (char c : text.substr(negative, e - negative))
        if (c != '.') digits += c;
    // The decimals left once the point has moved. 0.456789 is 4.56789e-01: six digits, exponent -1
    // and shift 2 give 6 - 1 + 1 - 2 = 4, hence "45" and "6789".
    int decimals = static_cast<int>(digits.size()) - 1 - exponent - shift;
    if (decimals > 6) return printed;
    // A count below zero means the digits end left of the point: 1e30 has the single digit 1 and
    // -30 decimals, so 30 zeros follow.
    if (decimals <= 0) {
        digits.append(static_cast<size_t>(-decimals), '0');
        decimals = 0;
    }
    // Leaves at least one digit before the point: -0.005 shifted by 2 has the digit 5 and one
    // decimal, becomes "05" and reads -0.500000.
    if (digits.size() <= static_cast<size_t>(decimals))
        digits.insert(0, static_cast<size_t>(decimals) + 1 - digits.size(), '0');
    std::string integer = digits.substr(0, digits.size() - static_cast<size_t>(decimals));
    // A shifted zero arrives as "000". The min keeps the last digit when no other than 0 is found,
    // so the integer part is never empty.
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size() - 1));
    std::string fraction = digits.substr(digits.size() - static_cast<size_t>(decimals));
    fraction.append(6 - fraction.size(), '0');
    return (negative ? "-" : "") + integer + "." + fraction;
}

// Decimals of every length and place, their neighbouring doubles and any bits at all, under
// every shift: exactly the shortest text where it has few enough decimals, "%f" elsewhere.
TEST(DigitText, FollowsItsRuleOnRandomDoubles) {
    std::mt19937_64 random(20270103);
    std::uniform_int_distribution<uint64_t> magnitude(0, 999999999999999ull);
    std::uniform_int_distribution<int> keep(1, 16), places(0, 12), shifts(0, 3), sign(0, 1);
    for (int i = 0; i < 30000; ++i) {
        std::string digits = std::to_string(magnitude(random));
        // Keeps only the leading digits, so short decimals come up as well as long ones.
        digits.resize(std::min<size_t>(digits.size(), static_cast<size_t>(keep(random))));
        // At most 15 digits and a power up to 10^12 both fit a double exactly, so the quotient is
        // the double nearest to the decimal, as if it had been written out.
        double decimal = std::strtod(digits.c_str(), nullptr) / std::pow(10.0, places(random));
        if (sign(random)) decimal = -decimal;
        uint64_t bits = random();
        double any;
        std::memcpy(&any, &bits, sizeof any);
        int shift = shifts(random);
        // The neighbours lie one step from the decimal and usually need up to 17 digits, which
        // tests the switch to "%f" right beside a value that shows its short form. Comparing texts
        // lets NaN match too.
        for (double value :
             {decimal, std::nextafter(decimal, 1e300), std::nextafter(decimal, -1e300), any})
            ASSERT_EQ(DigitText(value, shift), ShortestOrPrintf(value, shift))
                << value << " shift " << shift;
    }
}

TEST(DigitText, IsPercentFOfTheWidenedFloat) {
    EXPECT_EQ(DigitText(1221.105f), "1221.104980");
    EXPECT_EQ(DigitText(-0.0f), "-0.000000");
    // Floats of this size are 128 apart, so 1234567890 is stored as 1234567936.
    EXPECT_EQ(DigitText(1234567890.0f), "1234567936.000000");
}

}  // namespace
