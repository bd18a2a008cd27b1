// Gadgets attached to rows and shown in a detail area under their row while it is expanded;
// a gadget that is a grid (a child grid) takes the keyboard while its row is expanded.
#pragma once

#include <cstdint>

#include "model/records.h"

namespace gridgadget {

// Expands the row gadget of the anchor row: GRID_EVENT_ROW_EXPANDED, or 0 when there is none.
int ExpandRowGadget(GridRecord& g, int redraw);
// fromRow 1: the row record looked (the one looked up last when none is given); -1: g is the
// grid the keyboard is in. GRID_EVENT_ROW_COLLAPSED when a row gadget collapsed, else 0.
int CollapseRowGadget(GridRecord& g, int redraw, int fromRow, const RowRecord* looked = nullptr);
// Collapses the first expanded row gadget of g.
void CollapseOpenRowGadget(GridRecord& g);
// Closes the record's detail area when it is open: a child grid in it closes its own open rows
// and hands the keyboard back, the gadget hides, and the grids' shortcuts come back (a text
// field took the arrow keys). The row stays collapsed; no repaint.
void CloseRowRecord(GridRecord& g, RowRecord& record);
// The record lets go of its gadget because its row goes: the area
// closes, and a child grid it held is an ordinary grid again, which a click can activate.
void ReleaseRowGadget(GridRecord& g, RowRecord& record);
// Lays the gadget out in the detail area at image y top, height pixels high, and shows it.
void PlaceRowGadget(GridRecord& g, int xRef, int top, int height, int state, int32_t gadget);
// Hands the keyboard back from every entered child grid whose parent no longer has an expanded
// row showing it (the row was deleted or given another gadget), and hides it.
void ReleaseOrphanedChildGrids();
// Lays out the gadgets of every expanded row g shows, after a paint.
void PlaceDetailGadgets(GridRecord& g);

}  // namespace gridgadget
