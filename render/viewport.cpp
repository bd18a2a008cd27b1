// UpdateScrollBars -> (content height, bar visibility, rebuilt ranges, positions)
//                  -> ResizeViewport (hide state, image size, gadget sizes) -> PaintGrid.
#include "render/viewport.h"

#include <algorithm>
#include <unordered_set>

#include "gridgadget/host.h"
#include "layout/frozen_panes.h"
#include "layout/grid_layout.h"
#include "model/attribute_store.h"
#include "model/grid_assert.h"
#include "model/records.h"
#include "model/stale.h"
#include "render/painter.h"

namespace gridgadget {

void ComputeLastVisible(GridRecord& g) {
    static GridLayout layout;  // its lists keep their room: this runs on every structural change
    LayOutGridInto(g, layout);
    g.lastVisibleColumn = static_cast<int8_t>(layout.lastVisibleColumn);
    g.lastVisibleRow = static_cast<int16_t>(layout.lastVisibleRow);
}

namespace {

// Rows the range counts beyond the final row: the header and the totals rows.
int ExtraRows(const GridRecord& g) {
    return (g.columnHeaderVisible == 1 ? 1 : 0) + (g.sumRowVisible == 1 ? 1 : 0);
}

}  // namespace

// Scrolled there, the final row shows whole at the bottom, and the header and totals rows (at
// least one row) more may be scrolled past it; short of the final row itself, unless that row
// alone is taller than the view. The row shown first now is always inside.
int VerticalScrollMaximum(GridRecord& g) {
    if (g.rowCount <= 0) return std::max<int>(g.firstVisibleRow, 0);
    int showingLast = FirstRowShowing(g, g.rowCount - 1);
    int maximum = std::min(showingLast + std::max(ExtraRows(g), 1), g.rowCount - 2);
    return std::max({maximum, showingLast, static_cast<int>(g.firstVisibleRow)});
}

namespace {

// A grid wider or taller than the host's largest image shows what fits in that image.
int16_t ImageSide(int outer, bool barShown) {
    int side = outer - (barShown ? kReservedStrip : kEdgeAllowance);
    return static_cast<int16_t>(std::clamp(side, 1, HOST_MAX_IMAGE_SIDE));
}

}  // namespace

void ResizeGrid(GridRecord& g, int x, int y, int width, int height, int flag) {
    g.x = static_cast<int16_t>(x);
    g.y = static_cast<int16_t>(y);
    g.width = static_cast<int16_t>(width);
    g.height = static_cast<int16_t>(height);
    HostResize(g.gadget, g.x, g.y, g.width, g.height);
    GridRecord* current = Model().currentGrid;
    Model().currentGrid = &g;
    if (static_cast<int8_t>(flag) <= 0) {
        // The bars are chosen by what the new size shows, not the old one: first the image as
        // the bars shown now leave it, then once more when showing or hiding a bar changed it.
        g.imageWidth = ImageSide(g.width, g.vScrollHidden == 0);
        g.imageHeight = ImageSide(g.height, g.hScrollHidden == 0);
        int8_t hHidden = g.hScrollHidden, vHidden = g.vScrollHidden;
        UpdateScrollBars(g, 1);
        if (hHidden != g.hScrollHidden || vHidden != g.vScrollHidden) UpdateScrollBars(g, -1);
    }
    ComputeLastVisible(g);
    Model().currentGrid = current;
}

// A position inside the frozen part scrolls to the first scrolling column or row; a negative one
// or the last index is refused.
void ScrollGridTo(GridRecord& g, int position, int vertical) {
    position = static_cast<int16_t>(position);
    if (static_cast<int8_t>(vertical) == 1) {
        if (position >= 0) position = std::max(position, FirstScrollableRow(g));
        if (g.lastVisibleRow < g.rowCount && position < g.rowCount - 1 && position >= 0 &&
            position <= VerticalScrollMaximum(g))
            g.firstVisibleRow = static_cast<int16_t>(position);
    } else {
        if (position >= 0) position = std::max(position, FirstScrollableColumn(g));
        if (g.lastVisibleColumn < g.columnCount && position < g.columnCount - 1 && position >= 0)
            g.firstVisibleColumn = static_cast<int8_t>(position);
    }
    ComputeLastVisible(g);
    UpdateScrollBars(g, -1);
}

namespace {

// Every row's height plus one row more, the open detail areas, the header and totals rows.
// Rows without a record have the default height, so only the grid's records are visited: the
// first record of each row index counts, as lookups find it.
int64_t ContentHeight(const GridRecord& g) {
    int64_t height = int64_t{g.rowCount + 1} * g.defaultRowHeight;
    std::unordered_set<int> seen;
    Model().rows.ForEach([&](const RowRecord& record) {
        if (record.grid != g.gadget || record.row < 0 || record.row > g.rowCount) return;
        if (!seen.insert(record.row).second) return;
        int8_t own = static_cast<int8_t>(record.height);
        if (own > 0) height += own - g.defaultRowHeight;
        if (record.gadget != 0 && record.gadgetState == 1) height += record.gadgetHeight;
    });
    return height + int64_t{ExtraRows(g)} * g.defaultRowHeight;
}

// The bar is made again whenever its range changes, so that it always reaches every row the
// grid can show first; it starts at the first row that scrolls.
int UpdateVerticalBar(GridRecord& g, int rebuild, int64_t contentHeight) {
    int frozen = FirstScrollableRow(g);
    if (!(g.imageHeight < contentHeight || g.firstVisibleRow > frozen))
        return HostIsGadget(g.vScrollBar) ? 1 : 0;
    int maximum = VerticalScrollMaximum(g);
    if (rebuild == 1 || maximum != g.vScrollMaximum) {
        if (g.vScrollBar != 0) HostFree(g.vScrollBar);
        g.vScrollBar =
            HostCreateScrollBar(HOST_ANY, g.width - kReservedStrip, 0, kScrollBarThickness,
                                g.imageHeight, frozen, maximum, 1, true);
        g.vScrollMaximum = maximum;
    }
    HostSetState(g.vScrollBar, g.firstVisibleRow);
    return 0;
}

int UpdateHorizontalBar(GridRecord& g, int rebuild) {
    int frozen = FirstScrollableColumn(g);
    if (!(g.lastVisibleColumn < g.columnCount - 1 || g.firstVisibleColumn > frozen))
        return HostIsGadget(g.hScrollBar) ? 1 : 0;
    if (rebuild == 1) {
        int maximum = g.lastVisibleColumn >= g.columnCount - 1
                          ? g.firstVisibleColumn
                          : g.firstVisibleColumn + g.columnCount - g.lastVisibleColumn;
        if (g.hScrollBar != 0) HostFree(g.hScrollBar);
        g.hScrollBar = HostCreateScrollBar(HOST_ANY, 0, g.height - kReservedStrip, g.imageWidth,
                                           kScrollBarThickness, frozen, maximum, 1, false);
    }
    HostSetState(g.hScrollBar, g.firstVisibleColumn);
    return 0;
}

}  // namespace

void UpdateScrollBars(GridRecord& g, int rebuild) {
    GRID_ASSERT(g.gadget != 0, "a freed grid has no scroll bars");
    rebuild = static_cast<int8_t>(rebuild);
    // Decide from the current layout: the last paint may predate width or count changes.
    ComputeLastVisible(g);
    HostOpenGadgetList(g.gadget);
    int hideVertical = UpdateVerticalBar(g, rebuild, ContentHeight(g));
    int hideHorizontal = UpdateHorizontalBar(g, rebuild);
    HostCloseGadgetList();
    ResizeViewport(g, hideHorizontal, hideVertical, rebuild);
    MarkPictureStale(g);
}

void ResizeViewport(GridRecord& g, int hideHorizontal, int hideVertical, int force) {
    bool changed = false;
    if (hideHorizontal != g.hScrollHidden || force == 1) {
        HostHide(g.hScrollBar, hideHorizontal != 0);
        g.hScrollHidden = static_cast<int8_t>(hideHorizontal);
        changed = true;
    }
    if (hideVertical != g.vScrollHidden || force == 1) {
        HostHide(g.vScrollBar, hideVertical != 0);
        g.vScrollHidden = static_cast<int8_t>(hideVertical);
        changed = true;
    }
    if (!changed) return;
    g.imageWidth = ImageSide(g.width, hideVertical == 0);
    g.imageHeight = ImageSide(g.height, hideHorizontal == 0);
    HostFreeImage(g.backingImage);
    g.backingImage = HostCreateImage(HOST_ANY, g.imageWidth, g.imageHeight);
    HostResize(g.imageView, 0, 0, g.imageWidth, g.imageHeight);
    HostResize(g.vScrollBar, g.width - kReservedStrip, 0, kScrollBarThickness, g.imageHeight);
    HostResize(g.hScrollBar, 0, g.height - kReservedStrip, g.imageWidth, kScrollBarThickness);
}

}  // namespace gridgadget
