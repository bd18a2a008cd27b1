// Placing a row gadget in its detail area, cut at the drawn area's right and bottom edges.
#include "api/grid.h"
#include "host/host.h"
#include "interact/row_gadgets.h"
#include "model/grid_registry.h"
#include "model/records.h"

// Hides the gadget unless state is 1 and some width and height remain after the cut; otherwise
// moves it only if its rectangle changed, then shows it and gives it the focus.
void PlaceRowGadget(int xRef, int top, int height, int state, int32_t gadget) {
    if (!HostIsGadget(gadget)) return;
    if (state != 1) {
        HostHide(gadget, true);
        return;
    }
    GridRecord& g = CurrentGrid();
    int e = xRef - g.defaultRowHeight / 2 - 4;
    int w = HostGadgetWidth(gadget);
    // With xRef 0, row height 20, header 30 and image 400, e is -14 and widest 382; starting 17
    // right of g.x, the gadget ends at 399.
    int widest = g.imageWidth - e - g.rowHeaderWidth - 2;
    if (w > widest) w = widest;
    if (w < 0) w = 0;
    if (top + height > g.imageHeight) height = g.imageHeight - top;
    if (height < 0) height = 0;
    if (w <= 0 || height <= 0) {
        HostHide(gadget, true);
        return;
    }
    int gx = g.x + e + g.rowHeaderWidth + 1, gy = g.y + top + 1;
    bool moved = gx != HostGadgetX(gadget) || gy != HostGadgetY(gadget) ||
                 w != HostGadgetWidth(gadget) || height != HostGadgetHeight(gadget);
    if (moved) {
        // Kept so that the grid current on entry is current again after the resize.
        GridRecord* parent = &g;
        if (FindGrid(gadget) == 1) Grid_Resize(gadget, gx, gy, w, height, 1);
        else HostResize(gadget, gx, gy, w, height);
        Model().currentGrid = parent;
    }
    HostHide(gadget, false);
    HostSetFocus(gadget);
}
