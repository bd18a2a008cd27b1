// A database value as the grid's stored cell text, and the text of an edit as the value to write.
#pragma once

#include <sqlite3.h>

#include <string>

namespace gridgadget {

// Integers as digits, reals in their shortest exact form with "." ("0.1", "-2.5", "1e+20"),
// NULL as "", text as it is, a blob as "[blob N bytes]".
void CellTextOf(sqlite3_stmt* statement, int column, std::string& text);
std::string RealText(double value);

}  // namespace gridgadget
