// Date text from seconds since 1970-01-01 00:00:00 UTC through a mask of date tokens.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace gridgadget {

// Formatting stops once the text is this long (cut in whole characters): more than any cell
// shows (a cell is at most an image wide, 16384 pixels, and glyphs are several pixels wide), so
// a huge mask costs no more than a text of this length.
inline constexpr size_t kMaxDateTextBytes = 4096;

// "%yyyy" four-digit year, "%yy" two-digit year, "%mm" month, "%dd" day, "%hh" hour,
// "%ii" minute, "%ss" second; every other character is copied.
std::string FormatDateByMask(const std::string& mask, int64_t seconds);

}  // namespace gridgadget
