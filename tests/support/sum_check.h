// Checks of the totals row's sums: a summed column's kept total is, bit for bit, the total a
// fresh grid computes from the same texts, and it shows the digits of the exact sum of its cells.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "format/number_mask.h"
#include "gridgadget/grid.h"

namespace gridgadget {

// "" when the column's total is as described above; else what differs. The exact sum is taken
// in long double with Kahan's compensation, whose error the six decimals of a digit text never
// reach for the sums of these tests.
inline std::string CheckColumnSum(int grid, int column) {
    int rows = Grid_GetRowCount(grid);
    int fresh = Grid_Create(-1, 0, 0, 100, 100, 1, rows);
    Grid_SetRedraw(fresh, -1);
    Grid_SetColumnType(fresh, 0, Grid_GetColumnType(grid, column));
    long double exact = 0, lost = 0;
    for (int r = 0; r < rows; ++r) {
        std::string text = Grid_GetCellText(grid, column, r);
        Grid_SetCellText(fresh, 0, r, text);
        long double value = std::strtold(text.c_str(), nullptr) - lost;
        long double added = exact + value;
        lost = (added - exact) - value;
        exact = added;
    }
    Grid_SetColumnSum(fresh, 0, 1);
    double fromScratch = Grid_GetColumnSumDouble(fresh, 0);
    Grid_Free(fresh);
    double kept = Grid_GetColumnSumDouble(grid, column);
    std::string where = "column " + std::to_string(column) + ": ";
    if (std::isnan(exact)) return std::isnan(kept) ? "" : where + "a number past a NaN";
    if (std::bit_cast<uint64_t>(kept) != std::bit_cast<uint64_t>(fromScratch))
        return where + DigitText(kept) + " kept, " + DigitText(fromScratch) + " from scratch";
    std::string shown = DigitText(kept), expected = DigitText(static_cast<double>(exact));
    if (shown != expected) return where + shown + " instead of " + expected;
    if (Grid_GetColumnSumValue(grid, column) != static_cast<float>(kept))
        return where + "the float sum is not the full sum rounded";
    return "";
}

}  // namespace gridgadget
