// FormatNumberByMask -> DigitText -> (integer walk, right to left) -> (fraction walk, left to
// right, '~' rounding with its carry moved into the digits already produced).
#include "format/number_mask.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "host/utf8.h"
#include "model/records.h"

namespace {

// Text built with a mark on every character that came from a digit place, so that a rounding
// carry can climb through the digits and skip literals and separators. The characters stay on
// the stack for any usual mask; a mask produces at most its own length plus a carry digit.
class Produced {
  public:
    explicit Produced(size_t capacity) : capacity_(capacity) {
        if (capacity > kInline) heap_.resize(2 * capacity);
        text_ = capacity > kInline ? heap_.data() : text_buffer_.data();
        digit_ = capacity > kInline ? heap_.data() + capacity : digit_buffer_.data();
    }
    void Add(char c, bool isDigit) {
        if (size_ == capacity_) return;  // cannot happen within the bound above
        text_[size_] = c;
        digit_[size_++] = static_cast<char>(isDigit);
    }
    void Insert(size_t at, char c, bool isDigit) {
        if (size_ == capacity_) return;
        std::memmove(text_ + at + 1, text_ + at, size_ - at);
        std::memmove(digit_ + at + 1, digit_ + at, size_ - at);
        text_[at] = c;
        digit_[at] = static_cast<char>(isDigit);
        ++size_;
    }
    void Reverse() {
        std::reverse(text_, text_ + size_);
        std::reverse(digit_, digit_ + size_);
    }
    char& Text(size_t i) { return text_[i]; }
    bool IsDigitAt(size_t i) const { return digit_[i] != 0; }
    size_t Size() const { return size_; }
    std::string Str() const { return std::string(text_, size_); }

  private:
    static constexpr size_t kInline = 64;
    std::array<char, kInline> text_buffer_, digit_buffer_;
    std::vector<char> heap_;
    char* text_;
    char* digit_;
    size_t capacity_;
    size_t size_ = 0;
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Integer places, walked from the mask's last character to its first. pending holds the
// integer characters (sign included) still to place, taken from their right end.
void WalkIntegerMask(std::string_view mask, std::string_view pending, char grouping,
                     Produced& reversed) {
    for (size_t i = mask.size(); i-- > 0;) {
        char m = mask[i];
        if (m == '0' || m == '#') {
            if (!pending.empty()) {
                char c = pending.back();
                pending.remove_suffix(1);
                reversed.Add(c, IsDigit(c));
            } else if (m == '0') {
                reversed.Add('0', true);
            }
        } else if (m == grouping) {
            if (!pending.empty() && pending != "-") reversed.Add(m, false);
        } else {
            reversed.Add(m, false);
        }
    }
    reversed.Reverse();
}

// Adds one to the produced digits from the right; a carry past the leftmost digit becomes a
// new leading "1" in front of it.
void CarryIntoDigits(Produced& out) {
    size_t at = out.Size();
    for (size_t i = out.Size(); i-- > 0;) {
        if (!out.IsDigitAt(i)) continue;
        at = i;
        if (out.Text(i) != '9') {
            ++out.Text(i);
            return;
        }
        out.Text(i) = '0';
    }
    out.Insert(at, '1', true);
}

void WalkFractionMask(std::string_view mask, std::string_view pending, Produced& out) {
    size_t next = 0;  // pending fraction digits are taken from their left end
    for (char m : mask) {
        bool left = next < pending.size();
        if (m == '0' || m == '#') {
            if (left)
                out.Add(pending[next++], true);
            else if (m == '0')
                out.Add('0', true);
            else
                out.Add(' ', false);
        } else if (m == '~') {
            size_t remaining = pending.size() - std::min(next, pending.size());
            if (remaining >= 2) {
                char d = pending[next];
                bool carry = RoundingCarry(pending.substr(next + 1)) == 1;
                out.Add(d, true);
                if (carry) CarryIntoDigits(out);
            } else if (remaining == 1) {
                out.Add(pending[next], true);
            } else {
                out.Add('0', true);
            }
            next = pending.size();
        } else {
            out.Add(m, false);
        }
    }
}

// A mask without decimal separator shows the value rounded half up to an integer.
std::string RoundedIntegerText(std::string_view integerPart, std::string_view fraction) {
    std::string digits(integerPart);
    if (fraction.empty() || fraction[0] < '5') return digits;
    size_t i = digits.size();
    while (i > 0 && IsDigit(digits[i - 1])) {
        if (digits[i - 1] != '9') {
            ++digits[i - 1];
            return digits;
        }
        digits[--i] = '0';
    }
    digits.insert(digits.begin() + static_cast<ptrdiff_t>(i), '1');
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
    Produced out(maskView.size() + 2);
    if (split == std::string_view::npos) {
        WalkIntegerMask(maskView, RoundedIntegerText(integerPart, fraction), grouping, out);
        return out.Str();
    }
    WalkIntegerMask(maskView.substr(0, split), integerPart, grouping, out);
    std::string_view fractionMask = maskView.substr(split + 1);
    if (!fractionMask.empty()) {
        out.Add(decimal, false);
        WalkFractionMask(fractionMask, fraction, out);
    }
    return out.Str();
}

std::string FormatNumberByMask(std::string_view mask, float value) {
    return FormatNumberByMask(mask, value, CurrentGrid().decimalChar == '.' - 127);
}
