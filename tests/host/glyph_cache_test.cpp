// Text drawn from the glyph cache must give the same pixels as blending every glyph afresh,
// whatever lies under it and however many colour pairs take turns; malformed UTF-8 is drawn as
// replacement characters.
#include "host/glyph_cache.h"

#include <gtest/gtest.h>

#include <string>

#include "host/utf8.h"

using namespace gridgadget;

namespace {

// A made-up glyph: every coverage value from 0 to 255 somewhere, overlapping its neighbour.
void Rasterize(GlyphBitmap& glyph, char32_t code) {
    glyph.width = 8;
    glyph.rows = 6;
    glyph.left = -1;
    glyph.top = -5;
    glyph.advance = 6;
    glyph.coverage.resize(48);
    for (size_t i = 0; i < glyph.coverage.size(); ++i)
        glyph.coverage[i] = static_cast<uint8_t>((i * 37 + code * 11) % 256);
    glyph.coverage[3] = 255;
    glyph.coverage[4] = 0;
}

// What the text must look like: each glyph blended over whatever is there.
void Reference(Image32& image, int x, int baseline, const std::string& text, uint32_t color) {
    for (char c : text) {
        GlyphBitmap glyph;
        Rasterize(glyph, static_cast<unsigned char>(c));
        BlendCoverage(image, x + glyph.left, baseline + glyph.top, glyph.coverage.data(),
                      glyph.width, glyph.rows, glyph.width, color);
        x += glyph.advance;
    }
}

Image32 Background() {
    Image32 image(64, 12, 0xFF203040u);
    FillBox(image, 20, 0, 1, 12, 0x00FF00);  // a line through the middle of the text
    return image;
}

}  // namespace

TEST(GlyphCache, DrawsTheSamePixelsAsBlendingEachGlyph) {
    struct Case {
        int x, baseline;
        uint32_t color;
    };
    const Case cases[] = {
        {4, 8, 0x000000},
        {4, 8, 0xFFFFFF},
        {5, 9, 0x123456},
        {4, 8, 0xABCDEF},
        {6, 7, 0x00FF00},
        {4, 8, 0x000000},   // more colours than a glyph keeps, then the first
                            // again
        {-3, 8, 0x808080},  // starting left of the image
        {40, 2, 0x654321},  // running off the right and the top
        {21, 8, 0x000000},  // the first glyph's corner on the line
    };
    GlyphCache cache(Rasterize);
    for (const Case& c : cases) {
        Image32 expected = Background(), drawn = Background();
        Reference(expected, c.x, c.baseline, "AbAcd", c.color);
        int end = cache.Draw(drawn, c.x, c.baseline, "AbAcd", c.color);
        EXPECT_EQ(end, c.x + 30);
        EXPECT_EQ(drawn.pixels, expected.pixels)
            << "x " << c.x << " colour " << std::hex << c.color;
    }
}

TEST(GlyphCache, KeepsTheClipOfTheImage) {
    GlyphCache cache(Rasterize);
    Image32 expected = Background(), drawn = Background();
    expected.clip = drawn.clip = ClipRect{8, 0, 24, 12};
    for (int x : {10, 4}) {  // the first glyph inside the clip, then starting left of it
        Reference(expected, x, 8, "AAAA", 0x000000);
        cache.Draw(drawn, x, 8, "AAAA", 0x000000);
        EXPECT_EQ(drawn.pixels, expected.pixels);
    }
    EXPECT_EQ(drawn.Row(5)[7], 0xFF203040u);
    EXPECT_EQ(drawn.Row(5)[24], 0xFF203040u);
}

// The characters the glyph cache draws for malformed UTF-8: one replacement character for each
// malformed sequence, whole characters around it as they are.
TEST(GlyphCache, DecodesMalformedBytesAsReplacementCharacters) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string characters;
    };
    const Case cases[] = {
        {"whole", "a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80", U"a\u00E4\u20AC\U0001F600"},
        {"stray continuations",
         "a\x80\xBF"
         "b",
         U"a\uFFFD\uFFFDb"},
        {"Latin-1",
         "Gr\xFC\xDF"
         "e",
         U"Gr\uFFFD\uFFFDe"},
        {"cut short",
         "\xE2\x82"
         "a\xF0\x9F\x98",
         U"\uFFFDa\uFFFD"},
        {"overlong", "\xC0\xAF\xE0\x80\xAF\xF0\x80\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD"},
        {"past U+10FFFF", "\xF4\x90\x80\x80\xF5\x80", U"\uFFFD\uFFFD\uFFFD"},
    };
    for (const Case& c : cases) {
        std::u32string decoded;
        for (size_t i = 0; i < c.bytes.size();) decoded += NextCodePoint(c.bytes, i);
        EXPECT_EQ(decoded, c.characters) << c.name;
    }
}

// Encoding keeps every text valid: a code point that UTF-8 cannot hold becomes U+FFFD.
TEST(GlyphCache, EncodesOnlyScalarValues) {
    const std::string kReplacement = "\xEF\xBF\xBD";
    const struct {
        char32_t code;
        std::string bytes;
    } cases[] = {
        {U'A', "A"},
        {0xD7FF, "\xED\x9F\xBF"},
        {0xD800, kReplacement},
        {0xDFFF, kReplacement},
        {0xE000, "\xEE\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {0x110000, kReplacement},
        {0xFFFFFFFF, kReplacement},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8Of(c.code), c.bytes) << std::hex << static_cast<uint32_t>(c.code);
}
