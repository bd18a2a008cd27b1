// Number masks: digit places ('0' always, '#' when there is a digit), grouping and decimal
// separators, the rounding place '~' and literal characters, e.g. "###.###.##0,0~ EUR".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gridgadget {

// A mask counts up to this many bytes (in whole characters); the rest of a longer one is not
// read, and a huge mask costs no more than one of this length.
inline constexpr size_t kMaxMaskBytes = 4096;
// A number formatted through a mask is at most this long: the mask read, and the integer digits
// of a float (39 and a sign) with grouping separators that no place of the mask took. More than
// any cell shows (a cell is at most an image wide, 16384 pixels, and glyphs are several pixels
// wide).
inline constexpr size_t kMaxMaskedNumberBytes = kMaxMaskBytes + 2 * 40;
std::string_view MaskAsRead(std::string_view mask);

// Formats value through mask with '.' (pointDecimal) or ',' as the decimal separator; the other
// of the two is the grouping separator.
std::string FormatNumberByMask(std::string_view mask, float value, bool pointDecimal);
// 1 when dropping these digits rounds the digit before them up (half up, climbing), else 0.
int8_t RoundingCarry(std::string_view digits);
// The value as the C library's "%f" prints it after widening to double.
std::string DigitText(float value);

}  // namespace gridgadget
