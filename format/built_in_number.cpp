// WriteBuiltInNumber -> (integers: IntegerValueOf, to_chars)
//                    | ReadPlain -> (integers a float holds exactly as they stand)
//                      | ReadFloat (plain decimal texts exactly, else FloatValueOf) -> MicroUnits
//                      -> RoundKept (the carry of the mask's '~' place) -> WriteGrouped,
//                         WriteDecimals, the mask's suffix.
// The built-in masks (display_text.cpp) group by three, show the float's "%f" digits and round
// at their '~' place as RoundingCarry does; the shapes below are those masks as numbers.
#include "format/built_in_number.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

#include "format/cell_value.h"
#include "gridgadget/grid_constants.h"

namespace gridgadget {

namespace {

constexpr uint64_t kMicro = 1000000;  // "%f" shows six decimals
constexpr int kShownDecimals = 6;
constexpr int kMaxPlainDigits = 15;  // below 2^53: the digits convert to a double exactly
constexpr uint64_t kExactFloatIntegers = uint64_t{1} << 24;  // every integer up to here is a float

// What a built-in mask shows right of its integer digits.
struct Shape {
    int kept;                 // decimals shown; below six the last one is the rounded '~' place
    std::string_view suffix;  // its bytes are followed by zeros up to kSuffixRoom
};
constexpr size_t kSuffixRoom = 4;

Shape ShapeOf(int8_t type) {
    switch (type) {
        case GRID_TYPE_FLOAT:
            return {kShownDecimals,
                    {"  \0\0", 2}};  // eight '#' places, the last two without a digit
        case GRID_TYPE_EUR:
            return {2, {" EUR", 4}};
        case GRID_TYPE_USD:
            return {2, {" USD", 4}};
        case GRID_TYPE_PERCENT:
            return {4, {" %\0\0", 2}};
        default:
            return {2, {"\0\0\0\0", 0}};
    }
}

bool IsDigit(char c) {
    return static_cast<unsigned char>(c - '0') < 10;
}

// A text of the plain form [-]digits[.digits] with at most 15 digits, as one integer.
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
    long integerDigits = p - start, decimals = 0;
    if (p < end && *p == '.') {
        const char* first = ++p;
        for (; p < end && IsDigit(*p); ++p) plain.digits = plain.digits * 10 + uint64_t(*p - '0');
        decimals = p - first;
        if (decimals == 0) return false;
    }
    plain.decimals = static_cast<int>(decimals);
    return p == end && integerDigits > 0 && integerDigits + decimals <= kMaxPlainDigits;
}

// A plain text is one division of two exact doubles, which rounds as from_chars does; any other
// text goes through FloatValueOf.
float ReadFloat(std::string_view text, bool isPlain, const PlainDecimal& plain) {
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (!isPlain) return FloatValueOf(text);
    double value = static_cast<double>(plain.digits) / kPowers[plain.decimals];
    return static_cast<float>(plain.negative ? -value : value);
}

// |value| in millionths, rounded half to even from its exact binary value as "%f" rounds it;
// false for a value that is not finite or is 2^44 or more, beyond 64-bit millionths.
bool MicroUnits(float value, uint64_t& micro) {
    constexpr int kMantissaBits = 23, kBias = 150, kMaxShift = 20;
    uint32_t bits = std::bit_cast<uint32_t>(value);
    int exponent = static_cast<int>((bits >> kMantissaBits) & 0xFF);
    uint64_t mantissa = bits & ((uint32_t{1} << kMantissaBits) - 1);
    if (exponent == 0xFF) return false;
    if (exponent == 0)
        exponent = 1;  // subnormal
    else
        mantissa |= uint64_t{1} << kMantissaBits;
    int shift = exponent - kBias;  // |value| = mantissa * 2^shift
    if (shift >= 0) {
        if (shift > kMaxShift) return false;
        micro = (mantissa << shift) * kMicro;
        return true;
    }
    int drop = -shift;
    uint64_t scaled = mantissa * kMicro;  // below 2^44, so a drop of 64 or more leaves 0
    if (drop >= 64) {
        micro = 0;
        return true;
    }
    uint64_t kept = scaled >> drop, rest = scaled & ((uint64_t{1} << drop) - 1);
    uint64_t half = uint64_t{1} << (drop - 1);
    micro = kept + (rest > half || (rest == half && (kept & 1)) ? 1 : 0);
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

}  // namespace

bool HasBuiltInNumberText(int8_t type) {
    return type == GRID_TYPE_LONG || type == GRID_TYPE_FLOAT || type == GRID_TYPE_NUMBER ||
           type == GRID_TYPE_EUR || type == GRID_TYPE_USD || type == GRID_TYPE_PERCENT;
}

char* WriteBuiltInNumber(char* out, std::string_view text, int8_t type, bool pointDecimal) {
    if (text.empty()) return out;
    if (type == GRID_TYPE_LONG)
        return std::to_chars(out, out + kMaxBuiltInNumberBytes, IntegerValueOf(text)).ptr;
    PlainDecimal plain;
    bool isPlain = ReadPlain(text, plain);
    bool negative = plain.negative;
    uint64_t integer = plain.digits;  // the float holds such an integer exactly
    uint32_t fraction = 0;
    if (!isPlain || plain.decimals != 0 || plain.digits > kExactFloatIntegers ||
        type == GRID_TYPE_PERCENT) {
        float value = ReadFloat(text, isPlain, plain);
        if (type == GRID_TYPE_PERCENT) value = static_cast<float>(value * 100.0f);
        uint64_t micro = 0;
        if (!MicroUnits(value, micro)) return nullptr;
        negative = std::signbit(value);
        integer = micro / kMicro;
        fraction = static_cast<uint32_t>(micro % kMicro);
    }
    Shape shape = ShapeOf(type);
    RoundKept(integer, fraction, shape.kept);
    if (negative) *out++ = '-';
    out = WriteGrouped(out, integer, pointDecimal ? ',' : '.');
    *out++ = pointDecimal ? '.' : ',';
    out = WriteDecimals(out, fraction, shape.kept);
    std::memcpy(out, shape.suffix.data(), kSuffixRoom);  // one move, whatever its length
    return out + shape.suffix.size();
}

}  // namespace gridgadget
