// Text for the Qt host: Qt's own text layout (QTextLayout, which shapes, falls back to the fonts
// that have a character and orders right-to-left text) gives positioned glyph runs; each glyph
// is rasterized by Qt once per font, index and quarter-pixel position and blended like every
// other drawing. Latin text the main font draws whole takes the glyph-by-glyph path it always
// took.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QRawFont>
#include <cstdint>
#include <string_view>
#include <vector>

#include "host/glyph_cache.h"
#include "host/line_cache.h"
#include "host/plain_text.h"
#include "host/raster.h"

namespace gridgadget {

class QtText {
  public:
    explicit QtText(const QFont& font);

    // Draws with the top-left of the line box at (x, y); returns the x after the text.
    int Draw(Image32& image, int x, int y, std::string_view text, uint32_t color);
    int Measure(std::string_view text);
    int LineHeight() const { return metrics_.height(); }
    // This text (the font at a device size) places the glyphs of text drawn glyph by glyph
    // where logical (the font at the logical size) puts them, times ratio, so that such text
    // keeps the width logical measures. logical outlives this one.
    void PlaceAs(QtText& logical, double ratio) {
        logical_ = &logical;
        ratio_ = ratio;
    }

  private:
    struct Line {
        std::vector<GlyphCache::Placed> placed;
        int width = 0;  // pixels
        size_t Bytes() const { return placed.capacity() * sizeof(GlyphCache::Placed); }
    };
    void LayOut(std::string_view text, Line& line);
    uint32_t FontNumber(const QRawFont& font);
    void RasterizeCharacter(GlyphBitmap& glyph, char32_t code);
    void RasterizeGlyph(GlyphBitmap& glyph, uint32_t key, uint32_t index);

    QFont font_;
    QFontMetrics metrics_;
    QRawFont raw_;
    std::vector<QRawFont> fonts_;  // the fonts of glyph runs by their number
    PlainTextCheck plain_;
    GlyphCache glyphs_;
    LineCache<Line> lines_;
    QtText* logical_ = nullptr;  // whose pens text drawn glyph by glyph takes, if any
    double ratio_ = 1.0;         // device pixels per logical pixel of those pens
};

}  // namespace gridgadget
