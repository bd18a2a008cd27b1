// What lies under a window position of a grid: one answer for clicks, releases, header sorting,
// border drags and list editors, taken from the grid's one layout.
//
// Edge rules: a column owns the pixels from its left edge to its right edge, both included, and
// a pixel on an edge belongs to the column left of it; a column that starts at or right of the
// mouse is not reached, so a position on the first column's left edge or on the header's bottom
// line counts as the header (the whole row or column). Rows alike. The grab zone of a column
// border is the two pixels right of the border, in the header band, while resizing is on.
#pragma once

#include "layout/grid_layout.h"

namespace gridgadget {

enum class GridPlace {
    kNothing,       // outside the grid's image
    kCell,          // a data cell: column and row
    kColumnHeader,  // column; row kWholeLine
    kRowHeader,     // row; column kWholeLine
    kCorner,        // both kWholeLine
    kColumnBorder,  // the grab zone right of border column's right edge
    kDetailArea,    // the detail area under row
    kTotals,        // the totals row: column
    kBeyond,        // right of the last column or below the last row: nothing to select
};

inline constexpr int kWholeLine = -1;  // a header: the whole row or column
inline constexpr int kPastEnd = -2;    // right of the last column or below the last row

struct GridHit {
    GridPlace place = GridPlace::kNothing;
    int column = kWholeLine;  // the column under the mouse, kWholeLine or kPastEnd
    int row = kWholeLine;     // the row under the mouse, kWholeLine or kPastEnd
    int border = -1;          // kColumnBorder: the column whose width a drag changes
};

// The grid's origin in window coordinates: the window position when both parts are set.
struct GridOrigin {
    int x, y;
};
GridOrigin OriginOf(const GridRecord& g);

// (mx, my) in window coordinates, however far outside the grid.
GridHit HitTest(const GridRecord& g, const GridLayout& layout, int mx, int my);
// (x, y) in the coordinates of the grid's image (and image view), however far outside it.
GridHit HitTestImage(const GridRecord& g, const GridLayout& layout, int x, int y);

}  // namespace gridgadget
