// Date text from seconds since 1970-01-01 00:00:00 UTC through a mask of date tokens.
#pragma once

#include <cstdint>
#include <string>

// "%yyyy" four-digit year, "%yy" two-digit year, "%mm" month, "%dd" day, "%hh" hour,
// "%ii" minute, "%ss" second; every other character is copied.
std::string FormatDateByMask(const std::string& mask, int64_t seconds);
