// Reading stored cell texts as numbers, the way every part of the grid reads them.
#pragma once

#include <cstdint>
#include <string_view>

namespace gridgadget {

// Leading blanks and tabs, an optional sign, then decimal digits up to the first other
// character; 0 without digits. Wraps to 32 bits.
int32_t IntegerValueOf(std::string_view text);
// The C library's text-to-double conversion; 0 when nothing converts. Cells show and sum this.
double NumberValueOf(std::string_view text);
// NumberValueOf rounded to a 32-bit float, as sorts order numbers.
float FloatValueOf(std::string_view text);
// A plain decimal, [-]digits[.digits], of at most six decimals (zeros after them aside) and below
// 10^12 in magnitude, as a whole number of millionths; the empty text as 0. False for every other
// text, whose value only NumberValueOf gives.
// Inline: a column's sum reads every one of its cells through it.
inline bool ExactMillionths(std::string_view text, int64_t& millionths) {
    constexpr long kMaxIntegerDigits = 12;
    constexpr size_t kDecimals = 6;
    constexpr uint64_t kMillion = 1000000;
    constexpr uint64_t kScale[kDecimals + 1] = {1000000, 100000, 10000, 1000, 100, 10, 1};
    auto digit = [](char c) { return static_cast<unsigned>(static_cast<unsigned char>(c) - '0'); };
    const char* p = text.data();
    const char* end = p + text.size();
    millionths = 0;
    if (p == end) return true;
    bool negative = *p == '-';
    p += negative;
    const char* start = p;
    uint64_t integer = 0, fraction = 0;
    for (; p < end && digit(*p) < 10; ++p) integer = integer * 10 + digit(*p);
    if (p == start || p - start > kMaxIntegerDigits) return false;
    size_t decimals = 0;
    if (p < end && *p == '.') {
        for (++p; p < end && digit(*p) < 10; ++p, ++decimals) {
            if (decimals < kDecimals)
                fraction = fraction * 10 + digit(*p);
            else if (*p != '0')
                return false;  // a digit past the millionths
        }
    }
    if (p != end) return false;
    int64_t value = static_cast<int64_t>(
        integer * kMillion + fraction * kScale[decimals < kDecimals ? decimals : kDecimals]);
    millionths = negative ? -value : value;
    return true;
}

}  // namespace gridgadget
