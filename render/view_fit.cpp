// UpdateScrollBars -> (content height, bar visibility, the horizontal bar's range and position)
//                  -> ResizeViewport (hide state, image size, gadget sizes)
//                  -> (the vertical bar's range, from the fitted image, and position)
//                  -> MarkPictureStale
#include "render/view_fit.h"

#include <algorithm>

#include "gridgadget/host.h"
#include "layout/frozen_panes.h"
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

// The bar is made again whenever its range changes, so that it always reaches every row the
// grid can show first; it starts at the first row that scrolls. The range depends on the image
// height, so the viewport is fitted before. A virtual grid's bar counts source rows, so that it
// reaches every row the source has.
void UpdateVerticalBar(GridRecord& g, int rebuild) {
    int maximum = IsVirtual(g)
                      ? static_cast<int>(std::min<int64_t>(VirtualScrollMaximum(g), INT32_MAX))
                      : VerticalScrollMaximum(g);
    if (rebuild == 1 || maximum != g.vScrollMaximum) {
        if (g.vScrollBar != 0) HostFree(g.vScrollBar);
        g.vScrollBar =
            HostCreateScrollBar(HOST_ANY, g.width - kReservedStrip, 0, kScrollBarThickness,
                                g.imageHeight, FirstScrollableRow(g), maximum, 1, true);
        g.vScrollMaximum = maximum;
    }
    HostSetState(g.vScrollBar, std::min<int64_t>(SourceRowOf(g, g.firstVisibleRow), INT32_MAX));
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
    bool vertical = NeedsVerticalBar(g, ContentHeight(g));
    int hideVertical = vertical ? 0 : HostIsGadget(g.vScrollBar) ? 1 : 0;
    int hideHorizontal = UpdateHorizontalBar(g, rebuild);
    int16_t width = g.imageWidth, height = g.imageHeight;
    ResizeViewport(g, hideHorizontal, hideVertical, rebuild);
    if (g.imageWidth != width || g.imageHeight != height) ComputeLastVisible(g);  // a new image
    if (vertical) UpdateVerticalBar(g, rebuild);
    HostCloseGadgetList();
    MarkPictureStale(g);
}

void FitResizedGrid(GridRecord& g) {
    g.imageWidth = ImageSide(g.width, g.vScrollHidden == 0);
    g.imageHeight = ImageSide(g.height, g.hScrollHidden == 0);
    int8_t hHidden = g.hScrollHidden, vHidden = g.vScrollHidden;
    UpdateScrollBars(g, 1);
    if (hHidden != g.hScrollHidden || vHidden != g.vScrollHidden) UpdateScrollBars(g, -1);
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
