// The text a cell shows for its column's type: integers normalised, check boxes as "X", dates
// through the host's date formatting, numeric types through their number masks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "gridgadget/grid_constants.h"

namespace gridgadget {

// pointDecimal: '.' is the decimal point (else ','); format matters for dates and user masks only.
std::string CellDisplayText(std::string_view text, int8_t type, const std::string& format,
                            bool pointDecimal);
// The same text made by the mask formatter for every type, which the built-in number types
// match byte for byte in place; values those cannot hold in place are shown this way.
std::string GeneralDisplayText(std::string_view text, int8_t type, const std::string& format,
                               bool pointDecimal);
// Whether CellDisplayText formats the texts of a type; the others show their text as it is.
bool IsFormattedType(int8_t type);
// The built-in mask of a numeric type for the point- or comma-decimal style; "" for others.
const char* BuiltInMask(int8_t type, bool pointDecimal);

}  // namespace gridgadget
