// UpdateScrollBars -> (content height, bar visibility, rebuilt ranges, positions)
//                  -> ResizeViewport (hide state, image size, gadget sizes) -> PaintGrid.
#include "render/view_fit.h"

#include <algorithm>
#include <unordered_set>

#include "gridgadget/host.h"
#include "layout/frozen_panes.h"
#include "layout/grid_layout.h"
#include "layout/view_position.h"
#include "layout/virtual_window.h"
#include "model/attribute_store.h"
#include "model/grid_assert.h"
#include "model/records.h"
#include "model/stale.h"
#include "model/virtual_rows.h"
#include "render/painter.h"

namespace gridgadget {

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
    // A virtual grid's bar counts source rows, so that it reaches every row the source has.
    int maximum = IsVirtual(g)
                      ? static_cast<int>(std::min<int64_t>(VirtualScrollMaximum(g), INT32_MAX))
                      : VerticalScrollMaximum(g);
    if (rebuild == 1 || maximum != g.vScrollMaximum) {
        if (g.vScrollBar != 0) HostFree(g.vScrollBar);
        g.vScrollBar =
            HostCreateScrollBar(HOST_ANY, g.width - kReservedStrip, 0, kScrollBarThickness,
                                g.imageHeight, frozen, maximum, 1, true);
        g.vScrollMaximum = maximum;
    }
    HostSetState(g.vScrollBar, std::min<int64_t>(SourceRowOf(g, g.firstVisibleRow), INT32_MAX));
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

// A grid wider or taller than the host's largest image shows what fits in that image.
int16_t ImageSide(int outer, bool barShown) {
    int side = outer - (barShown ? kReservedStrip : kEdgeAllowance);
    return static_cast<int16_t>(std::clamp(side, 1, HOST_MAX_IMAGE_SIDE));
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
    ComputeLastVisible(g);  // the image may have changed its size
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
