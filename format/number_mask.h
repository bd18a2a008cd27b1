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
// A digit text is at most this long: the largest double times 1000, 312 integer digits, a sign,
// the point and six decimals.
inline constexpr size_t kMaxDigitTextBytes = 330;
// A number formatted through a mask is at most this long: the mask read, and the integer digits
// of a digit text (312 and a sign) with grouping separators that no place of the mask took. Far
// more than any cell shows (a cell is at most an image wide, 16384 pixels, and glyphs are several
// pixels wide).
inline constexpr size_t kMaxMaskedNumberBytes = kMaxMaskBytes + 2 * 313;
std::string_view MaskAsRead(std::string_view mask);

// Formats value through mask with '.' (pointDecimal) or ',' as the decimal separator; the other
// of the two is the grouping separator.
std::string FormatNumberByMask(std::string_view mask, double value, bool pointDecimal);
// The same for a digit text as DigitText writes it.
std::string FormatDigitTextByMask(std::string_view mask, std::string_view digits,
                                  bool pointDecimal);
// 1 when dropping these digits rounds the digit before them up (half up, climbing), else 0.
int8_t RoundingCarry(std::string_view digits);
// The digits a mask reads: value times 10^shift (shift 0 to 3), an optional '-', the integer
// digits, '.' and six decimals. A value shows the decimal it was written as (the shortest text
// that reads back as the double: any text of up to 15 significant digits) when that decimal has
// at most six decimals after the shift; other values show as the C library's "%f" prints them,
// rounded from their exact binary value, and so do infinities and NaNs.
std::string DigitText(double value, int shift = 0);
// DigitText written at out, which has room for kMaxDigitTextBytes; returns the end of it.
char* WriteDigitText(char* out, double value, int shift = 0);

}  // namespace gridgadget
