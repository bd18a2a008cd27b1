// ExpandRowGadget -> MarkViewResized -> (child grid: ActivateGrid, AddGridShortcuts)
//                                         | (other gadget: RemoveGridShortcuts(1))
// CollapseRowGadget -> CollapseGadgetsInside (the child's own expanded rows, deepest first)
//                   -> (leave the child grid for its parent) -> hide, AddGridShortcuts,
//                      MarkViewResized
// CollapseOpenRowGadget -> CloseRowRecord (child grid) | hide (other gadget)
// CloseRowRecord -> CollapseGadgetsInside -> leave the child grid -> hide, AddGridShortcuts
// ReleaseRowGadget (a row that goes) -> CloseRowRecord -> the child let go
// PlaceDetailGadgets -> PlaceRowGadget, after each paint, for every drawn expanded row; the
//                       gadgets placed before, not drawn now and still held by a row of the
//                       grid are hidden.
#include "interact/row_gadgets.h"

#include <algorithm>
#include <vector>

#include "gridgadget/grid_constants.h"
#include "gridgadget/host.h"
#include "interact/shortcuts.h"
#include "layout/grid_layout.h"
#include "layout/view_position.h"
#include "model/attribute_store.h"
#include "model/event_cell.h"
#include "model/grid_registry.h"
#include "model/stale.h"
#include "model/virtual_rows.h"
#include "render/painter.h"

namespace gridgadget {

namespace {

// The anchor row's record when row gadgets are shown and that row exists and has one (the
// records of cleared rows stay behind for the rows that come next). A virtual grid's anchor is
// its source row, wherever the window stands.
RowRecord* AnchorRowGadget(GridRecord& g) {
    if (g.rowGadgetMode != 1 || g.rowHeaderVisible != 1) return nullptr;
    if (IsVirtual(g)) {
        int64_t anchor = AnchorSourceRow(g);
        RowRecord* record = anchor >= 0 ? SourceRowRecord(g, anchor) : nullptr;
        return record && record->gadget != 0 && RowOfRecordExists(g, *record) ? record : nullptr;
    }
    if (!RowInside(g, g.anchorRow) || RowGadgetOf(g, g.anchorRow) == 0) return nullptr;
    return RowRecordOf(g, g.anchorRow);
}

// The anchor row as the event cell names it: a virtual grid's source row.
int AnchorEventRow(const GridRecord& g) {
    return IntRow(AnchorSourceRow(g));
}

GridRecord* GridOfGadget(int32_t gadget) {
    return LiveGridOf(gadget);
}

// Hands the keyboard from an entered child grid back to its parent.
void LeaveChildGrid(GridRecord& child, int redraw) {
    if (child.editorGadget != 0 && HostIsGadget(child.editorGadget)) HostFree(child.editorGadget);
    child.editorGadget = 0;
    child.editing = 0;
    int32_t parent = child.parentGrid;
    child.parentGrid = 0;
    child.subGridState = 1;
    ActivateGrid(parent, false);
    GridRecord* found = LiveGridOf(parent);
    if (found && redraw < 1) MarkPictureStaleForced(*found);
}

// Whether the parent has an existing, expanded row whose gadget is this child grid.
bool ParentShows(const GridRecord& parent, const GridRecord& child) {
    bool shown = false;
    ForEachRowRecordOf(parent, [&](const RowRecord& r) {
        if (RowOfRecordExists(parent, r) && r.gadget == child.gadget && r.gadgetIsGrid == 1 &&
            r.gadgetState == 1)
            shown = true;
    });
    return shown;
}

// Whether a row record of g holds the gadget.
bool HeldByRowOf(const GridRecord& g, int32_t gadget) {
    bool held = false;
    ForEachRowRecordOf(g, [&](const RowRecord& r) { held = held || r.gadget == gadget; });
    return held;
}

// Deeper than any application nests its grids; a grid that is its own descendant stops here.
constexpr int kDeepestNesting = 32;

// Collapses every row gadget expanded in grid g, those inside a child grid before the child
// itself, and hands the keyboard of each entered child grid back to its parent. Runs before the
// row that holds g collapses, so that no gadget stays shown inside a hidden grid.
void CollapseGadgetsInside(GridRecord& g, int depth = 0) {
    if (depth > kDeepestNesting) return;
    std::vector<RowRecord*> open;
    ForEachRowRecordOf(g, [&](RowRecord& r) {
        if (r.gadgetState == 1) open.push_back(&r);
    });
    if (open.empty()) return;
    for (RowRecord* row : open) {
        GridRecord* inner = row->gadgetIsGrid == 1 ? LiveGridOf(row->gadget) : nullptr;
        if (inner && inner != &g) {
            CollapseGadgetsInside(*inner, depth + 1);
            if (inner->parentGrid > 0) LeaveChildGrid(*inner, 1);
        }
        row->gadgetState = -1;
        HostHide(row->gadget, true);
    }
    AddGridShortcuts(g.window);
    MarkViewResized(g);
}

}  // namespace

void ReleaseOrphanedChildGrids() {
    for (auto& each : Model().grids) {
        GridRecord& child = *each;
        if (child.gadget == 0 || child.parentGrid == 0) continue;
        GridRecord* parent = LiveGridOf(child.parentGrid);
        if (parent && ParentShows(*parent, child)) continue;
        LeaveChildGrid(child, 1);
        HostHide(child.gadget, true);
        AddGridShortcuts(child.window);
    }
}

int ExpandRowGadget(GridRecord& g, int redraw) {
    RowRecord* record = AnchorRowGadget(g);
    if (!record) return 0;
    int8_t before = record->gadgetState;
    int32_t gadget = record->gadget;
    bool isGrid = record->gadgetIsGrid == 1;
    if (before == 1) {
        // Already expanded: the gadget is hidden until the next repaint shows it again, so
        // nothing here asks for one.
        HostHide(gadget, true);
        AddGridShortcuts(g.window);
        NoteEventCell(g, GRID_EVENT_ROW_EXPANDED, -1, AnchorEventRow(g));
        return GRID_EVENT_ROW_EXPANDED;
    }
    record->gadgetState = 1;
    MarkViewResized(g);
    if (redraw < 1) MarkPictureStale(g);
    GridRecord* child = isGrid ? GridOfGadget(gadget) : nullptr;
    if (child && child != &g) {
        // The keyboard comes back to this grid, whose row holds the child.
        int32_t parent = g.gadget;
        ActivateGrid(gadget, true);
        child->parentGrid = parent;
        child->subGridState = -1;
        AddGridShortcuts(g.window);
    } else if (!isGrid) {
        RemoveGridShortcuts(g.window, 1);
    }
    NoteEventCell(g, GRID_EVENT_ROW_EXPANDED, -1, AnchorEventRow(g));
    return GRID_EVENT_ROW_EXPANDED;
}

int CollapseRowGadget(GridRecord& g, int redraw, int fromRow, const RowRecord* looked) {
    GridRecord* current = &g;
    if (fromRow == 1) {
        // The row's own child grid, when it still is one; else this grid stays the one acted on.
        if (!looked) looked = Model().rows.Current();
        GridRecord* child =
            looked && looked->gadgetIsGrid == 1 ? LiveGridOf(looked->gadget) : nullptr;
        if (child) current = child;
    }
    if (current->parentGrid > 0) {
        CollapseGadgetsInside(*current);
        LeaveChildGrid(*current, redraw);
        current = LiveGridOf(ActiveGrid);
        if (!current) return 0;
    }
    RowRecord* record = AnchorRowGadget(*current);
    if (!record || record->gadgetState != 1) return 0;
    CloseRowRecord(*current, *record);
    if (redraw < 1) MarkPictureStale(*current);
    NoteEventCell(*current, GRID_EVENT_ROW_COLLAPSED, -1, AnchorEventRow(*current));
    return GRID_EVENT_ROW_COLLAPSED;
}

void CollapseOpenRowGadget(GridRecord& g) {
    RowRecord* open = nullptr;
    ForEachRowRecordOf(g, [&](RowRecord& r) {
        if (!open && r.gadgetState == 1) open = &r;
    });
    if (!open) return;
    if (open->gadgetIsGrid != 1) {
        // Hidden only: the row stays expanded, and the next repaint shows the gadget again.
        HostHide(open->gadget, true);
        AddGridShortcuts(g.window);
        return;
    }
    CloseRowRecord(g, *open);
}

void CloseRowRecord(GridRecord& g, RowRecord& record) {
    if (record.gadget == 0 || record.gadgetState != 1) return;
    GridRecord* child = record.gadgetIsGrid == 1 ? GridOfGadget(record.gadget) : nullptr;
    if (child && child != &g) {
        CollapseGadgetsInside(*child);
        if (child->parentGrid > 0) LeaveChildGrid(*child, 1);
    }
    record.gadgetState = -1;
    if (HostIsGadget(record.gadget)) HostHide(record.gadget, true);
    AddGridShortcuts(g.window);
    MarkViewResized(g);
}

void ReleaseRowGadget(GridRecord& g, RowRecord& record) {
    CloseRowRecord(g, record);
    GridRecord* child = record.gadgetIsGrid == 1 ? GridOfGadget(record.gadget) : nullptr;
    if (!child || child == &g) return;
    child->subGridState = 0;
    child->parentGrid = 0;
}

void PlaceRowGadget(GridRecord& g, int xRef, int top, int height, int state, int32_t gadget) {
    if (!HostIsGadget(gadget)) return;
    if (state != 1) {
        HostHide(gadget, true);
        return;
    }
    int e = xRef - g.defaultRowHeight / 2 - 4;
    int w = HostGadgetWidth(gadget);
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
        if (GridRecord* child = LiveGridOf(gadget))
            ResizeGrid(*child, gx, gy, w, height, 1);
        else
            HostResize(gadget, gx, gy, w, height);
    }
    HostHide(gadget, false);
    HostSetFocus(gadget);
}

void PlaceDetailGadgets(GridRecord& g) {
    std::vector<int32_t> placed;
    if (g.rowGadgetMode == 1 && g.rowHeaderVisible == 1) {  // else no detail areas are drawn
        for (const RowSpan& span : LayOutGrid(g).rows) {
            if (span.detail <= 0) continue;
            int32_t gadget = RowGadgetOf(g, span.row);
            PlaceRowGadget(g, 0, span.y + span.height, span.detail, 1, gadget);
            placed.push_back(gadget);
        }
    }
    // A detail area the view scrolled away from takes its gadget out of sight with it; the row
    // stays expanded and shows it again once drawn.
    // A gadget no row of this grid holds any more belongs elsewhere now (another grid's row, or
    // a number the host gave out again) and is left alone.
    for (int32_t gadget : g.shownDetailGadgets)
        if (std::find(placed.begin(), placed.end(), gadget) == placed.end() &&
            HeldByRowOf(g, gadget) && HostIsGadget(gadget))
            HostHide(gadget, true);
    g.shownDetailGadgets.swap(placed);
}

}  // namespace gridgadget
