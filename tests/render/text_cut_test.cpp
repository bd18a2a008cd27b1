// Cutting malformed UTF-8 to a cell's width: every malformed byte is a replacement character, as
// the hosts draw it, and a huge text is cut as quickly as a short one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gridgadget/grid_constants.h"
#include "host/headless/headless_backend.h"
#include "host/utf8.h"
#include "render/cell_content.h"

using namespace gridgadget;

namespace {

class TextCut : public testing::Test {
  protected:
    void SetUp() override {
        UseHeadlessHost();
        HostStartDrawing(HostCreateImage(HOST_ANY, 10, 10));
    }
    void TearDown() override { HostStopDrawing(); }
};

// The characters the hosts' decoder steps through.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> characters;
    for (size_t i = 0; i < text.size();) {
        size_t begin = i;
        NextCodePoint(text, i);
        characters.push_back(text.substr(begin, i - begin));
    }
    return characters;
}

// The cut as a loop: drop a character from the end (or the start) while the text is too wide.
std::string DropWhileTooWide(const std::string& text, int width, bool fromStart) {
    std::vector<std::string> characters = Characters(text);
    auto join = [&] {
        std::string joined;
        for (const std::string& c : characters) joined += c;
        return joined;
    };
    while (!characters.empty() && HostTextWidth(join()) > width)
        characters.erase(fromStart ? characters.begin() : characters.end() - 1);
    return join();
}

TEST_F(TextCut, MalformedBytesAreCutAsTheCharactersTheHostDraws) {
    const std::string texts[] = {
        "\x80\x80\x80\x80\x80\x80",              // stray continuation bytes
        "Gr\xFC\xDF dich, \xA3 12 \xA9 \xB0",    // Latin-1 handed over unconverted
        "ab\xE2\x82",                            // a character cut short at the end
        "\xE2\x82x\xF0\x9F\x98y\xE2\x82\xAC",    // cut short inside, then a whole one
        "\xC0\xAF\xED\xA0\x80\xF4\x90\x80\x80",  // overlong, surrogate, past U+10FFFF
        "\xC3\xA4\x80\xC3\xB6\xBF\xBF\xC3\xBC",  // whole characters with strays between
    };
    for (const std::string& text : texts)
        for (int width = 0; width < 140; width += 3) {
            EXPECT_EQ(FitPrefix(text, width), DropWhileTooWide(text, width, false))
                << testing::PrintToString(text) << " " << width;
            EXPECT_EQ(FitSuffix(text, width), DropWhileTooWide(text, width, true))
                << testing::PrintToString(text) << " " << width;
        }
}

// Texts whose width is spread unevenly over their bytes, so that where the share of bytes that
// fits would put the cut lies many characters away from it: narrow letters beside wide ones,
// and three-byte characters beside one-byte ones.
TEST_F(TextCut, TextsWideAtOneEndAreCutAsTheLoopCutsThem) {
    const std::string narrow(30, 'i'), wide(30, 'W'), dots = "\u2026\u2026\u2026\u2026\u2026\u2026";
    const std::string texts[] = {narrow + wide, wide + narrow, dots + dots + narrow + "  " + wide,
                                 wide + dots + dots + dots + narrow};
    for (const std::string& text : texts)
        for (int width = 0; width <= HostTextWidth(text); ++width) {
            EXPECT_EQ(FitPrefix(text, width), DropWhileTooWide(text, width, false))
                << text << " " << width;
            EXPECT_EQ(FitSuffix(text, width), DropWhileTooWide(text, width, true))
                << text << " " << width;
        }
}

// Huge texts that start with no character start in sight still show what fits, read no further
// than ShownBytes from the end they are cut from, and fill the width but for one character.
TEST_F(TextCut, HugeMalformedTextShowsReplacementCharactersThatFit) {
    const std::string replacement = "\xEF\xBF\xBD";
    int one = HostTextWidth(replacement);
    ASSERT_GT(one, 0);
    const char* fills[] = {"\x80", "\xBF\xA3", "\xE2\x82"};
    for (const char* fill : fills) {
        std::string huge;
        while (huge.size() < (1u << 20)) huge += fill;
        for (int width : {0, 30, 100}) {
            SCOPED_TRACE(testing::PrintToString(std::string(fill)) + " " + std::to_string(width));
            for (FittedText cut : {FitPrefixView(huge, width), FitSuffixView(huge, width)}) {
                EXPECT_LE(cut.width, width);
                EXPECT_GT(cut.width + one, width);
                EXPECT_LE(cut.text.size(), ShownBytes(width));
                EXPECT_EQ(cut.width, HostTextWidth(cut.text));
            }
        }
    }
}

}  // namespace

namespace {

// What a cell leaves unseen, the tooltip's text: the whole display text when the cell cuts it
// or fills it with '#', nothing when it shows all of it or shows no text.
TEST_F(TextCut, HiddenCellTextIsTheWholeTextOfACutCell) {
    int wide = HostTextWidth("a text far too long");
    struct Case {
        const char* name;
        const char* text;
        int width;
        int8_t type;
        std::string hidden;
    };
    const Case cases[] = {
        {"text that fits", "a text far too long", wide, GRID_TYPE_STRING, ""},
        {"text one pixel short", "a text far too long", wide - 1, GRID_TYPE_STRING,
         "a text far too long"},
        {"number shown as '#'", "16777216", 20, GRID_TYPE_NUMBER, "16.777.216,00"},
        {"number that fits", "1", 72, GRID_TYPE_NUMBER, ""},
        {"cut integer", "1234567890", 20, GRID_TYPE_LONG, "1234567890"},
        {"check box", "1", 2, GRID_TYPE_CHECKBOX, ""},
        {"image", "123456", 2, GRID_TYPE_IMAGE, ""},
        {"hidden column", "a text far too long", 0, GRID_TYPE_STRING, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HiddenCellText(c.text, c.width, c.type, "", false), c.hidden) << c.name;
}

// A tooltip cut at its length ends before a letter whose marks would reach past it, not between
// the letter and its marks.
TEST_F(TextCut, ALongToolTipEndsBetweenClusters) {
    const std::string marked = "e\u0301\u0323";  // five bytes, one cluster
    std::string text(kMaxToolTipBytes - 2, 'a');
    text += marked + " and more";
    std::string tip = HiddenCellText(text, 20, GRID_TYPE_STRING, "", false);
    EXPECT_EQ(tip, std::string(kMaxToolTipBytes - 2, 'a') + "\u2026");
}

}  // namespace
