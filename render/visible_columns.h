// The columns a frame shows, with the attributes the painter reads once per frame, and the
// selection tests both the painter and the band keys use.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "layout/grid_layout.h"
#include "model/records.h"

namespace gridgadget {

// Whether a column's totals cell shows its sum: summed, numeric and no check box.
inline bool ShowsSum(int8_t sum, int8_t type) {
    return sum == 1 && type > 0 && type != GRID_TYPE_CHECKBOX;
}
// The type a totals cell shows its sum as: its column's, but an image column's cells hold picture
// numbers, whose sum names no picture; it shows as the whole number it is.
inline int8_t SumShownAs(int8_t type) {
    return type == GRID_TYPE_IMAGE ? int8_t{GRID_TYPE_LONG} : type;
}

struct ColumnPaint {
    int column;
    int width;
    int8_t type;
    std::string format;
    uint32_t color;              // column colour, or the cell colour slot when it has none
    bool showsSum;               // summed, numeric and no check box: its totals cell shows the sum
    const ColumnRecord* record;  // nullptr when the column has none
};

// The attributes of the laid-out columns, left to right.
std::vector<ColumnPaint> VisibleColumns(const GridRecord& g, const std::vector<ColumnSpan>& spans);

inline std::string_view HeaderView(const ColumnPaint& p) {
    return p.record ? std::string_view(p.record->header) : std::string_view();
}
inline int8_t HeaderAlign(const ColumnPaint& p) {
    return p.record ? p.record->headerAlign : 0;
}

inline bool InSelectedColumns(const GridRecord& g, int c) {
    return g.anchorColumn <= c && c <= g.cursorColumn;
}
inline bool InSelectedRows(const GridRecord& g, int r) {
    return g.anchorRow <= r && r <= g.cursorRow;
}

}  // namespace gridgadget
