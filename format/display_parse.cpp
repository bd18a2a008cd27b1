// ReadDisplayText -> (check box) X or "" | (date) ReadDate -> HostFormatDate to confirm |
//                    (masked number) strip the mask's literals -> ReadTypedNumber -> percent / 100
// ReadEditedNumber -> strip the mask's literals -> ReadTypedNumber -> (percent) / 100
// NumberForEditing -> (percent) TimesHundred -> the shown decimal character
#include "format/display_parse.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "format/cell_value.h"
#include "format/display_text.h"
#include "format/number_mask.h"
#include "gridgadget/grid_constants.h"
#include "gridgadget/host.h"

namespace gridgadget {

namespace {

constexpr char kPoint = '.';
constexpr char kComma = ',';
constexpr size_t kGroupDigits = 3;
constexpr std::string_view kCheckMark = "X";
constexpr std::string_view kChecked = "1";
constexpr std::string_view kUnchecked = "0";
constexpr int kPercentShift = 2;  // a shown percent is the stored value times 100

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsDigits(std::string_view text) {
    for (char c : text)
        if (!IsDigit(c)) return false;
    return true;
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// Appends digits split by a separator into a first group of one to three digits, not led by
// a zero, and further groups of exactly three; false when they are not so split.
bool AppendGroupedDigits(std::string& out, std::string_view text, char separator) {
    size_t at = text.find(separator);
    std::string_view first = text.substr(0, at);
    if (first.empty() || first.size() > kGroupDigits || first[0] == '0' || !IsDigits(first))
        return false;
    out += first;
    while (at != std::string_view::npos) {
        std::string_view group = text.substr(at + 1, kGroupDigits);
        size_t next = at + 1 + kGroupDigits;
        if (group.size() != kGroupDigits || !IsDigits(group)) return false;
        if (next < text.size() && text[next] != separator) return false;
        out += group;
        at = next < text.size() ? next : std::string_view::npos;
    }
    return true;
}

// Appends the integer digits: plain, or grouped by the grouping character.
bool AppendIntegerDigits(std::string& out, std::string_view text, char grouping) {
    if (text.find(grouping) != std::string_view::npos)
        return AppendGroupedDigits(out, text, grouping);
    if (!IsDigits(text)) return false;
    out += text;
    return true;
}

// The stored number from its sign, integer digits (grouped or not) and fraction digits.
std::optional<std::string> StoredNumber(bool negative, std::string_view integer, char grouping,
                                        std::string_view fraction) {
    if (!IsDigits(fraction)) return std::nullopt;
    std::string out;
    out.reserve(integer.size() + fraction.size() + 3);
    if (negative) out += '-';
    if (!AppendIntegerDigits(out, integer, grouping)) return std::nullopt;
    if (out.size() == (negative ? 1u : 0u)) {
        if (fraction.empty()) return std::nullopt;
        out += '0';
    }
    if (!fraction.empty()) out.append(1, kPoint).append(fraction);
    return out;
}

// Moves the point of a stored number two places to the left, exactly, digit by digit.
std::string DividedBy100(std::string_view stored) {
    bool negative = !stored.empty() && stored[0] == '-';
    if (negative) stored.remove_prefix(1);
    size_t point = stored.find(kPoint);
    std::string integer(stored.substr(0, point));
    std::string_view fraction = point == std::string_view::npos ? "" : stored.substr(point + 1);
    if (integer.size() <= kPercentShift) integer.insert(0, kPercentShift + 1 - integer.size(), '0');
    size_t split = integer.size() - kPercentShift;
    std::string out = negative ? "-" : "";
    out += integer.substr(0, split);
    out.append(1, kPoint).append(integer.substr(split)).append(fraction);
    return out;
}

// Moves the point of a plain stored number two places to the right, exactly, digit by digit;
// nullopt for any other text.
std::optional<std::string> TimesHundred(std::string_view stored) {
    std::string_view number = TrimBlanks(stored);
    std::string out;
    if (!number.empty() && (number[0] == '-' || number[0] == '+')) {
        if (number[0] == '-') out += '-';
        number.remove_prefix(1);
    }
    size_t point = number.find(kPoint);
    std::string_view integer = number.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? "" : number.substr(point + 1);
    if (!IsDigits(integer) || !IsDigits(fraction) || integer.size() + fraction.size() == 0)
        return std::nullopt;
    size_t moved = std::min<size_t>(fraction.size(), kPercentShift);
    std::string digits(integer);
    digits.append(fraction.substr(0, moved)).append(kPercentShift - moved, '0');
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    out += digits;
    if (fraction.size() > moved) out.append(1, kPoint).append(fraction.substr(moved));
    return out;
}

// A number mask's literal text before its first digit place and after its last place.
struct MaskLiterals {
    std::string_view prefix, suffix;
};

// The mask's text before its first digit place and after its last. A separator right before the
// first place belongs to the number (".00" shows 0.5 as ".50"), so it is no part of the text.
MaskLiterals LiteralsOf(std::string_view mask) {
    constexpr const char* kPlaces = "0#~";
    constexpr const char* kSeparators = ".,";
    size_t first = mask.find_first_of(kPlaces);
    if (first == std::string_view::npos) return {};
    size_t last = mask.find_last_of(kPlaces);
    std::string_view prefix = mask.substr(0, first);
    while (!prefix.empty() && std::strchr(kSeparators, prefix.back())) prefix.remove_suffix(1);
    return {TrimBlanks(prefix), TrimBlanks(mask.substr(last + 1))};
}

bool StripPrefix(std::string_view& text, std::string_view prefix) {
    if (prefix.empty() || text.substr(0, prefix.size()) != prefix) return false;
    text.remove_prefix(prefix.size());
    return true;
}

bool StripSuffix(std::string_view& text, std::string_view suffix) {
    if (suffix.empty() || text.size() < suffix.size() ||
        text.substr(text.size() - suffix.size()) != suffix)
        return false;
    text.remove_suffix(suffix.size());
    return true;
}

// Whether a stored number is above its value's digit text in magnitude; false for a number with
// more than six decimals, whose digit text shows no more than six anyway.
bool AboveItsDigitText(std::string_view stored) {
    constexpr size_t kShownDecimals = 6;
    if (!stored.empty() && stored[0] == '-') stored.remove_prefix(1);
    std::string shown = DigitText(NumberValueOf(stored));
    if (!shown.empty() && shown[0] == '-') shown.erase(0, 1);
    size_t point = stored.find(kPoint);
    std::string padded(stored);
    if (point == std::string_view::npos) padded += kPoint, point = stored.size();
    size_t decimals = padded.size() - point - 1;
    if (decimals > kShownDecimals) return false;
    padded.append(kShownDecimals - decimals, '0');
    return padded.size() != shown.size() ? padded.size() > shown.size() : padded > shown;
}

// A user mask without '~' cuts the digit text off instead of rounding it, so a number whose
// digit text lies just below it (a number of more digits than a double holds) would show one
// less in its last place. It is stored as the next double away from zero instead, in the
// shortest text that reads back as that double.
std::string ShownByCutting(std::string stored) {
    if (!AboveItsDigitText(stored)) return stored;
    double value = NumberValueOf(stored);
    double away = std::nextafter(value, value < 0 || stored[0] == '-'
                                            ? -std::numeric_limits<double>::infinity()
                                            : std::numeric_limits<double>::infinity());
    char buffer[kMaxDigitTextBytes];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, away);
    if (error != std::errc()) return stored;
    return std::string(buffer, end);
}

// Date fields as the date tokens write them; what a mask leaves out stays at 1970-01-01 00:00:00.
struct DateFields {
    int64_t year = 1970, shortYear = -1;
    int64_t month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

struct DateToken {
    std::string_view name;
    size_t digits;
    int64_t DateFields::*field;
};

// In the order the date formatting tries them, so that "%yyyy" wins over "%yy".
constexpr DateToken kDateTokens[] = {
    {"%yyyy", 4, &DateFields::year}, {"%yy", 2, &DateFields::shortYear},
    {"%mm", 2, &DateFields::month},  {"%dd", 2, &DateFields::day},
    {"%hh", 2, &DateFields::hour},   {"%ii", 2, &DateFields::minute},
    {"%ss", 2, &DateFields::second}};

bool ReadDigits(std::string_view text, size_t& at, size_t count, int64_t& value) {
    if (text.size() - at < count || !IsDigits(text.substr(at, count))) return false;
    value = 0;
    for (size_t k = 0; k < count; ++k) value = value * 10 + (text[at + k] - '0');
    at += count;
    return true;
}

// Walks the mask as the date formatting does; every character that is no token must match.
std::optional<DateFields> ReadDateFields(std::string_view text, std::string_view mask) {
    constexpr int64_t kCentury = 1900, kPivot = 70;  // "%yy" 70..99 is 19xx, 00..69 20xx
    DateFields f;
    bool fullYear = false;
    size_t at = 0;
    for (size_t i = 0; i < mask.size();) {
        const DateToken* token = nullptr;
        for (const DateToken& t : kDateTokens)
            if (!token && mask.substr(i, t.name.size()) == t.name) token = &t;
        if (!token) {
            if (at >= text.size() || text[at] != mask[i]) return std::nullopt;
            ++at, ++i;
            continue;
        }
        if (!ReadDigits(text, at, token->digits, f.*(token->field))) return std::nullopt;
        fullYear |= token->field == &DateFields::year;
        i += token->name.size();
    }
    if (at != text.size()) return std::nullopt;
    if (!fullYear && f.shortYear >= 0)
        f.year = kCentury + f.shortYear + (f.shortYear < kPivot ? 100 : 0);
    return f;
}

// Days since 1970-01-01 of a proleptic Gregorian date (eras of 400 years).
int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day) {
    year -= month <= 2;
    int64_t era = (year >= 0 ? year : year - 399) / 400;
    int64_t yoe = year - era * 400;
    int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// A date is read only when formatting it again gives the same text, so that a field is never
// taken for a date the column would show differently (a 31st of February, an hour of 25).
std::optional<std::string> ReadDate(std::string_view text, const std::string& mask) {
    std::optional<DateFields> f = ReadDateFields(text, mask);
    if (!f || f->month < 1 || f->month > 12 || f->day < 1 || f->day > 31) return std::nullopt;
    int64_t seconds = DaysFromCivil(f->year, f->month, f->day) * 86400 + f->hour * 3600 +
                      f->minute * 60 + f->second;
    // Cells hold dates as 32-bit integers.
    if (seconds < std::numeric_limits<int32_t>::min() ||
        seconds > std::numeric_limits<int32_t>::max() || HostFormatDate(mask, seconds) != text)
        return std::nullopt;
    return std::to_string(seconds);
}

}  // namespace

char ShownDecimal(int8_t decimalSetting) {
    return decimalSetting == kPoint - 127 ? kPoint : kComma;
}

bool IsMaskedNumberType(int8_t type) {
    switch (type) {
        case GRID_TYPE_FLOAT:
        case GRID_TYPE_NUMBER:
        case GRID_TYPE_EUR:
        case GRID_TYPE_USD:
        case GRID_TYPE_PERCENT:
        case GRID_TYPE_USER:
            return true;
        default:
            return false;
    }
}

std::optional<std::string> ReadTypedNumber(std::string_view text, char decimal) {
    char grouping = decimal == kPoint ? kComma : kPoint;
    text = TrimBlanks(text);
    if (text.empty()) return std::string();
    bool negative = text[0] == '-';
    if (negative || text[0] == '+') text.remove_prefix(1);
    size_t point = text.find(decimal);
    if (point != std::string_view::npos)  // a second decimal character fails as a fraction
        return StoredNumber(negative, text.substr(0, point), grouping, text.substr(point + 1));
    if (std::optional<std::string> number = StoredNumber(negative, text, grouping, ""))
        return number;
    // Not grouped: a single '.' is the point whatever the decimal character.
    size_t dot = text.find(kPoint);
    if (grouping != kPoint || dot == std::string_view::npos ||
        text.find(kPoint, dot + 1) != std::string_view::npos)
        return std::nullopt;
    // No grouping is left to find: the integer part holds no '.'.
    return StoredNumber(negative, text.substr(0, dot), kComma, text.substr(dot + 1));
}

std::string NumberForEditing(std::string_view stored, char decimal) {
    std::string shown(stored);
    if (decimal == kPoint) return shown;
    std::string_view number = TrimBlanks(stored);
    if (!number.empty() && (number[0] == '-' || number[0] == '+')) number.remove_prefix(1);
    size_t point = number.find(kPoint);
    if (point == std::string_view::npos || !IsDigits(number.substr(0, point)) ||
        !IsDigits(number.substr(point + 1)) || number.size() == 1)
        return shown;
    shown[shown.find(kPoint)] = decimal;
    return shown;
}

std::string NumberForEditing(std::string_view stored, int8_t type, char decimal) {
    if (type == GRID_TYPE_PERCENT)
        if (std::optional<std::string> shown = TimesHundred(stored))
            return NumberForEditing(*shown, decimal);
    return NumberForEditing(stored, decimal);
}

DisplayTextReader::DisplayTextReader(int8_t type, const std::string& format, char decimal)
    : type_(type), decimal_(decimal) {
    if (type == GRID_TYPE_DATE)
        mask_ = format.size() <= kMaxMaskBytes ? format : std::string(MaskAsRead(format));
    if (!IsMaskedNumberType(type)) return;
    std::string_view mask = type == GRID_TYPE_USER
                                ? std::string_view(format)
                                : std::string_view(BuiltInMask(type, decimal == kPoint));
    mask = MaskAsRead(mask);
    MaskLiterals literals = LiteralsOf(mask);
    prefix_ = literals.prefix;
    suffix_ = literals.suffix;
    cuts_ = type == GRID_TYPE_USER && mask.find('~') == std::string_view::npos;
}

std::optional<std::string> DisplayTextReader::Read(std::string_view text) const {
    if (type_ == GRID_TYPE_CHECKBOX) {
        std::string_view mark = TrimBlanks(text);
        if (mark == kCheckMark) return std::string(kChecked);
        if (mark.empty()) return std::string(kUnchecked);
        return std::nullopt;
    }
    if (type_ == GRID_TYPE_DATE) return ReadDate(text, mask_);
    if (!IsMaskedNumberType(type_)) return std::nullopt;
    text = TrimBlanks(text);
    StripPrefix(text, prefix_);
    bool percent = StripSuffix(text, suffix_) && type_ == GRID_TYPE_PERCENT;
    std::optional<std::string> number = ReadTypedNumber(text, decimal_);
    if (!number || number->empty()) return std::nullopt;
    if (percent) return DividedBy100(*number);
    return cuts_ ? ShownByCutting(std::move(*number)) : std::move(number);
}

std::optional<std::string> DisplayTextReader::ReadEdited(std::string_view text) const {
    text = TrimBlanks(text);
    if (text.empty()) return std::string();
    StripPrefix(text, prefix_);
    StripSuffix(text, suffix_);
    std::optional<std::string> number = ReadTypedNumber(text, decimal_);
    if (!number || number->empty()) return std::nullopt;
    if (type_ == GRID_TYPE_PERCENT) return DividedBy100(*number);
    return number;
}

std::optional<std::string> ReadEditedNumber(std::string_view typed, int8_t type,
                                            const std::string& format, char decimal) {
    return DisplayTextReader(type, format, decimal).ReadEdited(typed);
}

std::optional<std::string> ReadDisplayText(std::string_view text, int8_t type,
                                           const std::string& format, char decimal) {
    return DisplayTextReader(type, format, decimal).Read(text);
}

}  // namespace gridgadget
