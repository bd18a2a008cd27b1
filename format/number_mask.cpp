// FormatNumberByMask -> DigitText -> (integer walk, right to left) -> (fraction walk, left to
// right, '~' rounding with its carry moved into the digits already produced).
#include "format/number_mask.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string_view>

#include "model/records.h"

namespace {

// Text built with a mark on every character that came from a digit place, so that a rounding
// carry can climb through the digits and skip literals and separators.
struct Produced {
    std::string text;
    std::string digit;  // 1 where text holds a digit from a digit place
    void Add(char c, bool isDigit) {
        text += c;
        digit += static_cast<char>(isDigit);
    }
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Integer places, walked from the mask's last character to its first. pending holds the
// integer characters (sign included) still to place, taken from their right end.
Produced WalkIntegerMask(std::string_view mask, std::string_view pending, char grouping) {
    Produced reversed;
    reversed.text.reserve(mask.size() + 8);
    reversed.digit.reserve(mask.size() + 8);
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
    std::reverse(reversed.text.begin(), reversed.text.end());
    std::reverse(reversed.digit.begin(), reversed.digit.end());
    return reversed;
}

// Adds one to the produced digits from the right; a carry past the leftmost digit becomes a
// new leading "1" in front of it.
void CarryIntoDigits(Produced& out) {
    int leftmost = -1;
    for (int i = static_cast<int>(out.text.size()) - 1; i >= 0; --i) {
        if (!out.digit[i]) continue;
        leftmost = i;
        if (out.text[i] != '9') {
            ++out.text[i];
            return;
        }
        out.text[i] = '0';
    }
    size_t at = leftmost < 0 ? out.text.size() : static_cast<size_t>(leftmost);
    out.text.insert(out.text.begin() + static_cast<ptrdiff_t>(at), '1');
    out.digit.insert(out.digit.begin() + static_cast<ptrdiff_t>(at), true);
}

void WalkFractionMask(std::string_view mask, std::string_view pending, Produced& out) {
    size_t next = 0;  // pending fraction digits are taken from their left end
    for (char m : mask) {
        bool left = next < pending.size();
        if (m == '0' || m == '#') {
            if (left) out.Add(pending[next++], true);
            else if (m == '0') out.Add('0', true);
            else out.Add(' ', false);
        } else if (m == '~') {
            size_t remaining = pending.size() - std::min(next, pending.size());
            if (remaining >= 2) {
                char d = pending[next];
                bool carry = RoundingCarry(std::string(pending.substr(next + 1))) == 1;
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

int8_t RoundingCarry(const std::string& digits) {
    int carry = 0;
    for (size_t i = digits.size(); i-- > 0;) {
        int value = IsDigit(digits[i]) ? digits[i] - '0' : 0;
        carry = value + carry >= 5 ? 1 : 0;
    }
    return static_cast<int8_t>(carry);
}

std::string FormatNumberByMask(const std::string& mask, float value, bool pointDecimal) {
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
    if (split == std::string_view::npos)
        return WalkIntegerMask(maskView, RoundedIntegerText(integerPart, fraction), grouping).text;
    Produced out = WalkIntegerMask(maskView.substr(0, split), integerPart, grouping);
    std::string_view fractionMask = maskView.substr(split + 1);
    if (!fractionMask.empty()) {
        out.Add(decimal, false);
        WalkFractionMask(fractionMask, fraction, out);
    }
    return out.text;
}

std::string FormatNumberByMask(const std::string& mask, float value) {
    return FormatNumberByMask(mask, value, CurrentGrid().decimalChar == '.' - 127);
}
