// Any text a person types into an editor, read back as a number under both decimal settings,
// and any text shown in a column of any type with any format read back as the column's value.
// A number read is in stored form and comes back unchanged through its editor; a value read
// from a column's text shows, read back again, as it showed, but for a last digit a float moves
// and under user masks.
// Input: a type, the decimal setting, then the column's format up to the first NUL byte and
// the typed text after it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "format/display_parse.h"
#include "format/display_text.h"
#include "gridgadget/grid_constants.h"
#include "host/headless/headless_backend.h"

using namespace gridgadget;

namespace {

constexpr int8_t kTypes[] = {GRID_TYPE_STRING,  GRID_TYPE_LONG,  GRID_TYPE_CHECKBOX,
                             GRID_TYPE_DATE,    GRID_TYPE_IMAGE, GRID_TYPE_FLOAT,
                             GRID_TYPE_NUMBER,  GRID_TYPE_EUR,   GRID_TYPE_USD,
                             GRID_TYPE_PERCENT, GRID_TYPE_USER};
constexpr size_t kHeaderBytes = 2;

[[noreturn]] void Found(const char* what, std::string_view text) {
    std::fprintf(stderr, "%s: \"%.*s\"\n", what, static_cast<int>(text.size()), text.data());
    __builtin_trap();
}

bool IsDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// A stored number: an optional '-', digits, and a '.' with digits after it.
bool IsStoredNumber(std::string_view number) {
    if (!number.empty() && number[0] == '-') number.remove_prefix(1);
    size_t point = number.find('.');
    if (point == std::string_view::npos) return IsDigits(number);
    return IsDigits(number.substr(0, point)) && IsDigits(number.substr(point + 1));
}

void CheckTypedNumber(std::string_view typed, char decimal) {
    std::optional<std::string> number = ReadTypedNumber(typed, decimal);
    if (!number || number->empty()) return;
    if (!IsStoredNumber(*number)) Found("a typed number read into no stored number", *number);
    // The editor shows the stored number and a commit without a change stores it again.
    std::string shown = NumberForEditing(*number, decimal);
    if (ReadTypedNumber(shown, decimal) != number)
        Found("a number changed through its editor", *number);
}

// Whether two stored numbers lie within a float's rounding of each other.
bool WithinFloatRounding(const std::string& a, const std::string& b) {
    constexpr double kFloatPrecision = 1e-6;
    double x = std::strtod(a.c_str(), nullptr), y = std::strtod(b.c_str(), nullptr);
    return std::fabs(x - y) <= kFloatPrecision * std::max(std::fabs(x), std::fabs(y));
}

void CheckShownText(std::string_view shown, int8_t type, const std::string& format, bool point) {
    std::optional<std::string> value = ReadDisplayText(shown, type, format, point ? '.' : ',');
    if (!value) return;
    if (type == GRID_TYPE_CHECKBOX && *value != "1" && *value != "0")
        Found("a check box read as neither checked nor unchecked", *value);
    // Read once, a value shows as it will show after every later copy and paste. A user mask
    // may write digits and separators as literals anywhere ("##5.0"), which no reading tells
    // from the number's own: the round trip holds for the built-in masks, dates and check boxes.
    if (type == GRID_TYPE_USER) return;
    std::string once = CellDisplayText(*value, type, format, point);
    std::optional<std::string> again = ReadDisplayText(once, type, format, point ? '.' : ',');
    if (!again || CellDisplayText(*again, type, format, point) == once) return;
    // Numbers are shown from their float: a last shown digit may move by the float's rounding.
    if (IsMaskedNumberType(type) && WithinFloatRounding(*value, *again)) return;
    Found("a shown value read back shows differently", once);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    UseHeadlessHost();  // the date formatting is the host's
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kHeaderBytes) return 0;
    int8_t type = kTypes[data[0] % std::size(kTypes)];
    bool point = (data[1] & 1) != 0;
    std::string_view rest(reinterpret_cast<const char*>(data + kHeaderBytes), size - kHeaderBytes);
    size_t split = rest.find('\0');
    std::string format(rest.substr(0, split));
    std::string_view typed = split == std::string_view::npos ? "" : rest.substr(split + 1);
    for (char decimal : {'.', ','}) CheckTypedNumber(typed, decimal);
    CheckShownText(typed, type, format, point);
    // What the column shows for the text as stored, read back.
    CheckShownText(CellDisplayText(typed, type, format, point), type, format, point);
    return 0;
}
