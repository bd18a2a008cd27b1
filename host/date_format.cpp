// Civil date arithmetic on the proleptic Gregorian calendar, negative dates included.
#include "host/date_format.h"

#include <cstdio>
#include <cstring>

#include "host/utf8.h"

namespace gridgadget {

namespace {

// Splits a count of seconds into calendar fields, then walks a mask that mixes those fields with
// literal text. ToCivil does the calendar work once, so the mask loop only picks among ready
// values. FloorDiv keeps the split right for moments before 1970.
struct Civil {
    int64_t year;
    int month, day, hour, minute, second;
};

// Rounds toward minus infinity, where plain division truncates toward zero. FloorDiv(-1, 86400) is
// -1, which leaves 86399 seconds, so ToCivil's time of day never goes negative.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

Civil ToCivil(int64_t seconds) {
    int64_t days = FloorDiv(seconds, 86400);
    int64_t rest = seconds - days * 86400;
    // Days since 1970-01-01 to year, month, day (eras of 400 years).
    int64_t z = days + 719468;
    // Years here start on 1 March, so a leap day falls last. For seconds = 0, z is 719468, era 4,
    // doe 135080, yoe 369, doy 306 and mp 10, giving 1 January; January and February add one year,
    // hence 1970.
    int64_t era = FloorDiv(z, 146097);
    int64_t doe = z - era * 146097;
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    int64_t year = yoe + era * 400 + (month <= 2);
    return {year,
            month,
            day,
            static_cast<int>(rest / 3600),
            static_cast<int>(rest / 60 % 60),
            static_cast<int>(rest % 60)};
}

void AppendNumber(std::string& out, int64_t value, int digits) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0*lld", digits, static_cast<long long>(value));
    out += buffer;
}

}  // namespace

std::string FormatDateByMask(const std::string& mask, int64_t seconds) {
    Civil c = ToCivil(seconds);
    struct Token {
        const char* text;
        int64_t value;
        int digits;
    };
    // "%yyyy" must stand before "%yy", which would otherwise match its start and leave "yy"
    // behind.
    const Token tokens[] = {{"%yyyy", c.year, 4}, {"%yy", ((c.year % 100) + 100) % 100, 2},
                            {"%mm", c.month, 2},  {"%dd", c.day, 2},
                            {"%hh", c.hour, 2},   {"%ii", c.minute, 2},
                            {"%ss", c.second, 2}};
    std::string out;
    // One byte past the bound tells whether the last character there is whole.
    for (size_t i = 0; i < mask.size() && out.size() <= kMaxDateTextBytes;) {
        bool matched = false;
        for (const Token& token : tokens) {
            size_t n = std::strlen(token.text);
            if (mask.compare(i, n, token.text) == 0) {
                AppendNumber(out, token.value, token.digits);
                i += n;
                matched = true;
                break;
            }
        }
        if (!matched) out += mask[i++];
    }
    out.resize(WholeCharacterPrefix(out, kMaxDateTextBytes).size());
    return out;
}

}  // namespace gridgadget
