// Where the view onto a grid stands: the first visible column and row that scrolling moves, the
// last ones that follow from the layout, and the grid's place in its window. Moving the view
// marks it stale; the apply point (api/public_entry.h) fits scroll bars, viewport and backing
// image to it once per call (render/view_fit.h).
#pragma once

#include <cstdint>

#include "model/records.h"

namespace gridgadget {

// The last visible column and row of the grid's layout as it stands now.
void ComputeLastVisible(GridRecord& g);
// Rows the vertical range counts beyond the final row: the header and the totals rows.
int ExtraRows(const GridRecord& g);
// The height of everything the grid's rows show, in pixels, and whether it needs the vertical bar.
int64_t ContentHeight(const GridRecord& g);
bool NeedsVerticalBar(const GridRecord& g, int64_t contentHeight);
// The largest first visible row of g: the vertical bar's maximum and the bound of scrolling.
int VerticalScrollMaximum(const GridRecord& g);
// How far the wheel and drags may scroll g down: to the vertical bar's end while g needs the
// bar, else nowhere past its first visible row.
int LastFirstVisibleRow(const GridRecord& g);
// Applies a scroll bar position; vertical 1 for the vertical bar, 0 for the horizontal one.
void ScrollGridTo(GridRecord& g, int position, int vertical);
// Moves and sizes grid g (16 bits each); flag 0 or below also marks its scroll bars and image
// to be made again for the new size.
void ResizeGrid(GridRecord& g, int x, int y, int width, int height, int flag);

// The view moved (first visible column or row): the last visible ones follow now, the bars'
// positions and the picture at the apply point.
void MarkViewMoved(GridRecord& g);
// What the view shows changed in extent (counts, sizes, detail areas, frozen panes): the bars
// are made again with new ranges and the viewport refitted at the apply point.
void MarkViewResized(GridRecord& g);

}  // namespace gridgadget
