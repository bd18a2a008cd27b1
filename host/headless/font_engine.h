// Text for the headless backend: a FreeType face found through fontconfig, antialiased glyphs
// cached per code point and blended over the image.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/raster.h"
#include "host/utf8.h"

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
    struct Glyph {
        std::vector<uint8_t> coverage;
        int width = 0, rows = 0, left = 0, top = 0, advance = 0;
    };
    const Glyph& GlyphOf(char32_t code);
    void Render(Glyph& glyph, char32_t code);

    void* library_ = nullptr;  // FT_Library
    void* face_ = nullptr;     // FT_Face
    int ascender_ = 0;
    int line_height_ = 0;
    int fallback_advance_ = 0;
    std::array<std::unique_ptr<Glyph>, 128> ascii_{};
    std::unordered_map<char32_t, Glyph> others_;
};
