// Draws the freeze lines where the layout says the frozen panes end.
#include "render/frozen_edges.h"

#include "gridgadget/grid_constants.h"
#include "gridgadget/host.h"

namespace gridgadget {

void DrawFrozenColumnsEdge(const GridRecord& g, const GridLayout& layout, int top, int height) {
    if (layout.frozenColumnsEnd < 0) return;
    // The line lies inside the pane: an end of 120 covers x 118 and 119.
    HostBox(layout.frozenColumnsEnd - kFrozenEdgeWidth, top, kFrozenEdgeWidth, height,
            g.colors[GRID_COLOR_LINE]);
}

// Checks nothing itself; callers first match the band's bottom to frozenRowsEnd.
void DrawFrozenRowsEdge(const GridRecord& g, const GridLayout& layout, int bottom) {
    HostBox(0, bottom - kFrozenEdgeWidth, layout.cellsEnd, kFrozenEdgeWidth,
            g.colors[GRID_COLOR_LINE]);
}

bool FrozenRowsEndUnder(const GridLayout& layout, const RowSpan& span) {
    // With a detail area, PaintDetailBand draws the line at that area's foot instead.
    return layout.frozenRowsEnd >= 0 && span.detail == 0 && span.Bottom() == layout.frozenRowsEnd;
}

}  // namespace gridgadget
