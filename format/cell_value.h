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
bool ExactMillionths(std::string_view text, int64_t& millionths);

}  // namespace gridgadget
