// Glyph bitmaps cached per code point (text drawn glyph by glyph, the fast path of Latin text)
// and per font and glyph index (shaped text, placed glyph by glyph), shared by the backends'
// text engines, and text drawn from them. A glyph also keeps its pixels already blended for the
// last few colour pairs it was drawn with, so that text over a plain background costs a copy
// instead of a blend.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/raster.h"
#include "host/utf8.h"

namespace gridgadget {

struct GlyphBitmap {
    std::vector<uint8_t> coverage;  // rows padded with empty coverage to a multiple of four
    int width = 0, rows = 0;        // width is the padded one
    int left = 0;                   // from the pen position to the first column
    int top = 0;                    // from the baseline down to the first row (negative: above)
    int advance = 0;
    // A colour glyph (an emoji): the colour of each pixel, drawn with the coverage as its alpha
    // instead of the text colour. Empty for every other glyph.
    std::vector<uint32_t> colors;
};

class GlyphCache {
  public:
    struct Entry;
    // A glyph of shaped text: its bitmap, and its origin from the pen position where the text
    // starts on the baseline, in pixels (y down).
    struct Placed {
        Entry* glyph = nullptr;
        int x = 0, y = 0;
    };

    // Fills in the bitmap and advance of one code point; called once per code point.
    using Rasterizer = std::function<void(GlyphBitmap&, char32_t)>;
    // Fills in the bitmap of glyph index of font (a number the text engine gives its fonts);
    // called once per font and index.
    using IndexRasterizer = std::function<void(GlyphBitmap&, uint32_t font, uint32_t index)>;
    explicit GlyphCache(Rasterizer rasterize, IndexRasterizer byIndex = {})
        : rasterize_(std::move(rasterize)), byIndex_(std::move(byIndex)) {}

    const GlyphBitmap& Of(char32_t code) { return EntryOf(code).bitmap; }
    Entry& OfIndex(uint32_t font, uint32_t index) {
        uint64_t key = uint64_t{font} << 32 | index;
        Recent& recent = recent_[(index * 0x9E3779B1u + font) % recent_.size()];
        if (recent.entry && recent.key == key) return *recent.entry;
        Entry& entry = LookUpOrRasterize(key);
        recent = {key, &entry};
        return entry;
    }
    // Draws UTF-8 text with the pen at x on the baseline; returns the pen after the text.
    int Draw(Image32& image, int x, int baseline, std::string_view text, uint32_t color);
    // Draws as Draw does with the glyphs of this cache (the font at a device size), each at the
    // pen the glyphs of layout (the same font at the logical size) put it, times ratio: text
    // drawn at a device pixel ratio keeps the places and the width its logical measure gives it.
    // Returns the pen after the text, in device pixels.
    int DrawScaled(Image32& image, int x, int baseline, std::string_view text, uint32_t color,
                   GlyphCache& layout, double ratio);
    int Measure(std::string_view text);
    // before[b]: the advance of text's characters that start before byte b, for b up to its size
    // (the widths of its prefixes that end on a character).
    void AdvancesBefore(std::string_view text, std::vector<int32_t>& before);
    // Measures text as Measure does when plain(code) holds for each of its characters past
    // ASCII; false (width untouched) at the first for which it does not.
    template <class Plain>
    bool MeasureIf(std::string_view text, Plain plain, int& width);
    // Draws placed glyphs with the pen of their text at x on the baseline.
    void DrawPlaced(Image32& image, int x, int baseline, const Placed* glyphs, size_t count,
                    uint32_t color);

    struct Tint {
        uint32_t color = 0, under = 0;
        std::vector<uint32_t> pixels;  // the coverage blended in color over under
    };
    struct Entry {
        GlyphBitmap bitmap;
        std::array<Tint, 4> tints;
        uint8_t tintCount = 0, nextTint = 0;
    };

  private:
    // The background a text is drawn over, sampled once at its first glyph with pixels.
    struct Under {
        uint32_t pixel = 0;
        bool known = false, sampled = false;
    };
    // The character at text[i], advancing i; ASCII without a call.
    static char32_t StepAt(std::string_view text, size_t& i) {
        auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x80) return NextCodePoint(text, i);
        ++i;
        return byte;
    }
    Entry& EntryOf(char32_t code) {
        if (code < ascii_.size() && ascii_[code]) return *ascii_[code];
        return LookUpOrRasterize(code);
    }
    Entry& LookUpOrRasterize(char32_t code);  // a first use, or beyond ASCII
    Entry& LookUpOrRasterize(uint64_t key);   // by font and index
    const uint32_t* TintOf(Entry& entry, uint32_t color, uint32_t under);
    [[gnu::always_inline]] inline void DrawGlyph(Image32& image, Entry& entry, int pen,
                                                 int baseline, uint32_t pixel, Under& under);

    Rasterizer rasterize_;
    IndexRasterizer byIndex_;
    std::array<std::unique_ptr<Entry>, 128> ascii_{};
    std::unordered_map<char32_t, Entry> others_;
    std::unordered_map<uint64_t, Entry> indexed_;  // font << 32 | index
    // The glyphs by index used last, each in the slot its key hashes to: shaping asks for a
    // glyph's advance and placing it for its bitmap, mostly among a few glyphs.
    struct Recent {
        uint64_t key = 0;
        Entry* entry = nullptr;
    };
    std::array<Recent, 1024> recent_{};
};

template <class Plain>
bool GlyphCache::MeasureIf(std::string_view text, Plain plain, int& width) {
    int sum = 0;
    for (size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {  // ASCII is plain
            ++i;
            sum += EntryOf(byte).bitmap.advance;
            continue;
        }
        char32_t code = NextCodePoint(text, i);
        if (!plain(code)) return false;
        sum += EntryOf(code).bitmap.advance;
    }
    width = sum;
    return true;
}

}  // namespace gridgadget
