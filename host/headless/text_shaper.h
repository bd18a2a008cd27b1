// Text as positioned glyphs: runs of one direction, script and face, shaped by HarfBuzz and laid
// out left to right in the visual order of the bidirectional algorithm (FriBidi). A piece of a
// shaped text, cut where shaping it alone gives the same glyphs, is taken from the text's glyphs
// instead of being shaped again. HarfBuzz's answer for a run of a script it shapes at length is
// kept by what it depends on (the run's characters, face, script, direction and the neighbours
// it may join), so that a run met again in another text is not shaped again.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/headless/font_faces.h"
#include "host/line_cache.h"

struct hb_buffer_t;

namespace gridgadget {

struct ShapedGlyph {
    uint32_t face = 0;     // FontFaces number
    uint32_t index = 0;    // the glyph in its face
    int32_t x = 0, y = 0;  // the origin from the text's pen on the baseline; 26.6 pixels, y up
    uint32_t cluster = 0;  // the byte in the text where the characters it draws start
    int32_t advance = 0;   // 26.6 pixels
    bool unsafeToBreak = false;  // a cut where its cluster starts may shape both sides anew
};

struct ShapedText {
    std::vector<ShapedGlyph> glyphs;  // left to right as drawn
    int32_t advance = 0;              // 26.6 pixels
    // What decides whether a piece shapes alone as it does here: the bytes where runs start
    // (ascending), the bidirectional level of each character (empty when all are 0), and the
    // byte of the first character of a script of its own (its size when none).
    std::vector<uint32_t> runStarts;
    std::vector<uint8_t> levels;
    uint32_t scriptStart = 0;
    size_t Bytes() const {
        return glyphs.capacity() * sizeof(ShapedGlyph) + runStarts.capacity() * sizeof(uint32_t) +
               levels.capacity();
    }
};

class TextShaper {
  public:
    explicit TextShaper(FontFaces& faces);
    ~TextShaper();
    TextShaper(const TextShaper&) = delete;
    TextShaper& operator=(const TextShaper&) = delete;

    // Shapes UTF-8 text; malformed bytes are replacement characters, as the decoder reads them.
    void Shape(std::string_view text, ShapedText& out);
    // The shape of text.substr(0, cut) (prefix) or text.substr(cut) taken from shaped, the shape
    // of text, when shaping the piece alone gives the same glyphs; false (out unspecified) when
    // it may not. cut lies on a grapheme cluster boundary inside text.
    bool ShapePiece(std::string_view text, const ShapedText& shaped, size_t cut, bool prefix,
                    ShapedText& out);

  private:
    struct Run {
        size_t start = 0, length = 0;  // in characters
        uint8_t level = 0;             // bidirectional embedding level: odd runs right to left
        uint32_t script = 0;           // hb_script_t
        uint32_t face = 0;
    };
    void Decode(std::string_view text);
    void ResolveLevels();
    void ResolveScripts();
    void SplitRuns(std::string_view text);
    // One glyph of a run as HarfBuzz answers it, its cluster counted in characters from the
    // run's first.
    struct RunGlyph {
        uint32_t index = 0;
        int32_t advance = 0, x = 0, y = 0;  // 26.6 pixels: advance and offset
        uint32_t cluster = 0;
        bool unsafeToBreak = false;
    };
    struct RunGlyphs {
        std::vector<RunGlyph> glyphs;
        size_t Bytes() const { return glyphs.capacity() * sizeof(RunGlyph); }
    };
    void ShapeRun(const Run& run, ShapedText& out);
    void RunKey(const Run& run, uint32_t flags);
    void ShapeWithHarfBuzz(const Run& run, uint32_t flags, RunGlyphs& made);
    bool CutKeepsShape(std::string_view text, const ShapedText& shaped, size_t cut, bool prefix);
    bool PieceKeepsLevels(std::string_view text, const ShapedText& shaped, size_t cut, bool prefix);

    FontFaces& faces_;
    hb_buffer_t* buffer_;
    // What a text is split into, kept between texts for their room.
    std::vector<uint32_t> codes_;
    std::vector<uint32_t> offsets_;  // the byte where each character starts, and the size
    std::vector<uint8_t> levels_;
    std::vector<uint32_t> bidiTypes_, brackets_;  // FriBidi's character and bracket types
    std::vector<int8_t> bidiLevels_;              // FriBidi's levels
    std::vector<uint32_t> scripts_;
    uint32_t scriptStart_ = 0;  // the byte of the first character of a script of its own
    LineCache<RunGlyphs> shapedRuns_;
    RunGlyphs runGlyphs_;  // a run not kept, its room kept
    std::string runKey_;   // the key of the run shaped last, its room kept
    std::vector<Run> runs_;
};

}  // namespace gridgadget
