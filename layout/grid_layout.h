// Where a grid's parts lie in its backing image: the visible columns and rows with the detail
// areas under expanded rows, the header and totals bands, and the last visible column and row.
// Painting, the mouse, editors and scroll bars all read this one layout. Frozen columns and rows
// come first, then the scrolling ones from the first visible one on, so the lists run left to
// right and top to bottom as the picture does.
//   LayOutGrid -> (frozen columns, then columns from the first visible one, inside the image)
//              -> (frozen rows, then rows from the first visible one, each with its detail
//                  area, while inside the image)
//   FirstColumnShowing, FirstRowShowing -> (back from a column or row while it still fits
//                                           beside the frozen part)
#pragma once

#include <cstdint>
#include <vector>

#include "model/records.h"

namespace gridgadget {

struct ColumnSpan {
    int column;
    int x, width;  // image pixels; width 0 for a hidden column
};

struct RowSpan {
    int row;
    int y, height;  // image pixels
    int detail;     // height of the detail area drawn under the row; 0 when none
    int Bottom() const { return y + height + detail; }
};

struct GridLayout {
    int rowStart = 0;                 // x of the first column: the row header's width when it shows
    int headerHeight = 0;             // the column header band's height; 0 when hidden
    int cellsEnd = 0;                 // x right of the last visible column
    int rowsEnd = 0;                  // y below the last visible row and its detail area
    std::vector<ColumnSpan> columns;  // those that start inside the image
    std::vector<RowSpan> rows;        // those that start inside the image
    int lastVisibleColumn = -1, lastVisibleRow = -1;
    // The freeze lines: x right of the frozen columns and y below the frozen rows with their
    // detail areas, where the scrolling part starts; -1 when nothing of that side is frozen.
    int frozenColumnsEnd = -1, frozenRowsEnd = -1;
    bool totalsShown = false;  // the totals row lies at rowsEnd, inside the image
};

// The layout of grid g.
GridLayout LayOutGrid(const GridRecord& g);
// The same into layout, whose lists keep their room from the last use.
void LayOutGridInto(const GridRecord& g, GridLayout& layout);
// Height of the detail area under row of g; 0 when none is drawn.
int DetailHeightOf(const GridRecord& g, int row);

// Whether column or row lies wholly inside the image of layout.
bool ShowsColumnWhole(const GridLayout& layout, const GridRecord& g, int column);
bool ShowsRowWhole(const GridLayout& layout, const GridRecord& g, int row);
// The first visible column that shows column whole at the image's right edge, with as many
// columns left of it as fit; column itself when it is wider than the room for columns.
int FirstColumnShowing(const GridRecord& g, int column);
// The same for rows against the bottom edge; the rows above take their detail areas along.
int FirstRowShowing(const GridRecord& g, int row);
// The same for a virtual grid's source row, wherever its window stands: rows are of the default
// height, with the detail areas of the source rows that have them.
int64_t FirstSourceRowShowing(const GridRecord& g, int64_t row);

}  // namespace gridgadget
