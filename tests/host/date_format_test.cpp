// Date tokens over seconds since 1970-01-01 UTC.
#include <gtest/gtest.h>

#include "host/host.h"

namespace {

TEST(FormatDate, Tokens) {
    struct Case {
        const char* mask;
        int64_t seconds;
        const char* expected;
    };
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

}  // namespace
