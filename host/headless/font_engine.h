// Text for the headless backend: FreeType faces found through fontconfig (the grid's font, and
// system fonts for the characters it lacks), text shaped by HarfBuzz in bidirectional order,
// antialiased glyphs cached and blended over the image. Latin text the main face draws whole
// takes a fast path of one cached glyph per character, as it always did.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "host/glyph_cache.h"
#include "host/headless/font_faces.h"
#include "host/headless/text_shaper.h"
#include "host/raster.h"

namespace gridgadget {

class FontEngine {
  public:
    // family: a fontconfig pattern such as "DejaVu Sans"; pixel_size: the em height in pixels.
    FontEngine(const std::string& family, int pixel_size);
    ~FontEngine();
    FontEngine(const FontEngine&) = delete;
    FontEngine& operator=(const FontEngine&) = delete;

    bool Loaded() const { return faces_ && faces_->Main(); }
    // Draws with the top-left of the line box at (x, y); returns the x after the text.
    int Draw(Image32& image, int x, int y, std::string_view text, uint32_t color);
    int Measure(std::string_view text);
    int LineHeight() const { return line_height_; }

    // Whether text is drawn glyph by glyph from the main face, unshaped: Latin-1 and the
    // replacement character of malformed bytes only, every character in the main face (control
    // characters aside).
    bool TakesFastPath(std::string_view text) const;
    // Text longer than this is laid out glyph by glyph too, each character from the face of
    // its cluster, unshaped and left to right: no cell shows that much of a text (a cut keeps
    // what fits), and shaping a huge text on every measure would cost far more than it shows.
    static constexpr size_t kMostShapedBytes = 8192;
    // The glyphs the text is drawn with when it is shaped, and the faces they come from.
    const ShapedText& Shaped(std::string_view text) { return LineOf(text).shaped; }
    const FontFace& Face(uint32_t number) { return faces_->Face(number); }

  private:
    struct Line {
        ShapedText shaped;
        std::vector<GlyphCache::Placed> placed;
        int width = 0;  // pixels
    };
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    struct TextEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const { return a == b; }
    };
    using Lines = std::unordered_map<std::string, Line, TextHash, TextEqual>;
    Line& LineOf(std::string_view text);
    // Lays out a long text glyph by glyph; draws it on image when given. Returns its width.
    int LongText(std::string_view text, Image32* image, int x, int baseline, uint32_t color);
    void Place(Line& line);
    void Render(GlyphBitmap& glyph, char32_t code);
    void RenderIndex(GlyphBitmap& glyph, uint32_t face, uint32_t index);

    void* library_ = nullptr;  // FT_Library
    std::unique_ptr<FontFaces> faces_;
    std::unique_ptr<TextShaper> shaper_;
    int ascender_ = 0;
    int line_height_ = 0;
    int fallback_advance_ = 0;
    std::array<bool, 256> latin1_{};  // the main face has the character, or it is a control
    bool replacement_ = false;        // the main face has U+FFFD
    GlyphCache glyphs_;
    // Shaped texts by their bytes, in two generations: once the newer holds kLineBytesKept
    // (texts and glyphs), it becomes the older and the older is dropped, so that the texts of
    // the frames drawn lately stay while memory stays bounded.
    static constexpr size_t kLineBytesKept = size_t{2} << 20;
    Lines lines_, older_lines_;
    size_t line_bytes_ = 0;  // of lines_
};

}  // namespace gridgadget
