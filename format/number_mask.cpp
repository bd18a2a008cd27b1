// FormatNumberByMask -> DigitText (WriteShifted shortest text, else "%f")
//                    -> FormatDigitTextByMask -> RoundAtTilde (the carry climbs into the integer
//                       digits) -> (integer walk, right to left; characters no place takes in
//                       front) -> (fraction walk, left to right).
#include "format/number_mask.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <vector>

#include "host/utf8.h"

namespace gridgadget {

namespace {

// The text a mask produces, kept on the stack for any usual mask: a mask produces at most its
// own length, plus the integer characters no place of it takes.
class Produced {
  public:
    explicit Produced(size_t capacity) : capacity_(capacity) {
        if (capacity > kInline) heap_.resize(capacity);
        text_ = capacity > kInline ? heap_.data() : buffer_.data();
    }
    void Add(char c) {
        if (size_ < capacity_) text_[size_++] = c;  // the bound above holds
    }
    void Insert(size_t at, char c) {
        if (size_ == capacity_) return;
        std::memmove(text_ + at + 1, text_ + at, size_ - at);
        text_[at] = c;
        ++size_;
    }
    void Reverse() { std::reverse(text_, text_ + size_); }
    size_t Size() const { return size_; }
    std::string Str() const { return std::string(text_, size_); }

  private:
    static constexpr size_t kInline = 64;
    std::array<char, kInline> buffer_;
    std::vector<char> heap_;
    char* text_;
    size_t capacity_;
    size_t size_ = 0;
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsPlace(char m) {
    return m == '0' || m == '#';
}

// How the mask groups its integer digits: the places left of its leftmost grouping separator
// and the size of the groups right of it; 0 when it does not group.
struct Grouping {
    int leftmost = 0, size = 0;
};
Grouping GroupingOf(std::string_view mask, char grouping) {
    size_t first = mask.find(grouping);
    if (first == std::string_view::npos) return {};
    Grouping g;
    for (size_t i = 0; i < first; ++i) g.leftmost += IsPlace(mask[i]);
    for (size_t i = first + 1; i < mask.size() && mask[i] != grouping; ++i)
        g.size += IsPlace(mask[i]);
    return g;
}

// Integer characters no place took are shown all the same, left of the leftmost digit place
// (right before the decimal separator when the mask has none), grouped as the mask groups: a
// mask too short for a number never shows another number or loses its sign. A lone zero that
// finds no place stays hidden, as a mask without integer places asks (".50").
void PlaceRest(std::string_view rest, size_t at, Grouping grouping, char separator,
               Produced& reversed) {
    if (!rest.empty() && rest.back() == '0' && rest.find_first_of("123456789") == rest.npos)
        rest.remove_suffix(1);
    int inGroup = grouping.leftmost;
    for (size_t i = rest.size(); i-- > 0;) {
        if (IsDigit(rest[i]) && grouping.size > 0 && inGroup == grouping.size) {
            reversed.Insert(at++, separator);
            inGroup = 0;
        }
        reversed.Insert(at++, rest[i]);
        inGroup += IsDigit(rest[i]);
    }
}

// Integer places, walked from the mask's last character to its first. pending holds the
// integer characters (sign included) still to place, taken from their right end. A mask that
// shows a number (it has a digit place somewhere) also shows what no place took.
void WalkIntegerMask(std::string_view mask, std::string_view pending, char grouping,
                     bool showsNumber, Produced& reversed) {
    size_t afterPlaces = 0;  // where, in reversed order, the leftmost place's character ends
    for (size_t i = mask.size(); i-- > 0;) {
        char m = mask[i];
        if (IsPlace(m)) {
            if (!pending.empty()) {
                reversed.Add(pending.back());
                pending.remove_suffix(1);
            } else if (m == '0') {
                reversed.Add('0');
            }
            afterPlaces = reversed.Size();
        } else if (m == grouping) {
            if (!pending.empty() && pending != "-") reversed.Add(m);
        } else {
            reversed.Add(m);
        }
    }
    if (showsNumber)
        PlaceRest(pending, afterPlaces, GroupingOf(mask, grouping), grouping, reversed);
    reversed.Reverse();
}

// Adds one to the last digit of an integer text (a '-' in front stays in front).
void AddOne(std::string& integer) {
    size_t i = integer.size();
    while (i > 0 && IsDigit(integer[i - 1])) {
        if (integer[i - 1] != '9') {
            ++integer[i - 1];
            return;
        }
        integer[--i] = '0';
    }
    integer.insert(integer.begin() + static_cast<ptrdiff_t>(i), '1');
}

// Rounds the digits at the mask's '~' before any place is filled, so that a carry reaches the
// integer digits and is laid through the mask like any other digit. fraction keeps the digits
// up to and including the rounded one.
void RoundAtTilde(std::string_view fractionMask, std::string& integer, std::string& fraction) {
    size_t tilde = fractionMask.find('~');
    if (tilde == std::string_view::npos) return;
    size_t at = 0;  // the pending digit the '~' takes
    for (size_t i = 0; i < tilde; ++i) at += IsPlace(fractionMask[i]);
    if (at + 2 > fraction.size()) return;  // one digit or none: no rounding
    bool carry = RoundingCarry(std::string_view(fraction).substr(at + 1)) == 1;
    fraction.resize(at + 1);
    for (size_t i = at + 1; carry && i-- > 0;) {
        carry = fraction[i] == '9';
        fraction[i] = carry ? '0' : static_cast<char>(fraction[i] + 1);
    }
    if (carry) AddOne(integer);
}

void WalkFractionMask(std::string_view mask, std::string_view pending, Produced& out) {
    size_t next = 0;  // pending fraction digits are taken from their left end
    for (char m : mask) {
        bool left = next < pending.size();
        if (IsPlace(m)) {
            if (left)
                out.Add(pending[next++]);
            else
                out.Add(m == '0' ? '0' : ' ');
        } else if (m == '~') {
            out.Add(left ? pending[next] : '0');  // rounded already
            next = pending.size();
        } else {
            out.Add(m);
        }
    }
}

// A mask without decimal separator shows the value rounded half up to an integer.
std::string RoundedIntegerText(std::string_view integerPart, std::string_view fraction) {
    std::string digits(integerPart);
    if (!fraction.empty() && fraction[0] >= '5') AddOne(digits);
    return digits;
}

constexpr int kShownDecimals = 6;                      // "%f" shows six decimals
constexpr double kExactIntegers = 9007199254740992.0;  // 2^53: from here on doubles are integers
constexpr size_t kScientificRoom = 32;
constexpr double kShiftScale[] = {1e0, 1e1, 1e2, 1e3};

// The shortest decimal that reads back as a finite value, without an exponent, at text, which
// has room for kMaxDigitTextBytes; empty when it needs more (a value of many decimals). Fixed
// notation is the shortest only below 2^53: above, where every double is an integer, it writes
// the double's exact binary value, so there the shortest digits are written and the exponent
// becomes zeros.
std::string_view WriteShortest(char* text, double value) {
    if (std::fabs(value) < kExactIntegers) {
        auto [end, error] =
            std::to_chars(text, text + kMaxDigitTextBytes, value, std::chars_format::fixed);
        if (error != std::errc()) return {};
        return std::string_view(text, static_cast<size_t>(end - text));
    }
    char scientific[kScientificRoom];  // [-]d[.ddd]e+ddd
    auto [end, error] = std::to_chars(scientific, scientific + sizeof scientific, value,
                                      std::chars_format::scientific);
    if (error != std::errc()) return {};
    std::string_view form(scientific, static_cast<size_t>(end - scientific));
    size_t e = form.find('e');
    int exponent = 0;
    const char* digits = scientific + e + 1;
    if (*digits == '+') ++digits;
    std::from_chars(digits, end, exponent);
    char* out = text;
    int decimals = -1;  // digits written after the first
    for (char c : form.substr(0, e)) {
        if (c == '.') continue;
        *out++ = c;
        decimals += c != '-';
    }
    for (int k = decimals; k < exponent; ++k) *out++ = '0';
    return std::string_view(text, static_cast<size_t>(out - text));
}

// The shortest text of a value with its point moved shift places to the right, leading zeros
// dropped and six decimals, at out; nullptr when more than six decimals remain.
char* WriteShifted(char* out, std::string_view text, int shift) {
    bool negative = !text.empty() && text[0] == '-';
    if (negative) text.remove_prefix(1);
    size_t point = text.find('.');
    std::string_view integer = text.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
    size_t moved = std::min(fraction.size(), static_cast<size_t>(shift));
    if (fraction.size() - moved > static_cast<size_t>(kShownDecimals)) return nullptr;
    if (negative) *out++ = '-';
    char* first = out;
    for (char c : integer)
        if (out != first || c != '0') *out++ = c;
    for (char c : fraction.substr(0, moved))
        if (out != first || c != '0') *out++ = c;
    for (size_t k = moved; k < static_cast<size_t>(shift); ++k)
        if (out != first) *out++ = '0';
    if (out == first) *out++ = '0';
    *out++ = '.';
    std::string_view rest = fraction.substr(moved);
    std::memcpy(out, rest.data(), rest.size());
    out += rest.size();
    std::memset(out, '0', kShownDecimals - rest.size());
    return out + (kShownDecimals - rest.size());
}

// A value below 10^9 / 10^shift whose shortest text has at most 6 + shift decimals is a whole
// number of millionths once shifted, below 10^15: scaling and rounding find that number, and it
// reads back as the value exactly when its decimal is the value's shortest text, since no two
// decimals of up to 15 digits read back as the same double. A value that fails the check has a
// shortest text of more decimals, which "%f" rounds.
constexpr double kFewDigits = 1e15;
constexpr double kMillionthsScale[] = {1e6, 1e7, 1e8, 1e9};

// [-]integer.dddddd of a number of millionths.
char* WriteMillionths(char* out, bool negative, uint64_t millionths) {
    constexpr uint64_t kMillion = 1000000;
    *out = '-';
    out += negative;
    out = std::to_chars(out, out + kMaxDigitTextBytes, millionths / kMillion).ptr;
    *out++ = '.';
    uint64_t fraction = millionths % kMillion;
    for (int place = kShownDecimals - 1; place >= 0; --place) {
        out[place] = static_cast<char>('0' + fraction % 10);
        fraction /= 10;
    }
    return out + kShownDecimals;
}

}  // namespace

char* WriteDigitText(char* out, double value, int shift) {
    double magnitude = std::fabs(value), scale = kMillionthsScale[shift];
    double scaled = magnitude * scale;
    if (scaled < kFewDigits) {
        // Rounding the scaled value finds the only candidate; one division checks it.
        double whole = std::floor(scaled + 0.5);
        if (whole / scale == magnitude)
            return WriteMillionths(out, std::signbit(value), static_cast<uint64_t>(whole));
    } else if (std::isfinite(value)) {
        char shortest[kMaxDigitTextBytes];
        std::string_view decimal = WriteShortest(shortest, value);
        if (!decimal.empty())
            if (char* written = WriteShifted(out, decimal, shift)) return written;
    }
    double shifted = shift == 0 ? value : value * kShiftScale[shift];
    // to_chars gives the same digits as the C library's "%f", without its cost.
    return std::to_chars(out, out + kMaxDigitTextBytes, shifted, std::chars_format::fixed,
                         kShownDecimals)
        .ptr;
}

std::string DigitText(double value, int shift) {
    char text[kMaxDigitTextBytes];
    return std::string(text, WriteDigitText(text, value, shift));
}

int8_t RoundingCarry(std::string_view digits) {
    int carry = 0;
    for (size_t i = digits.size(); i-- > 0;) {
        int value = IsDigit(digits[i]) ? digits[i] - '0' : 0;
        carry = value + carry >= 5 ? 1 : 0;
    }
    return static_cast<int8_t>(carry);
}

std::string_view MaskAsRead(std::string_view mask) {
    return WholeCharacterPrefix(mask, kMaxMaskBytes);
}

std::string FormatNumberByMask(std::string_view mask, double value, bool pointDecimal) {
    return FormatDigitTextByMask(mask, DigitText(value), pointDecimal);
}

std::string FormatDigitTextByMask(std::string_view mask, std::string_view text, bool pointDecimal) {
    mask = MaskAsRead(mask);
    if (mask.empty()) return std::string(text);
    std::string_view digits = text;
    char decimal = pointDecimal ? '.' : ',';
    char grouping = pointDecimal ? ',' : '.';
    size_t point = digits.find('.');
    std::string_view integerPart = digits.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? "" : digits.substr(point + 1);
    std::string_view maskView = mask;
    size_t split = maskView.find(decimal);
    Produced out(maskView.size() + 2 * integerPart.size() + 2);
    // Literals alone show as they are.
    bool showsNumber = maskView.find_first_of("0#~") != std::string_view::npos;
    if (split == std::string_view::npos) {
        WalkIntegerMask(maskView, RoundedIntegerText(integerPart, fraction), grouping, showsNumber,
                        out);
        return out.Str();
    }
    std::string_view fractionMask = maskView.substr(split + 1);
    std::string integer(integerPart), rounded(fraction);
    RoundAtTilde(fractionMask, integer, rounded);
    WalkIntegerMask(maskView.substr(0, split), integer, grouping, showsNumber, out);
    if (!fractionMask.empty()) {
        out.Add(decimal);
        WalkFractionMask(fractionMask, rounded, out);
    }
    return out.Str();
}

}  // namespace gridgadget
