// Number masks: digit places ('0' always, '#' when there is a digit), grouping and decimal
// separators, the rounding place '~' and literal characters, e.g. "###.###.##0,0~ EUR".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Formats value through mask with '.' (pointDecimal) or ',' as the decimal separator; the other
// of the two is the grouping separator.
std::string FormatNumberByMask(std::string_view mask, float value, bool pointDecimal);
// The same with the separators the current grid's decimal character selects.
std::string FormatNumberByMask(std::string_view mask, float value);
// 1 when dropping these digits rounds the digit before them up (half up, climbing), else 0.
int8_t RoundingCarry(std::string_view digits);
// The value as the C library's "%f" prints it after widening to double.
std::string DigitText(float value);
