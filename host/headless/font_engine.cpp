// FreeType rasterizes each glyph once for the shared glyph cache.
#include "host/headless/font_engine.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace gridgadget {

namespace {

// fontconfig keeps one configuration for the whole process, shared by every headless host that
// comes and goes and by Qt's font database. It is given back once, at exit: the patterns of a
// lookup never outlive the lookup, and Qt's go with its application before then.
class FontconfigLifetime {
  public:
    FontconfigLifetime() : ready_(FcInit() != FcFalse) {}
    ~FontconfigLifetime() {
        if (ready_) FcFini();
    }
    FontconfigLifetime(const FontconfigLifetime&) = delete;
    FontconfigLifetime& operator=(const FontconfigLifetime&) = delete;
    bool Ready() const { return ready_; }

  private:
    bool ready_;
};

bool FontconfigReady() {
    static FontconfigLifetime lifetime;
    return lifetime.Ready();
}

std::string MatchFontFile(const std::string& family) {
    std::string path;
    if (!FontconfigReady()) return path;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    if (!pattern) return path;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcChar8* file = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
        path = reinterpret_cast<const char*>(file);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return path;
}

}  // namespace

FontEngine::FontEngine(const std::string& family, int pixel_size)
    : glyphs_([this](GlyphBitmap& glyph, char32_t code) { Render(glyph, code); }) {
    fallback_advance_ = pixel_size / 2;
    line_height_ = pixel_size + pixel_size / 4;
    ascender_ = pixel_size;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return;
    library_ = library;
    std::string file = MatchFontFile(family);
    FT_Face face = nullptr;
    if (file.empty() || FT_New_Face(library, file.c_str(), 0, &face) != 0) return;
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixel_size)) != 0) {
        FT_Done_Face(face);
        return;
    }
    face_ = face;
    ascender_ = static_cast<int>(face->size->metrics.ascender >> 6);
    line_height_ = static_cast<int>(face->size->metrics.height >> 6);
}

FontEngine::~FontEngine() {
    if (face_) FT_Done_Face(static_cast<FT_Face>(face_));
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

void FontEngine::Render(GlyphBitmap& glyph, char32_t code) {
    glyph.advance = fallback_advance_;
    if (!face_) return;
    FT_Face face = static_cast<FT_Face>(face_);
    if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0) return;
    FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    glyph.left = slot->bitmap_left;
    glyph.top = -slot->bitmap_top;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return;
    // Rows are padded with empty coverage to a multiple of four pixels, which the blending
    // takes four at a time.
    int width = static_cast<int>(bitmap.width);
    glyph.width = (width + 3) / 4 * 4;
    glyph.rows = static_cast<int>(bitmap.rows);
    glyph.coverage.assign(static_cast<size_t>(glyph.width) * glyph.rows, 0);
    for (int row = 0; row < glyph.rows; ++row) {
        const unsigned char* from = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
        std::copy(from, from + width, glyph.coverage.begin() + row * glyph.width);
    }
}

int FontEngine::Draw(Image32& image, int x, int y, std::string_view text, uint32_t color) {
    return glyphs_.Draw(image, x, y + ascender_, text, color);
}

int FontEngine::Measure(std::string_view text) {
    return glyphs_.Measure(text);
}

}  // namespace gridgadget
