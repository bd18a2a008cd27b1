// The display texts of the built-in number types (integer, float, formatted number, EUR, USD,
// percent) written straight into a caller's memory, byte for byte what GeneralDisplayText
// shows through the built-in masks, without building a string: a copy of millions of cells
// formats each one into its output in place, and CellDisplayText shows them this way. Values
// only the general formatter shows (not finite, or too large for exact integer arithmetic) are
// left to it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace gridgadget {

// Room a written text may take: a sign, 14 digits with 4 grouping separators, the decimal
// separator, 6 decimals and a 4-byte suffix fit well inside.
inline constexpr size_t kMaxBuiltInNumberBytes = 48;

// Whether WriteBuiltInNumber knows the type.
bool HasBuiltInNumberText(int8_t type);

// Writes GeneralDisplayText(text, type, "", pointDecimal) for a type HasBuiltInNumberText knows at
// out, which has room for kMaxBuiltInNumberBytes, and returns the end of what it wrote; nullptr,
// with nothing written, when the value needs the general formatter.
char* WriteBuiltInNumber(char* out, std::string_view text, int8_t type, bool pointDecimal);

// What a type HasBuiltInNumberText knows shows right of its integer digits, chosen once for a
// column whose cells are then written one after another.
struct BuiltInNumberShape {
    int8_t type = 0;
    int8_t kept = 0;        // decimals shown; below six the last is the rounded '~' place
    int8_t shift = 0;       // the point moved so many places right (a percent: 2)
    int8_t suffixSize = 0;  // bytes of suffix shown
    char decimal = ',', grouping = '.';
    char suffix[4] = {};  // followed by zeros up to its four bytes
};
BuiltInNumberShape BuiltInNumberShapeOf(int8_t type, bool pointDecimal);
// WriteBuiltInNumber with the column's shape.
char* WriteBuiltInNumber(char* out, std::string_view text, const BuiltInNumberShape& shape);

}  // namespace gridgadget
