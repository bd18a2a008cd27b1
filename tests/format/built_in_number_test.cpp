// The built-in number types written in place: byte for byte what the mask formatter shows, on a
// table of the cases that decide (signs, zero, rounding at the '~' place and at "%f"'s sixth
// decimal, carries into the integer, grouping, huge values) and on many random values.
#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <optional>
#include <random>
#include <string>

#include "format/built_in_number.h"
#include "format/display_text.h"
#include "gridgadget/grid_constants.h"

using namespace gridgadget;

namespace {

constexpr bool kPoint = true;
constexpr bool kComma = false;
constexpr int8_t kTypes[] = {GRID_TYPE_LONG, GRID_TYPE_FLOAT, GRID_TYPE_NUMBER,
                             GRID_TYPE_EUR,  GRID_TYPE_USD,   GRID_TYPE_PERCENT};

// The written text, or nothing when the value is left to the general formatter.
std::optional<std::string> Written(std::string_view text, int8_t type, bool pointDecimal) {
    char buffer[kMaxBuiltInNumberBytes + 16];
    std::memset(buffer, '?', sizeof buffer);
    char* end = WriteBuiltInNumber(buffer, text, type, pointDecimal);
    if (!end) return std::nullopt;
    EXPECT_LE(static_cast<size_t>(end - buffer), kMaxBuiltInNumberBytes);
    EXPECT_EQ(std::string_view(buffer + kMaxBuiltInNumberBytes, 16), std::string(16, '?'))
        << "wrote past its room";
    return std::string(buffer, end);
}

std::string General(std::string_view text, int8_t type, bool pointDecimal) {
    return GeneralDisplayText(text, type, "", pointDecimal);
}

// Every type under both decimal settings: the written text is the general formatter's, where
// there is one.
void ExpectSameAsGeneral(std::string_view text) {
    for (int8_t type : kTypes) {
        for (bool point : {kPoint, kComma}) {
            std::optional<std::string> written = Written(text, type, point);
            if (!written) continue;
            ASSERT_EQ(*written, General(text, type, point))
                << "text " << text << " type " << int{type} << (point ? " point" : " comma");
        }
    }
}

struct Case {
    const char* text;
    int8_t type;
    bool pointDecimal;
    const char* expected;
};

// Which of the general formatter's texts a case's written text is checked against besides its
// own expected one: the case's type and decimal's, or every type's under both decimals.
enum class Against { kItsType, kEveryType };

void ExpectWrites(const Case& c, Against general) {
    std::optional<std::string> written = Written(c.text, c.type, c.pointDecimal);
    ASSERT_TRUE(written.has_value()) << c.text;
    EXPECT_EQ(*written, c.expected) << c.text;
    if (general == Against::kItsType)
        EXPECT_EQ(*written, General(c.text, c.type, c.pointDecimal)) << c.text;
    else
        ExpectSameAsGeneral(c.text);
}

TEST(BuiltInNumber, ShowsWhatTheMasksShow) {
    const Case cases[] = {
        {"", GRID_TYPE_NUMBER, kComma, ""},
        {"0", GRID_TYPE_NUMBER, kComma, "0,00"},
        {"-0", GRID_TYPE_NUMBER, kComma, "-0,00"},      // the sign of a negative zero shows
        {"-0.001", GRID_TYPE_NUMBER, kPoint, "-0.00"},  // and of what rounds to zero
        {"1221.105", GRID_TYPE_EUR, kComma, "1.221,11 EUR"},
        {"1221.105", GRID_TYPE_FLOAT, kPoint, "1,221.105000  "},
        {"150286", GRID_TYPE_USD, kPoint, "150,286.00 USD"},
        {"0.456789", GRID_TYPE_PERCENT, kComma, "45,6789 %"},
        {"-1234.5", GRID_TYPE_NUMBER, kComma, "-1.234,50"},
        {"-123.5", GRID_TYPE_NUMBER, kComma, "-123,50"},
        {"-123456784", GRID_TYPE_NUMBER, kPoint, "-123,456,784.00"},   // no separator after '-'
        {"1234567890", GRID_TYPE_NUMBER, kComma, "1.234.567.890,00"},  // past the mask's places
        {"0.996", GRID_TYPE_NUMBER, kPoint, "1.00"},  // the carry reaches the integer
        {"999999.996", GRID_TYPE_NUMBER, kPoint, "1,000,000.00"},
        {"-9.996", GRID_TYPE_NUMBER, kPoint, "-10.00"},
        {"0.0044", GRID_TYPE_NUMBER, kPoint, "0.00"},
        {"0.0045", GRID_TYPE_NUMBER, kPoint, "0.01"},             // 0.004500 climbs: 5 -> 4+1
        {"0.00445", GRID_TYPE_NUMBER, kPoint, "0.01"},            // 0.004450 climbs twice
        {"0.0078125", GRID_TYPE_FLOAT, kPoint, "0.007812  "},     // a tie at "%f"'s sixth: even
        {"0.0234375", GRID_TYPE_FLOAT, kPoint, "0.023438  "},     // and the other way
        {"1e-40", GRID_TYPE_FLOAT, kPoint, "0.000000  "},         // subnormal
        {"16777216", GRID_TYPE_NUMBER, kComma, "16.777.216,00"},  // a float's last exact integer
        {"16777217", GRID_TYPE_NUMBER, kComma, "16.777.217,00"},  // and past it
        {"-16777219", GRID_TYPE_EUR, kComma, "-16.777.219,00 EUR"},
        {"12.7", GRID_TYPE_LONG, kPoint, "12"},
        {"  \t-42abc", GRID_TYPE_LONG, kComma, "-42"},
        {"2147483648", GRID_TYPE_LONG, kComma, "-2147483648"},  // wraps to 32 bits
        {"abc", GRID_TYPE_NUMBER, kComma, "0,00"},
        {" 12.5", GRID_TYPE_NUMBER, kComma, "12,50"},  // texts read as FloatValueOf reads them
        {"+12.5", GRID_TYPE_NUMBER, kComma, "12,50"},
        {"12.5abc", GRID_TYPE_NUMBER, kComma, "12,50"},
        {"1e3", GRID_TYPE_NUMBER, kComma, "1.000,00"},
        {".5", GRID_TYPE_NUMBER, kComma, "0,50"},
        {"5.", GRID_TYPE_NUMBER, kComma, "5,00"},
        {"0.1234567890123456789", GRID_TYPE_FLOAT, kPoint, "0.123457  "},     // over 15 digits
        {"8796093022207", GRID_TYPE_NUMBER, kPoint, "8,796,093,022,207.00"},  // near the limit
    };
    for (const Case& c : cases) ExpectWrites(c, Against::kItsType);
}

// Whole numbers are written from their digits as they stand: leading zeros, signs, every
// length of the first group and the longest such texts show as their values do.
TEST(BuiltInNumber, WholeNumbersShowAsTheirValues) {
    const Case cases[] = {
        {"007", GRID_TYPE_NUMBER, kComma, "7,00"},
        {"-007", GRID_TYPE_EUR, kPoint, "-7.00 EUR"},
        {"00", GRID_TYPE_NUMBER, kComma, "0,00"},
        {"-0000", GRID_TYPE_FLOAT, kPoint, "-0.000000  "},
        {"12", GRID_TYPE_USD, kComma, "12,00 USD"},
        {"1234", GRID_TYPE_NUMBER, kComma, "1.234,00"},
        {"-123456", GRID_TYPE_NUMBER, kPoint, "-123,456.00"},
        {"1234567890123", GRID_TYPE_NUMBER, kComma, "1.234.567.890.123,00"},
        {"12345678901234", GRID_TYPE_NUMBER, kComma, "12.345.678.901.234,00"},
        {"7", GRID_TYPE_PERCENT, kComma, "700,0000 %"},
        {"-", GRID_TYPE_NUMBER, kComma, "0,00"},
    };
    for (const Case& c : cases) ExpectWrites(c, Against::kEveryType);
}

// What exact 64-bit arithmetic cannot hold stays with the general formatter.
TEST(BuiltInNumber, LeavesHugeAndNonFiniteValuesToTheGeneralFormatter) {
    const char* texts[] = {"17592186044416", "-3.4e38", "1e30", "inf", "-inf", "nan", "1e39"};
    for (const char* text : texts)
        for (int8_t type : {GRID_TYPE_FLOAT, GRID_TYPE_NUMBER, GRID_TYPE_EUR, GRID_TYPE_PERCENT})
            EXPECT_FALSE(Written(text, type, kPoint).has_value()) << text << " " << int{type};
    // A percent is shown a hundred times larger, and so leaves the fast range sooner.
    EXPECT_FALSE(Written("1e12", GRID_TYPE_PERCENT, kComma).has_value());
    EXPECT_TRUE(Written("1e12", GRID_TYPE_NUMBER, kComma).has_value());
}

// Every kind of text a cell may hold, written as the values it stands for: plain decimals of
// every length and sign, the shortest text of any finite float, and values around the
// roundings of both the sixth decimal and the '~' place.
TEST(BuiltInNumber, RandomValuesShowAsTheGeneralFormatterShowsThem) {
    std::mt19937_64 random(20261222);
    std::uniform_int_distribution<int> decimals(0, 9), sign(0, 1);
    std::uniform_int_distribution<uint64_t> magnitude(0, 99999999999999ull);
    std::uniform_int_distribution<int> digitsKept(1, 14);
    std::uniform_int_distribution<uint32_t> bits;
    for (int i = 0; i < 20000; ++i) {
        // A plain decimal: up to 14 digits with up to 9 of them decimals.
        std::string digits = std::to_string(magnitude(random));
        digits.resize(std::min<size_t>(digits.size(), static_cast<size_t>(digitsKept(random))));
        int shown = std::min<int>(decimals(random), static_cast<int>(digits.size()) - 1);
        if (shown > 0) digits.insert(digits.size() - static_cast<size_t>(shown), 1, '.');
        std::string text = sign(random) ? "-" : "";
        text += digits;
        ExpectSameAsGeneral(text);
        // Any float at all, in its shortest text (large and small ones in exponent form).
        float value;
        uint32_t pattern = bits(random);
        std::memcpy(&value, &pattern, sizeof value);
        char buffer[64];
        auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
        ASSERT_EQ(error, std::errc());
        ExpectSameAsGeneral(std::string_view(buffer, static_cast<size_t>(end - buffer)));
        // Halves and near-halves of the last kept decimals.
        uint64_t cents = magnitude(random) % 10000000;
        for (const char* tail : {"5", "45", "4999", "5001", "995", "9995", "00005"})
            ExpectSameAsGeneral(std::to_string(cents / 100)
                                    .append(".")
                                    .append(std::to_string(cents % 100))
                                    .append(tail));
    }
}

}  // namespace
