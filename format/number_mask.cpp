// FormatNumberByMask -> DigitText -> RoundAtTilde (the carry climbs into the integer digits)
//                    -> (integer walk, right to left; characters no place takes in front)
//                    -> (fraction walk, left to right).
#include "format/number_mask.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdio>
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

}  // namespace

std::string DigitText(float value) {
    // to_chars gives the same digits as the C library's "%f", without its cost.
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                      std::chars_format::fixed, 6);
    if (error == std::errc()) return std::string(buffer, end);
    char big[400];
    int n = std::snprintf(big, sizeof big, "%f", static_cast<double>(value));
    return std::string(big, static_cast<size_t>(std::max(n, 0)));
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

std::string FormatNumberByMask(std::string_view mask, float value, bool pointDecimal) {
    mask = MaskAsRead(mask);
    std::string text = DigitText(value);
    if (mask.empty()) return text;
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
