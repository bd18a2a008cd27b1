// WriteBuiltInNumber -> (integers: IntegerValueOf, to_chars)
//                    | (whole numbers as digits alone: IsWholeDigits -> WriteGroupedDigits)
//                    | ReadPlain -> ExactShown (a plain decimal of up to 15 digits as it stands)
//                      | ShownByDigitText (NumberValueOf -> WriteDigitText, read back)
//                      -> RoundKept (the carry of the mask's '~' place) -> WriteGrouped,
//                         WriteDecimals, the mask's suffix.
// The built-in masks (display_text.cpp) group by three, show DigitText's six decimals and round
// at their '~' place as RoundingCarry does; the shapes below are those masks as numbers.
#include "format/built_in_number.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

#include "format/cell_value.h"
#include "format/number_mask.h"
#include "gridgadget/grid_constants.h"

namespace gridgadget {

namespace {

constexpr int kShownDecimals = 6;    // DigitText shows six decimals
constexpr int kMaxPlainDigits = 15;  // a double reads back as the decimal of so many digits
constexpr int kPercentShift = 2;     // a percent shows its value times 100
constexpr size_t kSuffixRoom = sizeof(BuiltInNumberShape::suffix);
// Integer parts from here on are left to the general formatter, which needs no 64-bit room.
constexpr uint64_t kFastIntegers = uint64_t{1} << 44;
constexpr std::array<uint64_t, kMaxPlainDigits + 1> kPowersOfTen = [] {
    std::array<uint64_t, kMaxPlainDigits + 1> powers{1};
    for (size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
}();

bool IsDigit(char c) {
    return static_cast<unsigned char>(c - '0') < 10;
}

// A text of the plain form [-]digits[.digits] with at most 15 digits, as one integer. Zeros
// that end the fraction change nothing and are dropped ("16383500000.000000" has 11 digits).
struct PlainDecimal {
    uint64_t digits = 0;
    int decimals = 0;
    bool negative = false;
};

bool ReadPlain(std::string_view text, PlainDecimal& plain) {
    const char* p = text.data();
    const char* end = p + text.size();
    plain.negative = p < end && *p == '-';
    p += plain.negative;
    const char* start = p;
    for (; p < end && IsDigit(*p); ++p) plain.digits = plain.digits * 10 + uint64_t(*p - '0');
    long count = p - start;  // a longer text's wrapped digits are never used
    if (count == 0 || count > kMaxPlainDigits) return false;
    if (p < end && *p == '.') {
        const char* first = ++p;
        int zeros = 0;  // not yet known to be followed by another digit
        for (; p < end && IsDigit(*p); ++p) {
            if (*p == '0') {
                ++zeros;
                continue;
            }
            count += zeros + 1;
            if (count > kMaxPlainDigits) return false;
            plain.digits = plain.digits * kPowersOfTen[zeros + 1] + uint64_t(*p - '0');
            plain.decimals += zeros + 1;
            zeros = 0;
        }
        if (p == first) return false;
    }
    return p == end;
}

// The shown value as an integer part and millionths, before the mask's rounding.
struct Shown {
    bool negative = false;
    uint64_t integer = 0;
    uint32_t fraction = 0;
};

// A plain decimal is the shortest text of its double (leading zeros aside), so DigitText shows
// it as it stands, times 10^shift, when at most six decimals remain.
bool ExactShown(const PlainDecimal& plain, int shift, Shown& shown) {
    int dropped = plain.decimals - shift;  // decimals left after the shift
    if (dropped > kShownDecimals) return false;
    shown.negative = plain.negative;
    if (dropped <= 0) {
        shown.integer = plain.digits * kPowersOfTen[-dropped];
        shown.fraction = 0;
    } else {
        shown.integer = plain.digits / kPowersOfTen[dropped];
        shown.fraction = static_cast<uint32_t>(plain.digits % kPowersOfTen[dropped] *
                                               kPowersOfTen[kShownDecimals - dropped]);
    }
    return true;
}

// Any other text: DigitText of its value, read back; false for a value the general formatter
// shows (not finite, or an integer part of 2^44 and more). Kept out of line: most texts are plain.
[[gnu::noinline]] bool ShownByDigitText(double value, int shift, Shown& shown) {
    constexpr double kLimit = static_cast<double>(kFastIntegers);
    if (!std::isfinite(value) ||
        std::fabs(value) * static_cast<double>(kPowersOfTen[shift]) >= kLimit)
        return false;
    char text[kMaxDigitTextBytes];
    const char* end = WriteDigitText(text, value, shift);
    const char* p = text;
    shown.negative = *p == '-';
    p += shown.negative;
    uint64_t integer = 0;
    for (; *p != '.'; ++p) integer = integer * 10 + uint64_t(*p - '0');
    uint32_t fraction = 0;
    for (++p; p < end; ++p) fraction = fraction * 10 + uint32_t(*p - '0');
    if (integer >= kFastIntegers) return false;
    shown.integer = integer;
    shown.fraction = fraction;
    return true;
}

// Drops the decimals past the kept ones: climbing from the last dropped digit, each digit plus
// the carry it receives passes one on when it reaches 5, so the dropped digits carry one into
// the kept ones from 45 (two dropped) or 4445 (four) on; that carry may reach the integer.
template <int kKept>
void RoundKept(uint64_t& integer, uint32_t& fraction) {
    constexpr uint32_t kDropped[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    constexpr uint32_t kCarriesFrom[] = {0, 5, 45, 445, 4445, 44445, 444445};
    constexpr uint32_t kDrop = kDropped[kShownDecimals - kKept], kWhole = kDropped[kKept];
    if constexpr (kDrop == 1) return;
    uint32_t carry = fraction % kDrop >= kCarriesFrom[kShownDecimals - kKept] ? 1 : 0;
    fraction = fraction / kDrop + carry;
    if (fraction == kWhole) {
        fraction = 0;
        ++integer;
    }
}

void RoundKept(uint64_t& integer, uint32_t& fraction, int kept) {
    switch (kept) {
        case 2:
            return RoundKept<2>(integer, fraction);
        case 4:
            return RoundKept<4>(integer, fraction);
        default:
            return RoundKept<kShownDecimals>(integer, fraction);
    }
}

// The numbers 0 to 999 as three digits, and as their digits alone (left-aligned, their count
// in the last byte): groups are written four bytes at a time, the bytes past a group's end
// overwritten by what follows.
struct Triples {
    char full[1000][4];
    char lead[1000][4];
};
constexpr Triples MakeTriples() {
    Triples t{};
    for (int i = 0; i < 1000; ++i) {
        char digits[3] = {char('0' + i / 100), char('0' + i / 10 % 10), char('0' + i % 10)};
        int count = i >= 100 ? 3 : i >= 10 ? 2 : 1;
        for (int k = 0; k < 3; ++k) t.full[i][k] = digits[k];
        for (int k = 0; k < count; ++k) t.lead[i][k] = digits[3 - count + k];
        t.lead[i][3] = static_cast<char>(count);
    }
    return t;
}
constexpr Triples kTriples = MakeTriples();

// The integer's digits, a separator between each group of three from the right.
char* WriteGrouped(char* out, uint64_t integer, char separator) {
    constexpr int kMaxGroups = 7;  // 2^64 has 20 digits
    uint32_t groups[kMaxGroups];
    int n = 0;
    do {
        groups[n++] = static_cast<uint32_t>(integer % 1000);
        integer /= 1000;
    } while (integer != 0);
    const char* lead = kTriples.lead[groups[--n]];
    std::memcpy(out, lead, 4);
    out += lead[3];
    while (n-- > 0) {
        *out++ = separator;
        std::memcpy(out, kTriples.full[groups[n]], 4);
        out += 3;
    }
    return out;
}

// The kept decimals with their leading zeros: two, four or six.
char* WriteDecimals(char* out, uint32_t fraction, int count) {
    const auto& full = kTriples.full;
    switch (count) {
        case 2:
            std::memcpy(out, full[fraction] + 1, 2);
            break;
        case 4:
            std::memcpy(out, full[fraction / 100] + 1, 2);
            std::memcpy(out + 2, full[fraction % 100] + 1, 2);
            break;
        default:
            std::memcpy(out, full[fraction / 1000], 3);
            std::memcpy(out + 3, full[fraction % 1000], 3);
    }
    return out + count;
}

// A text of digits alone, with an optional '-', no leading zero (unless it is "0") and at most
// kWholeDigits digits: its digits as they stand, where its value would be taken apart.
constexpr size_t kWholeDigits = 13;  // below kFastIntegers
bool IsWholeDigits(std::string_view text, bool& negative) {
    negative = !text.empty() && text[0] == '-';
    std::string_view digits(text.data() + negative, text.size() - negative);
    if (digits.empty() || digits.size() > kWholeDigits) return false;
    if (digits[0] == '0' && digits.size() > 1) return false;
    for (char c : digits)
        if (!IsDigit(c)) return false;
    return true;
}

// The digits with a separator before each group of three from the right, as WriteGrouped
// writes the number they stand for.
char* WriteGroupedDigits(char* out, std::string_view digits, char separator) {
    constexpr size_t kGroup = 3;
    size_t lead = (digits.size() - 1) % kGroup + 1;
    std::memcpy(out, digits.data(), lead);
    out += lead;
    for (size_t at = lead; at < digits.size(); at += kGroup) {
        *out++ = separator;
        std::memcpy(out, digits.data() + at, kGroup);
        out += kGroup;
    }
    return out;
}

}  // namespace

bool HasBuiltInNumberText(int8_t type) {
    return type == GRID_TYPE_LONG || type == GRID_TYPE_FLOAT || type == GRID_TYPE_NUMBER ||
           type == GRID_TYPE_EUR || type == GRID_TYPE_USD || type == GRID_TYPE_PERCENT;
}

BuiltInNumberShape BuiltInNumberShapeOf(int8_t type, bool pointDecimal) {
    BuiltInNumberShape shape;
    shape.type = type;
    shape.kept = 2;
    shape.decimal = pointDecimal ? '.' : ',';
    shape.grouping = pointDecimal ? ',' : '.';
    auto suffix = [&shape](std::string_view bytes) {
        std::memcpy(shape.suffix, bytes.data(), bytes.size());
        shape.suffixSize = static_cast<int8_t>(bytes.size());
    };
    switch (type) {
        case GRID_TYPE_FLOAT:
            shape.kept = kShownDecimals;
            suffix("  ");  // eight '#' places, the last two without a digit
            break;
        case GRID_TYPE_EUR:
            suffix(" EUR");
            break;
        case GRID_TYPE_USD:
            suffix(" USD");
            break;
        case GRID_TYPE_PERCENT:
            shape.kept = 4;
            shape.shift = kPercentShift;
            suffix(" %");
            break;
        default:
            break;
    }
    return shape;
}

char* WriteBuiltInNumber(char* out, std::string_view text, int8_t type, bool pointDecimal) {
    return WriteBuiltInNumber(out, text, BuiltInNumberShapeOf(type, pointDecimal));
}

char* WriteBuiltInNumber(char* out, std::string_view text, const BuiltInNumberShape& shape) {
    if (text.empty()) return out;
    if (shape.type == GRID_TYPE_LONG)
        return std::to_chars(out, out + kMaxBuiltInNumberBytes, IntegerValueOf(text)).ptr;
    constexpr char kZeros[kShownDecimals] = {'0', '0', '0', '0', '0', '0'};
    if (bool negative; shape.shift == 0 && IsWholeDigits(text, negative)) {
        // The common cell, a whole number: its digits, and zeros for the decimals.
        *out = '-';
        std::string_view digits(text.data() + negative, text.size() - negative);
        out = WriteGroupedDigits(out + negative, digits, shape.grouping);
        *out++ = shape.decimal;
        std::memcpy(out, kZeros, kShownDecimals);
        out += shape.kept;
        std::memcpy(out, shape.suffix, kSuffixRoom);
        return out + shape.suffixSize;
    }
    PlainDecimal plain;
    Shown shown;
    if (!ReadPlain(text, plain) || !ExactShown(plain, shape.shift, shown)) {
        if (!ShownByDigitText(NumberValueOf(text), shape.shift, shown)) return nullptr;
    }
    if (shown.integer >= kFastIntegers) return nullptr;
    // A whole number shows its kept decimals as zeros and rounds nothing.
    if (shown.fraction != 0) RoundKept(shown.integer, shown.fraction, shape.kept);
    *out = '-';
    out += shown.negative;
    out = WriteGrouped(out, shown.integer, shape.grouping);
    *out++ = shape.decimal;
    out = WriteDecimals(out, shown.fraction, shape.kept);
    std::memcpy(out, shape.suffix, kSuffixRoom);  // one move, whatever its length
    return out + shape.suffixSize;
}

}  // namespace gridgadget
