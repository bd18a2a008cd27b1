// Colour arithmetic on 0x00BBGGRR values: mixing two colours, and the relative luminance and
// contrast ratio by which text reads on a background (WCAG 2), with a text colour moved until
// it reads.
#pragma once

#include <cstdint>

namespace gridgadget {

// The contrast a text needs on its background to read well (WCAG AA for normal text).
inline constexpr double kReadableContrast = 4.5;

// share of to, in 0 .. 1, mixed into from, each channel rounded.
uint32_t MixColors(uint32_t from, uint32_t to, double share);
// 0 (black) .. 1 (white).
double RelativeLuminance(uint32_t color);
// 1 (the same luminance) .. 21 (black on white), either order.
double ContrastRatio(uint32_t a, uint32_t b);
// text when it reads on back (kReadableContrast); else text mixed toward black or white,
// whichever reads better on back, by the least of a few steps that makes it read. Black or
// white reads on every colour, so the answer always does.
uint32_t ReadableOn(uint32_t text, uint32_t back);

}  // namespace gridgadget
