// Contrast ratios as WCAG gives them for known pairs, and a text moved until it reads: on any
// background the answer reads, a text that read stays as it is, and one that nearly read is
// moved a little, not made black.
#include <gtest/gtest.h>

#include "model/contrast.h"

using namespace gridgadget;

namespace {

TEST(Contrast, RatiosOfKnownPairs) {
    struct Case {
        uint32_t a, b;
        double ratio;
    };
    const Case cases[] = {{0x000000, 0xFFFFFF, 21.0}, {0xFFFFFF, 0x000000, 21.0},
                          {0x777777, 0xFFFFFF, 4.48}, {0x767676, 0xFFFFFF, 4.54},
                          {0x0000FF, 0xFFFFFF, 4.0},  {0x123456, 0x123456, 1.0},
                          {0xFF0000, 0x000000, 2.44}};  // pure blue on black
    for (const Case& c : cases)
        EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01) << std::hex << c.a << " on " << c.b;
}

TEST(Contrast, ReadableOnAlwaysReadsAndKeepsATextThatDoes) {
    for (uint32_t back = 0; back <= 0xFFFFFF; back += 0x00DA75) {
        for (uint32_t text = 0; text <= 0xFFFFFF; text += 0x00D3B1) {
            uint32_t shown = ReadableOn(text, back);
            ASSERT_GE(ContrastRatio(shown, back), kReadableContrast)
                << std::hex << text << " on " << back;
            if (ContrastRatio(text, back) >= kReadableContrast) {
                ASSERT_EQ(shown, text);
            }
        }
    }
    // A grey that almost reads on white is darkened a step, not made black.
    uint32_t shown = ReadableOn(0x808080, 0xFFFFFF);
    EXPECT_NE(shown, 0x000000u);
    EXPECT_LT(RelativeLuminance(shown), RelativeLuminance(0x808080));
}

TEST(Contrast, MixesRoundEachChannel) {
    EXPECT_EQ(MixColors(0x000000, 0xFFFFFF, 0.5), 0x808080u);
    EXPECT_EQ(MixColors(0x102030, 0x102030, 0.3), 0x102030u);
    EXPECT_EQ(MixColors(0x0000FF, 0xFF0000, 1.0), 0xFF0000u);
    EXPECT_EQ(MixColors(0x0000FF, 0xFF0000, 2.0), 0xFF0000u);  // clamped
}

}  // namespace
