// Text-to-number conversions on views, without requiring terminated strings from the caller.
#include "format/cell_value.h"

#include <charconv>
#include <cstdlib>
#include <string>

namespace gridgadget {

int32_t IntegerValueOf(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    uint32_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = value * 10u + static_cast<uint32_t>(text[i] - '0');
    if (negative) value = 0u - value;
    return static_cast<int32_t>(value);
}

namespace {

bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

double SlowConversion(std::string_view text) {
    return std::strtod(std::string(text).c_str(), nullptr);
}

// The digits from i on appended to digits; where they end.
size_t ReadDigits(std::string_view text, size_t i, uint64_t& digits) {
    for (; i < text.size(); ++i) {
        unsigned digit = static_cast<unsigned char>(text[i]) - unsigned{'0'};
        if (digit > 9) break;
        digits = digits * 10u + digit;
    }
    return i;
}

// A plain decimal as most cells hold it: an optional '-', digits with at most one '.' among
// them, at most 15 digits in all and nothing else. Its digits as an integer are exact in a
// double, and so is a power of ten up to 1e15: one correctly rounded division gives the double
// strtod gives. False for every other form.
constexpr size_t kExactDigits = 15;
bool PlainDecimal(std::string_view text, double& value) {
    static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    size_t n = text.size();
    if (n == 0 || n > kExactDigits + 2) return false;  // the sign and the point besides
    bool negative = text[0] == '-';
    size_t start = negative ? 1 : 0;
    uint64_t digits = 0;
    size_t point = ReadDigits(text, start, digits), end = point, fraction = 0;
    if (point < n && text[point] == '.') {
        end = ReadDigits(text, point + 1, digits);
        fraction = end - point - 1;
    }
    size_t count = point - start + fraction;
    if (end != n || count == 0 || count > kExactDigits) return false;
    value = static_cast<double>(digits);
    if (fraction > 0) value /= kPowersOfTen[fraction];
    if (negative) value = -value;
    return true;
}

}  // namespace

// What strtod gives, without its cost: plain decimals are converted here, from_chars converts
// the other common forms exactly, and the rare ones (hexadecimal, out of range) go through
// strtod itself.
double NumberValueOf(std::string_view text) {
    if (double plain; PlainDecimal(text, plain)) return plain;
    size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) ++i;
    std::string_view rest = text.substr(i);
    if (!rest.empty() && rest[0] == '+') {
        rest.remove_prefix(1);
        if (!rest.empty() && rest[0] == '-') return 0.0;
    }
    std::string_view digits = !rest.empty() && rest[0] == '-' ? rest.substr(1) : rest;
    if (digits.size() >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
        return SlowConversion(text);
    double value = 0.0;
    auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (error == std::errc::result_out_of_range) return SlowConversion(text);
    if (error != std::errc()) return 0.0;
    return value;
}

float FloatValueOf(std::string_view text) {
    return static_cast<float>(NumberValueOf(text));
}

}  // namespace gridgadget
