// Text for the headless backend: FreeType faces found through fontconfig (the grid's font, and
// system fonts for the characters it lacks), text shaped by HarfBuzz in bidirectional order,
// antialiased glyphs cached and blended over the image. Latin text the main face draws whole
// takes a fast path of one cached glyph per character, as it always did. A text being cut is
// shaped once: the widths of its pieces come from that shape, and so do the pieces measured and
// drawn next wherever shaping them alone gives the same glyphs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/glyph_cache.h"
#include "host/headless/font_faces.h"
#include "host/headless/text_shaper.h"
#include "host/line_cache.h"
#include "host/plain_text.h"
#include "host/raster.h"

namespace gridgadget {

class FontEngine {
  public:
    // family: a fontconfig pattern such as "DejaVu Sans"; pixel_size: the em height in pixels.
    FontEngine(const std::string& family, int pixel_size);
    ~FontEngine();
    FontEngine(const FontEngine&) = delete;
    FontEngine& operator=(const FontEngine&) = delete;

    bool Loaded() const { return loaded_; }
    // This engine (the font at a device size) places the glyphs of text drawn glyph by glyph
    // where logical (the font at the logical size) puts them, times ratio, so that such text
    // keeps the width logical measures. logical outlives this engine.
    void PlaceAs(FontEngine& logical, double ratio) {
        logical_ = &logical;
        ratio_ = ratio;
    }
    // Draws with the top-left of the line box at (x, y); returns the x after the text.
    int Draw(Image32& image, int x, int y, std::string_view text, uint32_t color);
    int Measure(std::string_view text);
    // widths[k] of text.substr(0, cuts[k]) (fromStart) or text.substr(cuts[k]), the cuts on
    // cluster boundaries: exact (true) for text drawn unshaped, from the text's one shape (or,
    // for a text too long to shape, its clusters) otherwise.
    bool MeasurePieces(std::string_view text, const std::vector<size_t>& cuts, bool fromStart,
                       std::vector<int>& widths);
    int LineHeight() const { return line_height_; }

    // Whether text is drawn glyph by glyph from the main face, unshaped (host/plain_text.h).
    bool TakesFastPath(std::string_view text) const { return plain_.Takes(text); }
    // The glyphs the text is drawn with when it is shaped, and the faces they come from; valid
    // until the next call.
    const ShapedText& Shaped(std::string_view text);
    const FontFace& Face(uint32_t number) { return faces_->Face(number); }

  private:
    struct Line {
        std::vector<GlyphCache::Placed> placed;
        int width = 0;  // pixels
        // Each glyph's cluster (the byte it starts at) and advance (26.6 pixels), for the widths
        // of the line's pieces.
        std::vector<std::pair<uint32_t, int32_t>> advances;
        size_t Bytes() const {
            return placed.capacity() * sizeof(GlyphCache::Placed) +
                   advances.capacity() * sizeof(advances[0]);
        }
    };
    Line& LineOf(std::string_view text);
    // The shape of a piece of the text cut last, taken from its shape; false when it must be
    // shaped anew.
    bool ShapeFromCut(std::string_view piece, ShapedText& out);
    // Lays out a text longer than kMostShapedBytes glyph by glyph, each character from the face
    // of its cluster; draws it on image when given, and sets ends[b] to the width of what lies
    // before byte b where a cluster ends, when given (text.size() + 1 of them). Returns its width.
    int LongText(std::string_view text, Image32* image, int x, int baseline, uint32_t color,
                 std::vector<int32_t>* ends = nullptr);
    void Place(const ShapedText& shaped, Line& line);
    void Render(GlyphBitmap& glyph, char32_t code);
    void RenderIndex(GlyphBitmap& glyph, uint32_t face, uint32_t index);

    void* library_ = nullptr;  // FT_Library
    bool loaded_ = false;      // the main face is open
    std::unique_ptr<FontFaces> faces_;
    std::unique_ptr<TextShaper> shaper_;
    int ascender_ = 0;
    int line_height_ = 0;
    int fallback_advance_ = 0;
    PlainTextCheck plain_;
    GlyphCache glyphs_;
    LineCache<Line> lines_;
    ShapedText shaped_;              // the last text shaped, its room kept
    FontEngine* logical_ = nullptr;  // whose pens text drawn glyph by glyph takes, if any
    double ratio_ = 1.0;             // device pixels per logical pixel of those pens
    std::string laidText_;           // the text LineOf laid out last, when shaped_ holds its shape
    std::string cutText_;            // the text MeasurePieces was asked for last, and its shape
    ShapedText cutShape_;
    std::vector<int32_t> pieceAdvances_;  // MeasurePieces' sums, kept for their room
};

}  // namespace gridgadget
