// Whether text drawn at a device pixel ratio ends where its logical width says: the texts the
// hosts draw glyph by glyph (Latin of narrow, wide and digit glyphs, long enough for a pixel a
// glyph to add up), and the check of one drawn on white.
#pragma once

#include <algorithm>
#include <string>

#include "gridgadget/host.h"
#include "host/raster.h"

namespace gridgadget {

inline constexpr const char* kGlyphByGlyphTexts[] = {
    "iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii",
    "1234567890.1234567890.1234567890",
    "WWWWWWWWWWWWWWWWWWWWWWWWW",
    "Hamburgefonstiv 0123456789 Hamburgefonstiv 0123456789 Hamburgefonstiv",
};

// The ink of a text may end short of its advance by the side bearing of its last glyph, at
// most this many logical pixels.
inline constexpr int kMostBearing = 3;

// "" when the ink of a text drawn at logical x on white in image (ratio device pixels a logical
// pixel) ends inside the last few logical pixels of its measured width, or on the device pixel
// right after it, where the antialiased edge of a last glyph as wide as its advance may fall;
// else where it ends.
inline std::string TextEndFault(const Image32& image, double ratio, int x, int width) {
    int right = -1;
    for (int y = 0; y < image.height; ++y)
        for (int px = 0; px < image.width; ++px)
            if ((image.Row(y)[px] & 0xFFFFFFu) != 0xFFFFFFu) right = std::max(right, px);
    int end = static_cast<int>(ToDevice(x + width, ratio));
    int earliest = static_cast<int>(ToDevice(x + width - kMostBearing, ratio));
    if (right <= end && right >= earliest) return "";
    return "ink ends at device pixel " + std::to_string(right) + ", the width at " +
           std::to_string(end);
}

// Draws each text at (4, 4) on a white image of the current host and checks where it ends.
template <class Picture>
std::string GlyphByGlyphTextEndFault(double ratio, Picture picture) {
    constexpr int kLeft = 4, kWidth = 1200, kHeight = 30;
    for (const char* text : kGlyphByGlyphTexts) {
        int32_t image = HostCreateImage(HOST_ANY, kWidth, kHeight);
        if (!HostStartDrawing(image)) return "no image to draw on";
        HostBox(0, 0, kWidth, kHeight, 0xFFFFFF);
        HostDrawingMode(HOST_MODE_TRANSPARENT);
        HostDrawText(kLeft, kLeft, text, 0x000000);
        HostStopDrawing();
        std::string fault = TextEndFault(picture(image), ratio, kLeft, HostTextWidth(text));
        HostFreeImage(image);
        if (!fault.empty()) return std::string(text).substr(0, 12) + "...: " + fault;
    }
    return "";
}

}  // namespace gridgadget
