// Date tokens over seconds since 1970-01-01 UTC.
#include <gtest/gtest.h>

#include "gridgadget/host.h"
#include "host/date_format.h"

using namespace gridgadget;

namespace {

// Tokens with a percent sign are replaced and everything else is copied through. %q, the
// single-letter %y and %m and a lone % at the end are no tokens, so they come out as written.
TEST(FormatDate, Tokens) {
    struct Case {
        const char* mask;
        int64_t seconds;
        const char* expected;
    };
    // 3723 seconds are 1 h 2 min 3 s into the leap day 2000-02-29. Second -1 belongs to the last
    // day of 1969, so days must round down, not toward zero.
    const Case cases[] = {
        {"%dd.%mm.%yyyy", 5, "01.01.1970"},
        {"%yyyy-%mm-%dd %hh:%ii:%ss", 951782400 + 3723, "2000-02-29 01:02:03"},
        {"%yy/%mm", 1700000000, "23/11"},
        {"%dd.%mm.%yyyy", -1, "31.12.1969"},
        {"%hh:%ii:%ss", -1, "23:59:59"},
        {"%yyyy", 4102444800, "2100"},
        {"day %dd of %q", 86400 * 31, "day 01 of %q"},
        {"%y%m%", 0, "%y%m%"},
        {"", 0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(HostFormatDate(c.mask, c.seconds), c.expected) << c.mask;
}

// Adds whole pieces until size is reached, so the result may run past size. An empty piece would
// loop forever.
std::string Repeated(const std::string& piece, size_t size) {
    std::string text;
    while (text.size() < size) text += piece;
    return text;
}

// A mask whose text would be longer than any cell shows gives the start of that text, cut to
// kMaxDateTextBytes in whole characters.
TEST(FormatDate, HugeMasksStopAtTheBound) {
    constexpr size_t kHuge = 1 << 20;
    struct Case {
        std::string mask, piece;  // the text repeats piece
    };
    const Case cases[] = {
        {Repeated("%yyyy-", kHuge), "1970-"},
        {Repeated("%dd.%mm.", kHuge), "01.01."},
        {Repeated("x", kHuge), "x"},
        {Repeated("\xE2\x82\xAC", kHuge), "\xE2\x82\xAC"},
        {Repeated("%yy\xC3\xA4", kHuge), "70\xC3\xA4"},
    };
    for (const Case& c : cases) {
        std::string text = FormatDateByMask(c.mask, 5);
        // The 8 spare bytes keep whole[text.size()] inside the string even when text fills the
        // bound.
        std::string whole = Repeated(c.piece, kMaxDateTextBytes + 8);
        EXPECT_LE(text.size(), kMaxDateTextBytes) << c.piece;
        // A UTF-8 character has at most 4 bytes, so cutting before one loses at most 3.
        EXPECT_GE(text.size(), kMaxDateTextBytes - 3) << c.piece;
        EXPECT_EQ(text, whole.substr(0, text.size())) << c.piece;
        EXPECT_NE(static_cast<unsigned char>(whole[text.size()]) & 0xC0, 0x80)
            << c.piece << ": a character cut in half";
    }
}

}  // namespace
