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

}  // namespace

// What strtod gives, without its cost: from_chars converts the common forms exactly, and the
// rare ones (hexadecimal, out of range) go through strtod itself.
float FloatValueOf(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) ++i;
    std::string_view rest = text.substr(i);
    if (!rest.empty() && rest[0] == '+') {
        rest.remove_prefix(1);
        if (!rest.empty() && rest[0] == '-') return 0.0f;
    }
    std::string_view digits = !rest.empty() && rest[0] == '-' ? rest.substr(1) : rest;
    if (digits.size() >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
        return static_cast<float>(SlowConversion(text));
    double value = 0.0;
    auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (error == std::errc::result_out_of_range) return static_cast<float>(SlowConversion(text));
    if (error != std::errc()) return 0.0f;
    return static_cast<float>(value);
}

}  // namespace gridgadget
