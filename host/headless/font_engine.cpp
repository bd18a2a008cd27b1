// FreeType rasterizes each glyph once for the shared glyph cache: by character for the fast
// path, by face and glyph index for shaped text, colour bitmaps scaled to the size.
//
//   Draw | Measure -> TakesFastPath ? GlyphCache by character
//                    long text ? LongText: glyph by glyph, a face per cluster
//                    : LineOf (cached) -> ShapeFromCut | TextShaper::Shape -> Place -> DrawPlaced
//   MeasurePieces -> unshaped: sums of advances | LineOf -> sums by cluster; the text kept as
//                    the cut whose pieces ShapeFromCut takes from its shape
#include "host/headless/font_engine.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

#include "host/grapheme.h"
#include "host/utf8.h"

namespace gridgadget {

namespace {

// The longest text whose pieces are taken from its shape, and whose sums MeasurePieces keeps
// room for: a cell shows far less, and what is kept between texts stays small.
constexpr size_t kMostCutBytes = 1024;

// 26.6 pixels to whole ones, rounded.
int Pixels(int32_t value) {
    return static_cast<int>((value + 32) >> 6);
}

// The grey coverage of a FreeType bitmap, rows padded with empty coverage to a multiple of four
// pixels, which the blending takes four at a time.
void CopyCoverage(GlyphBitmap& glyph, const FT_Bitmap& bitmap) {
    int width = static_cast<int>(bitmap.width);
    glyph.width = (width + 3) / 4 * 4;
    glyph.rows = static_cast<int>(bitmap.rows);
    glyph.coverage.assign(static_cast<size_t>(glyph.width) * glyph.rows, 0);
    for (int row = 0; row < glyph.rows; ++row) {
        const unsigned char* from = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
        std::copy(from, from + width, glyph.coverage.begin() + row * glyph.width);
    }
}

// A colour bitmap (premultiplied BGRA) scaled by scale, each pixel the average of the source
// pixels it covers, its colour taken back from premultiplied.
void ScaleColors(GlyphBitmap& glyph, const FT_Bitmap& bitmap, double scale) {
    int sw = static_cast<int>(bitmap.width), sh = static_cast<int>(bitmap.rows);
    int w = std::max(1, static_cast<int>(std::ceil(sw * scale)));
    int h = std::max(1, static_cast<int>(std::ceil(sh * scale)));
    glyph.width = (w + 3) / 4 * 4;
    glyph.rows = h;
    glyph.coverage.assign(static_cast<size_t>(glyph.width) * h, 0);
    glyph.colors.assign(glyph.coverage.size(), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int x0 = static_cast<int>(x / scale),
                x1 = std::min(sw, static_cast<int>((x + 1) / scale));
            int y0 = static_cast<int>(y / scale),
                y1 = std::min(sh, static_cast<int>((y + 1) / scale));
            double sum[4] = {0, 0, 0, 0};
            int n = 0;
            for (int sy = y0; sy < std::max(y1, y0 + 1) && sy < sh; ++sy)
                for (int sx = x0; sx < std::max(x1, x0 + 1) && sx < sw; ++sx) {
                    const unsigned char* p =
                        bitmap.buffer + static_cast<ptrdiff_t>(sy) * bitmap.pitch + 4 * sx;
                    for (int c = 0; c < 4; ++c) sum[c] += p[c];
                    ++n;
                }
            if (n == 0) continue;
            double alpha = sum[3] / n;
            size_t at = static_cast<size_t>(y) * glyph.width + x;
            glyph.coverage[at] = static_cast<uint8_t>(std::lround(alpha));
            if (alpha <= 0) continue;
            auto channel = [&](int c) {
                return static_cast<uint32_t>(
                    std::clamp(std::lround(sum[c] / n * 255 / alpha), 0L, 255L));
            };
            glyph.colors[at] = channel(2) | channel(1) << 8 | channel(0) << 16;  // BGRA to RGB
        }
}

}  // namespace

FontEngine::FontEngine(const std::string& family, int pixel_size)
    : glyphs_([this](GlyphBitmap& glyph, char32_t code) { Render(glyph, code); },
              [this](GlyphBitmap& glyph, uint32_t face, uint32_t index) {
                  RenderIndex(glyph, face, index);
              }) {
    fallback_advance_ = pixel_size / 2;
    line_height_ = pixel_size + pixel_size / 4;
    ascender_ = pixel_size;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return;
    library_ = library;
    faces_ = std::make_unique<FontFaces>(
        library, family, pixel_size, [this](uint32_t face, uint32_t glyph) {
            return glyphs_.OfIndex(face, glyph).bitmap.advance * 64;
        });
    shaper_ = std::make_unique<TextShaper>(*faces_);
    loaded_ = faces_->Main() != nullptr;
    if (!loaded_) return;
    FT_Face face = faces_->Main()->face;
    ascender_ = static_cast<int>(face->size->metrics.ascender >> 6);
    line_height_ = static_cast<int>(face->size->metrics.height >> 6);
    plain_.Learn([this](char32_t code) { return faces_->MainHas(code); });
}

FontEngine::~FontEngine() {
    shaper_.reset();
    faces_.reset();
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

void FontEngine::Render(GlyphBitmap& glyph, char32_t code) {
    glyph.advance = fallback_advance_;
    if (!Loaded()) return;
    FT_Face face = faces_->Main()->face;
    if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0) return;
    FT_GlyphSlot slot = face->glyph;
    glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    glyph.left = slot->bitmap_left;
    glyph.top = -slot->bitmap_top;
    if (slot->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) CopyCoverage(glyph, slot->bitmap);
}

void FontEngine::RenderIndex(GlyphBitmap& glyph, uint32_t number, uint32_t index) {
    FontFace& face = faces_->Face(number);
    FT_Int32 flags = face.color ? FT_LOAD_COLOR : FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL;
    if (FT_Load_Glyph(face.face, index, flags) != 0) return;
    FT_GlyphSlot slot = face.face->glyph;
    glyph.advance = static_cast<int>(std::lround(slot->advance.x * face.bitmapScale / 64));
    if (slot->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
        glyph.left = slot->bitmap_left;
        glyph.top = -slot->bitmap_top;
        CopyCoverage(glyph, slot->bitmap);
    } else if (slot->bitmap.pixel_mode == FT_PIXEL_MODE_BGRA) {
        glyph.left = static_cast<int>(std::lround(slot->bitmap_left * face.bitmapScale));
        glyph.top = -static_cast<int>(std::lround(slot->bitmap_top * face.bitmapScale));
        ScaleColors(glyph, slot->bitmap, face.bitmapScale);
    }
}

// Glyph positions round to whole pixels, as the glyphs are drawn at whole pixels.
void FontEngine::Place(const ShapedText& shaped, Line& line) {
    line.placed.clear();
    line.placed.reserve(shaped.glyphs.size());
    for (const ShapedGlyph& g : shaped.glyphs)
        line.placed.push_back({&glyphs_.OfIndex(g.face, g.index), Pixels(g.x), -Pixels(g.y)});
    line.width = Pixels(shaped.advance);
}

const ShapedText& FontEngine::Shaped(std::string_view text) {
    laidText_.clear();
    shaper_->Shape(text, shaped_);
    return shaped_;
}

bool FontEngine::ShapeFromCut(std::string_view piece, ShapedText& out) {
    std::string_view whole = cutText_;
    if (piece.empty() || piece.size() >= whole.size()) return false;
    size_t cut = 0;
    bool prefix = whole.substr(0, piece.size()) == piece;
    if (prefix)
        cut = piece.size();
    else if (whole.substr(whole.size() - piece.size()) == piece)
        cut = whole.size() - piece.size();
    else
        return false;
    return IsClusterBoundary(whole, cut) && shaper_->ShapePiece(whole, cutShape_, cut, prefix, out);
}

FontEngine::Line& FontEngine::LineOf(std::string_view text) {
    return lines_.Get(text, [this](std::string_view laid, Line& line) {
        if (!ShapeFromCut(laid, shaped_)) shaper_->Shape(laid, shaped_);
        laidText_.assign(laid);
        Place(shaped_, line);
        line.advances.clear();
        line.advances.reserve(shaped_.glyphs.size());
        for (const ShapedGlyph& g : shaped_.glyphs)
            line.advances.emplace_back(g.cluster, g.advance);
    });
}

bool FontEngine::MeasurePieces(std::string_view text, const std::vector<size_t>& cuts,
                               bool fromStart, std::vector<int>& widths) {
    widths.clear();
    if (!Loaded()) {
        for (size_t cut : cuts)
            widths.push_back(Measure(fromStart ? text.substr(0, cut) : text.substr(cut)));
        return true;
    }
    // before[b]: the advance of what starts before byte b, 26.6 pixels for shaped text.
    std::vector<int32_t>& before = pieceAdvances_;
    int32_t total = 0;
    bool shaped = !TakesFastPath(text);
    if (!shaped) {
        glyphs_.AdvancesBefore(text, before);
        total = before[text.size()];
    } else if (text.size() > kMostShapedBytes) {
        // Its pieces may be short enough to be shaped: they are measured again.
        before.assign(text.size() + 1, 0);
        int whole = LongText(text, nullptr, 0, 0, 0, &before);
        for (size_t cut : cuts) widths.push_back(fromStart ? before[cut] : whole - before[cut]);
        std::vector<int32_t>().swap(before);
        return false;
    } else {
        before.assign(text.size() + 1, 0);
        const Line& line = LineOf(text);
        for (auto [cluster, advance] : line.advances) {
            before[cluster + 1] += advance;
            total += advance;
        }
        // Its pieces are taken from its shape when it was just shaped (a text not cut before);
        // the pieces of a text cut before are mostly kept lines.
        if (laidText_ == text && text.size() <= kMostCutBytes) {
            cutText_.assign(text);
            cutShape_ = shaped_;
        } else {
            cutText_.clear();
        }
        for (size_t b = 1; b <= text.size(); ++b) before[b] += before[b - 1];
    }
    for (size_t cut : cuts) {
        int32_t advance = fromStart ? before[cut] : total - before[cut];
        widths.push_back(shaped ? Pixels(advance) : advance);
    }
    if (before.capacity() > kMostCutBytes) std::vector<int32_t>().swap(before);
    return !shaped;
}

int FontEngine::LongText(std::string_view text, Image32* image, int x, int baseline, uint32_t color,
                         std::vector<int32_t>* ends) {
    int pen = x;
    std::vector<uint32_t> codes;
    for (size_t begin = 0; begin < text.size();) {
        size_t end = ClusterEnd(text, begin);
        codes.clear();
        for (size_t i = begin; i < end;) codes.push_back(NextCodePoint(text, i));
        uint32_t face = faces_->FaceForCluster(codes.data(), codes.size());
        for (uint32_t code : codes) {
            GlyphCache::Entry& glyph =
                glyphs_.OfIndex(face, FT_Get_Char_Index(faces_->Face(face).face, code));
            if (image) {
                GlyphCache::Placed placed{&glyph, pen - x, 0};
                glyphs_.DrawPlaced(*image, x, baseline, &placed, 1, color);
            }
            pen += glyph.bitmap.advance;
        }
        if (ends) (*ends)[end] = pen - x;
        begin = end;
    }
    return pen - x;
}

int FontEngine::Draw(Image32& image, int x, int y, std::string_view text, uint32_t color) {
    if (!Loaded() || TakesFastPath(text)) {
        if (logical_ && logical_->Loaded())
            return glyphs_.DrawScaled(image, x, y + ascender_, text, color, logical_->glyphs_,
                                      ratio_);
        return glyphs_.Draw(image, x, y + ascender_, text, color);
    }
    if (text.size() > kMostShapedBytes) return x + LongText(text, &image, x, y + ascender_, color);
    const Line& line = LineOf(text);
    glyphs_.DrawPlaced(image, x, y + ascender_, line.placed.data(), line.placed.size(), color);
    return x + line.width;
}

int FontEngine::Measure(std::string_view text) {
    if (!Loaded()) return glyphs_.Measure(text);
    int width = 0;
    if (glyphs_.MeasureIf(
            text, [this](char32_t code) { return plain_.Has(code); }, width))
        return width;
    if (text.size() > kMostShapedBytes) return LongText(text, nullptr, 0, 0, 0);
    return LineOf(text).width;
}

}  // namespace gridgadget
