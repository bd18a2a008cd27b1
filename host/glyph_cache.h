// Glyph bitmaps cached per code point, shared by the backends' text engines, and text drawn from
// them. A glyph also keeps its pixels already blended for the last few colour pairs it was drawn
// with, so that text over a plain background costs a copy instead of a blend.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/raster.h"

namespace gridgadget {

struct GlyphBitmap {
    std::vector<uint8_t> coverage;  // rows padded with empty coverage to a multiple of four
    int width = 0, rows = 0;        // width is the padded one
    int left = 0;                   // from the pen position to the first column
    int top = 0;                    // from the baseline down to the first row (negative: above)
    int advance = 0;
};

class GlyphCache {
  public:
    // Fills in the bitmap and advance of one code point; called once per code point.
    using Rasterizer = std::function<void(GlyphBitmap&, char32_t)>;
    explicit GlyphCache(Rasterizer rasterize) : rasterize_(std::move(rasterize)) {}

    const GlyphBitmap& Of(char32_t code) { return EntryOf(code).bitmap; }
    // Draws UTF-8 text with the pen at x on the baseline; returns the pen after the text.
    int Draw(Image32& image, int x, int baseline, std::string_view text, uint32_t color);
    int Measure(std::string_view text);

  private:
    struct Tint {
        uint32_t color = 0, under = 0;
        std::vector<uint32_t> pixels;  // the coverage blended in color over under
    };
    struct Entry {
        GlyphBitmap bitmap;
        std::array<Tint, 4> tints;
        uint8_t tintCount = 0, nextTint = 0;
    };
    Entry& EntryOf(char32_t code) {
        if (code < ascii_.size() && ascii_[code]) return *ascii_[code];
        return LookUpOrRasterize(code);
    }
    Entry& LookUpOrRasterize(char32_t code);  // a first use, or beyond ASCII
    const uint32_t* TintOf(Entry& entry, uint32_t color, uint32_t under);

    Rasterizer rasterize_;
    std::array<std::unique_ptr<Entry>, 128> ascii_{};
    std::unordered_map<char32_t, Entry> others_;
};

}  // namespace gridgadget
