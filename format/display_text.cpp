// CellDisplayText -> WriteBuiltInNumber (built-in number types, in place)
//                 | GeneralDisplayText -> IntegerValueOf | HostFormatDate | FormatNumberByMask
//                   (a percent: FormatDigitTextByMask of its hundredfold DigitText).
#include "format/display_text.h"

#include "format/built_in_number.h"
#include "format/cell_value.h"
#include "format/display_parse.h"
#include "format/number_mask.h"
#include "gridgadget/host.h"

namespace gridgadget {

// Turns a cell's stored text into the text shown for its column type. Built-in number types are
// tried first in a stack buffer, and whatever that declines takes the general path, so both must
// give the same bytes. The mask's separators and the formatter's pointDecimal must come from the
// same flag, or a grouping mark is read as the decimal separator.
const char* BuiltInMask(int8_t type, bool pointDecimal) {
    switch (type) {
        case GRID_TYPE_FLOAT:
            // DigitText supplies six decimals, so the last two '#' become blanks: 1.5 shows as
            // "1.500000" plus two blanks.
            return pointDecimal ? "###,###,##0.########" : "###.###.##0,########";
        case GRID_TYPE_NUMBER:
            // The '~' rounds at the second decimal: 1234.567 shows as "1,234.57".
            return pointDecimal ? "###,###,##0.0~" : "###.###.##0,0~";
        case GRID_TYPE_EUR:
            return pointDecimal ? "###,###,##0.0~ EUR" : "###.###.##0,0~ EUR";
        case GRID_TYPE_USD:
            return pointDecimal ? "###,###,##0.0~ USD" : "###.###.##0,0~ USD";
        case GRID_TYPE_PERCENT:
            return pointDecimal ? "###,##0.000~ %" : "###.##0,000~ %";
        default:
            return "";
    }
}

namespace {

// Also an index into WriteDigitText's scale tables, so it must stay within 0 to 3.
constexpr int kPercentShift = 2;  // a percent shows its value times 100

// A date mask counts as far as a number mask does.
std::string DateText(const std::string& mask, int32_t seconds) {
    if (mask.size() <= kMaxMaskBytes) return HostFormatDate(mask, seconds);
    return HostFormatDate(std::string(MaskAsRead(mask)), seconds);
}

}  // namespace

// Keep in step with the cases of GeneralDisplayText.
bool IsFormattedType(int8_t type) {
    return type == GRID_TYPE_LONG || type == GRID_TYPE_CHECKBOX || type == GRID_TYPE_DATE ||
           IsMaskedNumberType(type);
}

std::string CellDisplayText(std::string_view text, int8_t type, const std::string& format,
                            bool pointDecimal) {
    if (HasBuiltInNumberText(type)) {
        char shown[kMaxBuiltInNumberBytes];
        // A null end means the value does not fit this way; the buffer is then ignored.
        if (char* end = WriteBuiltInNumber(shown, text, type, pointDecimal))
            return std::string(shown, end);
    }
    return GeneralDisplayText(text, type, format, pointDecimal);
}

std::string GeneralDisplayText(std::string_view text, int8_t type, const std::string& format,
                               bool pointDecimal) {
    // Leaves empty cells blank before any conversion could turn them into a number or date.
    if (text.empty()) return "";
    switch (type) {
        case GRID_TYPE_LONG:
            return std::to_string(IntegerValueOf(text));
        case GRID_TYPE_CHECKBOX:
            // Zero and negative values show as unchecked.
            return IntegerValueOf(text) > 0 ? "X" : "";
        case GRID_TYPE_DATE:
            return DateText(format, IntegerValueOf(text));
        case GRID_TYPE_FLOAT:
        case GRID_TYPE_NUMBER:
        case GRID_TYPE_EUR:
        case GRID_TYPE_USD:
            return FormatNumberByMask(BuiltInMask(type, pointDecimal), NumberValueOf(text),
                                      pointDecimal);
        case GRID_TYPE_PERCENT:
            // The point moves within the decimal text: 0.125 becomes "12.500000", shown as
            // "12.5000 %".
            return FormatDigitTextByMask(BuiltInMask(type, pointDecimal),
                                         DigitText(NumberValueOf(text), kPercentShift),
                                         pointDecimal);
        case GRID_TYPE_USER:
            // An empty user mask yields the plain digit text, "5.000000" for 5, with '.' in either
            // style.
            return FormatNumberByMask(format, NumberValueOf(text), pointDecimal);
        default:
            return std::string(text);
    }
}

}  // namespace gridgadget
