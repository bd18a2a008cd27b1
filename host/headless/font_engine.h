// Text for the headless backend: a FreeType face found through fontconfig, antialiased glyphs
// cached per code point and blended over the image.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/glyph_cache.h"
#include "host/raster.h"

namespace gridgadget {

class FontEngine {
  public:
    // family: a fontconfig pattern such as "DejaVu Sans"; pixel_size: the em height in pixels.
    FontEngine(const std::string& family, int pixel_size);
    ~FontEngine();
    FontEngine(const FontEngine&) = delete;
    FontEngine& operator=(const FontEngine&) = delete;

    bool Loaded() const { return face_ != nullptr; }
    // Draws with the top-left of the line box at (x, y); returns the x after the text.
    int Draw(Image32& image, int x, int y, std::string_view text, uint32_t color);
    int Measure(std::string_view text);
    int LineHeight() const { return line_height_; }

  private:
    void Render(GlyphBitmap& glyph, char32_t code);

    void* library_ = nullptr;  // FT_Library
    void* face_ = nullptr;     // FT_Face
    int ascender_ = 0;
    int line_height_ = 0;
    int fallback_advance_ = 0;
    GlyphCache glyphs_;
};

}  // namespace gridgadget
