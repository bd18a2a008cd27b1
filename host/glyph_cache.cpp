// Glyph lookup (ASCII in a flat table, the rest and glyph indexes in maps), text runs, placed
// glyphs and blended-glyph tints.
#include "host/glyph_cache.h"

#include <algorithm>
#include <climits>

#include "host/utf8.h"

namespace gridgadget {

namespace {

// x plus a pen of logical pixels at ratio, in device pixels an image can be drawn at.
int ScaledPen(int x, int64_t pen, double ratio) {
    return static_cast<int>(std::clamp<int64_t>(x + ToDevice(pen, ratio), INT_MIN, INT_MAX));
}

// The pixel that text most likely lies on, taken at (x, y) when that is inside the drawable part
// of the image.
bool PixelAt(const Image32& image, int x, int y, uint32_t& pixel) {
    const ClipRect& c = image.clip;
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return false;
    if (x < c.x0 || y < c.y0 || x >= c.x1 || y >= c.y1) return false;
    pixel = image.Row(y)[x];
    return true;
}

// The background text is drawn over, sampled once per text: just above the first glyph, halfway
// across its advance. Its top-left corner may already be a line (a cell's text can start on the
// grid line left of it), which would make every later block miss the tinted copy.
bool SampleUnder(const Image32& image, int pen, int gx, int gy, const GlyphBitmap& glyph,
                 uint32_t& under) {
    bool found =
        PixelAt(image, pen + glyph.advance / 2, gy - 1, under) || PixelAt(image, gx, gy, under);
    return found && (under >> 24) == 255;
}

}  // namespace

GlyphCache::Entry& GlyphCache::LookUpOrRasterize(char32_t code) {
    if (code < 128) {
        std::unique_ptr<Entry>& cached = ascii_[code];
        if (!cached) {
            cached = std::make_unique<Entry>();
            rasterize_(cached->bitmap, code);
        }
        return *cached;
    }
    auto [it, inserted] = others_.try_emplace(code);
    if (inserted) rasterize_(it->second.bitmap, code);
    return it->second;
}

const uint32_t* GlyphCache::TintOf(Entry& entry, uint32_t color, uint32_t under) {
    for (int k = 0; k < entry.tintCount; ++k)
        if (entry.tints[k].color == color && entry.tints[k].under == under)
            return entry.tints[k].pixels.data();
    Tint& tint = entry.tints[entry.nextTint];
    entry.nextTint = static_cast<uint8_t>((entry.nextTint + 1) % entry.tints.size());
    if (entry.tintCount < entry.tints.size()) ++entry.tintCount;
    tint.color = color;
    tint.under = under;
    tint.pixels.resize(entry.bitmap.coverage.size());
    for (size_t i = 0; i < tint.pixels.size(); ++i)
        tint.pixels[i] = MixPixel(under, color, entry.bitmap.coverage[i]);
    return tint.pixels.data();
}

GlyphCache::Entry& GlyphCache::LookUpOrRasterize(uint64_t key) {
    auto [it, inserted] = indexed_.try_emplace(key);
    if (inserted && byIndex_)
        byIndex_(it->second.bitmap, static_cast<uint32_t>(key >> 32), static_cast<uint32_t>(key));
    return it->second;
}

inline void GlyphCache::DrawGlyph(Image32& image, Entry& entry, int pen, int baseline,
                                  uint32_t pixel, Under& under) {
    const GlyphBitmap& glyph = entry.bitmap;
    int gx = pen + glyph.left, gy = baseline + glyph.top;
    if (glyph.coverage.empty() || gx >= image.width) return;
    if (!glyph.colors.empty()) {
        BlendColors(image, gx, gy, glyph.colors.data(), glyph.coverage.data(), glyph.width,
                    glyph.rows, glyph.width);
        return;
    }
    if (!under.sampled) {
        under.known = SampleUnder(image, pen, gx, gy, glyph, under.pixel);
        under.sampled = true;
    }
    const uint32_t* tinted = under.known ? TintOf(entry, pixel, under.pixel) : nullptr;
    BlendCoverage(image, gx, gy, glyph.coverage.data(), glyph.width, glyph.rows, glyph.width, pixel,
                  tinted, under.pixel);
}

// Everything a glyph costs inlined into the loop, the blending included: this is the path of
// nearly all text.
[[gnu::flatten]] int GlyphCache::Draw(Image32& image, int x, int baseline, std::string_view text,
                                      uint32_t color) {
    uint32_t pixel = OpaquePixel(color);
    Under under;
    for (size_t i = 0; i < text.size();) {
        Entry& entry = EntryOf(StepAt(text, i));
        DrawGlyph(image, entry, x, baseline, pixel, under);
        x += entry.bitmap.advance;
    }
    return x;
}

int GlyphCache::DrawScaled(Image32& image, int x, int baseline, std::string_view text,
                           uint32_t color, GlyphCache& layout, double ratio) {
    uint32_t pixel = OpaquePixel(color);
    Under under;
    int64_t pen = 0;  // logical
    for (size_t i = 0; i < text.size();) {
        char32_t code = StepAt(text, i);
        DrawGlyph(image, EntryOf(code), ScaledPen(x, pen, ratio), baseline, pixel, under);
        pen += layout.EntryOf(code).bitmap.advance;
    }
    return ScaledPen(x, pen, ratio);
}

void GlyphCache::DrawPlaced(Image32& image, int x, int baseline, const Placed* glyphs, size_t count,
                            uint32_t color) {
    uint32_t pixel = OpaquePixel(color);
    Under under;
    for (size_t k = 0; k < count; ++k)
        DrawGlyph(image, *glyphs[k].glyph, x + glyphs[k].x, baseline + glyphs[k].y, pixel, under);
}

void GlyphCache::AdvancesBefore(std::string_view text, std::vector<int32_t>& before) {
    before.assign(text.size() + 1, 0);
    for (size_t i = 0; i < text.size();) {
        size_t at = i;
        before[at + 1] = EntryOf(StepAt(text, i)).bitmap.advance;
    }
    for (size_t b = 1; b <= text.size(); ++b) before[b] += before[b - 1];
}

int GlyphCache::Measure(std::string_view text) {
    int width = 0;
    for (size_t i = 0; i < text.size();) width += EntryOf(StepAt(text, i)).bitmap.advance;
    return width;
}

}  // namespace gridgadget
