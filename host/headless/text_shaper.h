// Text as positioned glyphs: runs of one direction, script and face, shaped by HarfBuzz and laid
// out left to right in the visual order of the bidirectional algorithm (FriBidi).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "host/headless/font_faces.h"

struct hb_buffer_t;

namespace gridgadget {

struct ShapedGlyph {
    uint32_t face = 0;     // FontFaces number
    uint32_t index = 0;    // the glyph in its face
    int32_t x = 0, y = 0;  // the origin from the text's pen on the baseline; 26.6 pixels, y up
    uint32_t cluster = 0;  // the byte in the text where the characters it draws start
};

struct ShapedText {
    std::vector<ShapedGlyph> glyphs;  // left to right as drawn
    int32_t advance = 0;              // 26.6 pixels
};

class TextShaper {
  public:
    explicit TextShaper(FontFaces& faces);
    ~TextShaper();
    TextShaper(const TextShaper&) = delete;
    TextShaper& operator=(const TextShaper&) = delete;

    // Shapes UTF-8 text; malformed bytes are replacement characters, as the decoder reads them.
    void Shape(std::string_view text, ShapedText& out);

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
    void ShapeRun(const Run& run, ShapedText& out);

    FontFaces& faces_;
    hb_buffer_t* buffer_;
    // What a text is split into, kept between texts for their room.
    std::vector<uint32_t> codes_;
    std::vector<uint32_t> offsets_;  // the byte where each character starts, and the size
    std::vector<uint8_t> levels_;
    std::vector<uint32_t> bidiTypes_, brackets_;  // FriBidi's character and bracket types
    std::vector<int8_t> bidiLevels_;              // FriBidi's levels
    std::vector<uint32_t> scripts_;
    std::vector<Run> runs_;
};

}  // namespace gridgadget
