// The freeze lines: a frozen pane ends in a line two pixels wide in the line colour, right of the
// frozen columns through every band and below the frozen rows (with their detail areas). They
// are drawn last in a band, over the cells they border.
#pragma once

#include "layout/grid_layout.h"
#include "model/records.h"

namespace gridgadget {

inline constexpr int kFrozenEdgeWidth = 2;

// The vertical line in the band top .. top + height, when columns are frozen.
void DrawFrozenColumnsEdge(const GridRecord& g, const GridLayout& layout, int top, int height);
// The horizontal line in its last two pixels of y, left of the cells' end.
void DrawFrozenRowsEdge(const GridRecord& g, const GridLayout& layout, int bottom);
// True when the frozen rows end at the bottom of row span's cells (no detail area under it).
bool FrozenRowsEndUnder(const GridLayout& layout, const RowSpan& span);

}  // namespace gridgadget
