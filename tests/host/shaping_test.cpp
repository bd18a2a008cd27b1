// Text in every script on the headless host, one row a script: no glyph is the font's .notdef
// where an installed font has the character; the glyphs, their order and their positions are
// what FriBidi and HarfBuzz answer for the same text and fonts, asked here directly; and a cut
// to any width falls where a cluster starts.
#include <fontconfig/fontconfig.h>
#include <fribidi.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/grapheme.h"
#include "host/headless/font_engine.h"
#include "host/headless/headless_backend.h"
#include "host/utf8.h"
#include "render/cell_content.h"
#include "support/script_rows.h"

using namespace gridgadget;

namespace {

constexpr int kPixelSize = 12;  // the headless host's font
const char* const kFamily = "DejaVu Sans";

struct Character {
    uint32_t code;
    uint32_t offset;  // its first byte
};

std::vector<Character> Decode(const std::string& text) {
    std::vector<Character> characters;
    for (size_t i = 0; i < text.size();) {
        uint32_t offset = static_cast<uint32_t>(i);
        characters.push_back({static_cast<uint32_t>(NextCodePoint(text, i)), offset});
    }
    return characters;
}

// Whether any installed font has the character, by fontconfig's list of all fonts.
bool InstalledFontHas(uint32_t code) {
    static std::map<uint32_t, bool> known;
    auto [it, inserted] = known.try_emplace(code, false);
    if (!inserted) return it->second;
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* set = FcCharSetCreate();
    FcCharSetAddChar(set, code);
    FcPatternAddCharSet(pattern, FC_CHARSET, set);
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    it->second = fonts && fonts->nfont > 0;
    if (fonts) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcCharSetDestroy(set);
    FcPatternDestroy(pattern);
    return it->second;
}

// A face as the text engine sets it up, opened here on its own: outlines hinted at the pixel
// size, bitmap faces by their metrics at the size.
class ReferenceFont {
  public:
    ReferenceFont(FT_Library library, const FontFace& face) {
        FT_New_Face(library, face.file.c_str(), face.index, &face_);
        if (FT_IS_SCALABLE(face_)) {
            FT_Set_Pixel_Sizes(face_, 0, kPixelSize);
            font_ = hb_ft_font_create_referenced(face_);
            hb_ft_font_set_load_flags(font_, FT_LOAD_DEFAULT);
        } else {
            FT_Select_Size(face_, 0);
            hb_face_t* shapes = hb_ft_face_create_referenced(face_);
            font_ = hb_font_create(shapes);
            hb_face_destroy(shapes);
            hb_font_set_scale(font_, kPixelSize * 64, kPixelSize * 64);
        }
    }
    ~ReferenceFont() {
        hb_font_destroy(font_);
        FT_Done_Face(face_);
    }
    hb_font_t* font() const { return font_; }

  private:
    FT_Face face_ = nullptr;
    hb_font_t* font_ = nullptr;
};

struct Glyph {
    std::string file;
    uint32_t index;
    int32_t x, y;
    bool operator==(const Glyph&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Glyph& g) {
    return out << g.file.substr(g.file.rfind('/') + 1) << " #" << g.index << " at " << g.x << ","
               << g.y;
}

class Shaping : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(FT_Init_FreeType(&library_), 0);
        ASSERT_TRUE(engine_.Loaded());
    }
    void TearDown() override {
        fonts_.clear();
        FT_Done_FreeType(library_);
    }
    const ReferenceFont& FontOf(uint32_t face) {
        auto& font = fonts_[face];
        if (!font) font = std::make_unique<ReferenceFont>(library_, engine_.Face(face));
        return *font;
    }
    std::vector<Glyph> EngineGlyphs(const std::string& text) {
        std::vector<Glyph> glyphs;
        for (const ShapedGlyph& g : engine_.Shaped(text).glyphs)
            glyphs.push_back({engine_.Face(g.face).file, g.index, g.x, g.y});
        return glyphs;
    }
    // What FriBidi and HarfBuzz make of the text: FriBidi's levels and visual order, runs of one
    // level, script and face (the face the engine chose for each character), each shaped by
    // HarfBuzz with the whole text as context, and the runs placed in FriBidi's order.
    std::vector<Glyph> ReferenceGlyphs(const std::string& text, int32_t& advance);

    FontEngine engine_{kFamily, kPixelSize};
    FT_Library library_ = nullptr;
    std::map<uint32_t, std::unique_ptr<ReferenceFont>> fonts_;
};

std::vector<Glyph> Shaping::ReferenceGlyphs(const std::string& text, int32_t& advance) {
    std::vector<Character> characters = Decode(text);
    int n = static_cast<int>(characters.size());
    std::vector<FriBidiChar> codes;
    for (const Character& c : characters) codes.push_back(c.code);
    std::vector<FriBidiCharType> types(n);
    std::vector<FriBidiBracketType> brackets(n);
    std::vector<FriBidiLevel> levels(n);
    std::vector<FriBidiStrIndex> visualToLogical(n);
    for (int k = 0; k < n; ++k) visualToLogical[k] = k;
    fribidi_get_bidi_types(codes.data(), n, types.data());
    fribidi_get_bracket_types(codes.data(), n, types.data(), brackets.data());
    FriBidiParType direction = FRIBIDI_PAR_ON;
    EXPECT_NE(fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &direction,
                                                  levels.data()),
              0);
    EXPECT_NE(fribidi_reorder_line(0, types.data(), n, 0, direction, levels.data(), nullptr,
                                   visualToLogical.data()),
              0);
    std::vector<int> visualOf(n);
    for (int v = 0; v < n; ++v) visualOf[visualToLogical[v]] = v;

    // The engine's face for each character: that of the glyph whose cluster holds it.
    std::map<uint32_t, uint32_t> faceOfCluster;
    for (const ShapedGlyph& g : engine_.Shaped(text).glyphs) faceOfCluster[g.cluster] = g.face;
    std::vector<uint32_t> faces(n);
    std::vector<hb_script_t> scripts(n, HB_SCRIPT_COMMON);
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    for (int k = 0; k < n; ++k) {
        auto holder = faceOfCluster.upper_bound(characters[k].offset);
        faces[k] = holder == faceOfCluster.begin() ? 0 : std::prev(holder)->second;
        hb_script_t script = hb_unicode_script(unicode, codes[k]);
        bool neutral = script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED ||
                       script == HB_SCRIPT_UNKNOWN;
        scripts[k] = neutral && k > 0 ? scripts[k - 1] : script;
    }
    for (int k = n - 2; k >= 0; --k)  // neutrals at the start take the first script after them
        if (scripts[k] == HB_SCRIPT_COMMON || scripts[k] == HB_SCRIPT_INHERITED ||
            scripts[k] == HB_SCRIPT_UNKNOWN)
            scripts[k] = scripts[k + 1];

    struct Run {
        int start, end;
    };
    std::vector<Run> runs;
    for (int k = 0; k < n; ++k) {
        bool same = k > 0 && levels[k] == levels[k - 1] && faces[k] == faces[k - 1] &&
                    scripts[k] == scripts[k - 1];
        if (same)
            runs.back().end = k + 1;
        else
            runs.push_back({k, k + 1});
    }
    auto leftmost = [&](const Run& r) {
        int v = n;
        for (int k = r.start; k < r.end; ++k) v = std::min(v, visualOf[k]);
        return v;
    };
    std::sort(runs.begin(), runs.end(),
              [&](const Run& a, const Run& b) { return leftmost(a) < leftmost(b); });

    std::vector<Glyph> glyphs;
    advance = 0;
    hb_buffer_t* buffer = hb_buffer_create();
    for (const Run& run : runs) {
        hb_buffer_clear_contents(buffer);
        unsigned flags = HB_BUFFER_FLAG_DEFAULT;
        if (run.start == 0) flags |= HB_BUFFER_FLAG_BOT;
        if (run.end == n) flags |= HB_BUFFER_FLAG_EOT;
        hb_buffer_set_flags(buffer, static_cast<hb_buffer_flags_t>(flags));
        hb_buffer_add_codepoints(buffer, codes.data(), n, run.start, run.end - run.start);
        hb_buffer_set_direction(buffer,
                                levels[run.start] % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer, scripts[run.start]);
        hb_buffer_set_language(buffer, hb_language_get_default());
        hb_shape(FontOf(faces[run.start]).font(), buffer, nullptr, 0);
        unsigned count = 0;
        hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
        hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
        for (unsigned k = 0; k < count; ++k) {
            glyphs.push_back({engine_.Face(faces[run.start]).file, infos[k].codepoint,
                              advance + positions[k].x_offset, positions[k].y_offset});
            advance += positions[k].x_advance;
        }
    }
    hb_buffer_destroy(buffer);
    return glyphs;
}

}  // namespace

TEST_F(Shaping, EveryScriptIsDrawnFromAFontThatHasIt) {
    for (const ScriptRow& row : kScriptRows) {
        SCOPED_TRACE(row.script);
        std::string text = row.text;
        std::vector<Character> characters = Decode(text);
        const ShapedText& shaped = engine_.Shaped(text);
        ASSERT_FALSE(shaped.glyphs.empty());
        for (const ShapedGlyph& g : shaped.glyphs) {
            if (g.index != 0) continue;
            // A .notdef box only for characters no installed font has.
            auto c = std::find_if(characters.begin(), characters.end(),
                                  [&](const Character& ch) { return ch.offset == g.cluster; });
            ASSERT_NE(c, characters.end());
            EXPECT_FALSE(InstalledFontHas(c->code))
                << "U+" << std::hex << c->code << " drawn as .notdef";
        }
    }
}

TEST_F(Shaping, GlyphsAreWhatFriBidiAndHarfBuzzAnswer) {
    for (const ScriptRow& row : kScriptRows) {
        SCOPED_TRACE(row.script);
        int32_t advance = 0;
        std::vector<Glyph> expected = ReferenceGlyphs(row.text, advance);
        EXPECT_EQ(EngineGlyphs(row.text), expected);
        EXPECT_EQ(engine_.Shaped(row.text).advance, advance);
        EXPECT_EQ(engine_.Measure(row.text), (advance + 32) >> 6);
    }
}

// The right-to-left rows read from the right: the first character's glyph is drawn last.
TEST_F(Shaping, RightToLeftTextIsDrawnInVisualOrder) {
    for (const char* text : {"שלום", "مرحبا"}) {
        const ShapedText& shaped = engine_.Shaped(text);
        ASSERT_GE(shaped.glyphs.size(), 2u);
        EXPECT_EQ(shaped.glyphs.back().cluster, 0u) << text;
        EXPECT_GT(shaped.glyphs.front().cluster, 0u) << text;
    }
}

// A cut to any width keeps whole clusters: it ends (or, from the front, starts) where HarfBuzz
// starts a cluster of the whole text, so a letter keeps its marks, a conjunct and an emoji
// sequence stay whole. (These texts have no ligature across letters, such as lam-alef, which a
// cut may part: each part is shaped anew.)
TEST_F(Shaping, CutsFallBetweenClusters) {
    UseHeadlessHost();
    for (const ScriptRow& row : kScriptRows) {
        SCOPED_TRACE(row.script);
        std::string text = row.text;
        std::set<size_t> starts{text.size()};
        for (const ShapedGlyph& g : engine_.Shaped(text).glyphs) starts.insert(g.cluster);
        int whole = HostTextWidth(text);
        for (int width = 0; width <= whole; ++width) {
            FittedText head = FitPrefixView(text, width), tail = FitSuffixView(text, width);
            EXPECT_TRUE(starts.count(head.text.size())) << "prefix of " << width << " pixels";
            EXPECT_TRUE(starts.count(text.size() - tail.text.size()))
                << "suffix of " << width << " pixels";
            EXPECT_LE(head.width, width);
            EXPECT_LE(tail.width, width);
        }
    }
}

// Drawn and measured, a text costs the same pixels whether its shape is cached or made anew
// after many other texts pushed it out.
TEST_F(Shaping, ATextPushedOutOfTheCacheComesBackTheSame) {
    const std::string text = kScriptRows[7].text;
    Image32 first(200, 20, 0xFFFFFFFF), again(200, 20, 0xFFFFFFFF);
    int end = engine_.Draw(first, 2, 2, text, 0x000000);
    for (int k = 0; k < 60000; ++k) engine_.Measure(text + std::to_string(k));
    EXPECT_EQ(engine_.Draw(again, 2, 2, text, 0x000000), end);
    EXPECT_EQ(again.pixels, first.pixels);
}

// Every cut of a text's clusters, from either end: measured and drawn after the text was cut
// (when its pieces may be taken from its shape), a piece is what shaping it alone gives.
TEST_F(Shaping, APieceOfACutTextIsDrawnAsShapedAlone) {
    for (const ScriptRow& row : kScriptRows) {
        SCOPED_TRACE(row.script);
        std::string text = row.text;
        std::vector<size_t> cuts;
        for (size_t at = ClusterEnd(text, 0); at < text.size(); at = ClusterEnd(text, at))
            cuts.push_back(at);
        for (bool prefix : {true, false}) {
            std::vector<int> widths;
            engine_.MeasurePieces(text, cuts, prefix, widths);
            ASSERT_EQ(widths.size(), cuts.size());
            for (size_t k = 0; k < cuts.size(); ++k) {
                std::string piece = prefix ? text.substr(0, cuts[k]) : text.substr(cuts[k]);
                SCOPED_TRACE(piece);
                FontEngine alone{kFamily, kPixelSize};
                Image32 cut(300, 20, 0xFFFFFFFF), fresh(300, 20, 0xFFFFFFFF);
                EXPECT_EQ(engine_.Measure(piece), alone.Measure(piece));
                EXPECT_EQ(engine_.Draw(cut, 2, 2, piece, 0x000000),
                          alone.Draw(fresh, 2, 2, piece, 0x000000));
                EXPECT_TRUE(cut.pixels == fresh.pixels);
                engine_.MeasurePieces(text, cuts, prefix, widths);  // the text cut again
            }
        }
    }
}

// What a cut keeps is measured as it is drawn, alone, and one cluster more would not fit: the
// widths of a text's pieces from its one shape only guide the search.
TEST_F(Shaping, ACutKeepsTheLongestPieceThatFitsAsDrawn) {
    UseHeadlessHost();
    for (const ScriptRow& row : kScriptRows) {
        SCOPED_TRACE(row.script);
        std::string_view text = row.text;
        int whole = HostTextWidth(text);
        for (int width = 0; width <= whole; ++width) {
            SCOPED_TRACE(width);
            FittedText head = FitPrefixView(text, width), tail = FitSuffixView(text, width);
            EXPECT_EQ(head.width, HostTextWidth(head.text));
            EXPECT_EQ(tail.width, HostTextWidth(tail.text));
            if (head.text.size() < text.size()) {
                size_t end = ClusterEnd(text, head.text.size());
                EXPECT_GT(HostTextWidth(text.substr(0, end)), width);
            }
            if (tail.text.size() < text.size()) {
                size_t start = PreviousClusterStart(text, text.size() - tail.text.size());
                EXPECT_GT(HostTextWidth(text.substr(start)), width);
            }
        }
    }
}

// A run shaped once is kept for the next text holding it, but only with the neighbours it may
// join: Arabic letters before a Syriac one (another run, which they join) and before a Latin
// one (which they do not), each shaped after the other, are what HarfBuzz answers for each.
TEST_F(Shaping, AKeptRunIsTakenOnlyBesideTheSameJoiningNeighbours) {
    const std::vector<std::vector<std::string>> sequences = {
        {"\u0628\u0710", "\u0628a", "\u0628\u0710"},
        {"\u0644\u0628\u0710", "\u0644\u0628a", "\u0644\u0628\u064E\u0710"},
    };
    for (const std::vector<std::string>& texts : sequences)
        for (const std::string& text : texts) {
            SCOPED_TRACE(text);
            int32_t advance = 0;
            std::vector<Glyph> expected = ReferenceGlyphs(text, advance);
            EXPECT_EQ(EngineGlyphs(text), expected);
            EXPECT_EQ(engine_.Shaped(text).advance, advance);
        }
}

// A text too long to be shaped whole is cut by the widths of its clusters; the piece kept, short
// enough to be shaped, is measured as it is drawn.
TEST_F(Shaping, ALongTextIsCutToWhatFitsAsDrawn) {
    UseHeadlessHost();
    std::string text;
    while (text.size() <= 3 * kMostShapedBytes) text += "\u0391\u03a5\u03a4\u0391 \u4e2d";
    for (int width : {100, 3000, 5000}) {
        SCOPED_TRACE(width);
        FittedText head = FitPrefixView(text, width), tail = FitSuffixView(text, width);
        EXPECT_EQ(head.width, HostTextWidth(head.text));
        EXPECT_EQ(tail.width, HostTextWidth(tail.text));
        EXPECT_LE(head.width, width);
        EXPECT_LE(tail.width, width);
        size_t end = ClusterEnd(text, head.text.size());
        EXPECT_GT(HostTextWidth(std::string_view(text).substr(0, end)), width);
        size_t start = PreviousClusterStart(text, text.size() - tail.text.size());
        EXPECT_GT(HostTextWidth(std::string_view(text).substr(start)), width);
    }
}
