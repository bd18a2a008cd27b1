// Text for the Qt host: Qt's own text layout (QTextLayout, which shapes, falls back to the fonts
// that have a character and orders right-to-left text) gives positioned glyph runs; each glyph
// is rasterized by Qt once per font, index and quarter-pixel position and blended like every
// other drawing. Latin text the main font draws whole takes the glyph-by-glyph path it always
// took. The layout made last is kept, so that the pieces of a text being cut are measured from
// its one layout.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QRawFont>
#include <QTextLayout>
#include <cstdint>
#include <memory>
#include <string>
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
    // widths[k] of text.substr(0, cuts[k]) (fromStart) or text.substr(cuts[k]), the cuts on
    // cluster boundaries: exact (true) for text drawn glyph by glyph, from the text's one layout
    // otherwise.
    bool MeasurePieces(std::string_view text, const std::vector<size_t>& cuts, bool fromStart,
                       std::vector<int>& widths);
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
    Line& LineOf(std::string_view text);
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
    // The widths of a text's pieces from its layout, by the text and the end it is cut from.
    struct Pieces {
        std::vector<size_t> cuts;
        std::vector<int> widths;
        bool own = false;
        size_t Bytes() const {
            return cuts.capacity() * sizeof(size_t) + widths.capacity() * sizeof(int);
        }
    };
    bool LayOutPieces(std::string_view text, const std::vector<size_t>& cuts, bool fromStart,
                      std::vector<int>& widths);
    LineCache<Pieces> pieces_;
    void ReleaseLongRoom();                // of pieceAdvances_, after a long text
    std::string pieceKey_;                 // its room kept
    std::vector<int> pieceAdvances_;       // MeasurePieces' sums, kept for their room
    std::unique_ptr<QTextLayout> layout_;  // of laidText_, the text laid out last
    std::string laidText_;
};

}  // namespace gridgadget
