// DispatchHostEvent -> TrackActiveGrid (left or right click) over the grids of GridWindow
//   gadget event -> scroll bar: ScrollGridTo (a virtual grid's vertical bar: ScrollToSourceRow)
//                   | active grid: FitColumnByMouse (double click on
//                   a border), SortByHeaderClick (Shift: one key more), EditCursorCell(1),
//                   ExtendByShiftClick, ContextMenuByMouse (right button),
//                   SelectByMouse(0) | editing grid: TrackListEditorMouse
//   left release -> SelectByMouse(2) on the grid the last press went to, when it took the press
//                   | EndDoubleClick, when it took the double click before
//   mouse move   -> FollowMouseDrag on the pressed grid | ShowMouseHover
//   wheel        -> ScrollByWheel on the grid under the mouse
//   menu event   -> ActiveGrid (when its key, IsGridMenu): MoveCursorByKey | key moves |
//                   EditCursorCell | CollapseRowGadget | ExpandRowGadget | ClearSelectedTexts |
//                   UndoGridStep | RedoGridStep | ContextMenuAtCursor
//   character    -> ActiveGrid: TypeIntoCell
// PerformGridEvent -> the same reactions by code.
// Every event first forgets the place the last one noted (Grid_GetEventCell). Keys and
// characters go to ActiveGrid only while it lies in GridWindow, the window the event came from.
#include "interact/dispatcher.h"

#include "gridgadget/grid_constants.h"
#include "gridgadget/host.h"
#include "interact/auto_fit.h"
#include "interact/clear_cells.h"
#include "interact/context_menu.h"
#include "interact/cursor.h"
#include "interact/editors.h"
#include "interact/key_moves.h"
#include "interact/mouse_follow.h"
#include "interact/row_gadgets.h"
#include "interact/shortcuts.h"
#include "interact/type_to_edit.h"
#include "interact/undo_redo.h"
#include "interact/wheel.h"
#include "interact/width_steps.h"
#include "layout/grid_hits.h"
#include "layout/view_position.h"
#include "layout/virtual_window.h"
#include "model/access.h"
#include "model/event_cell.h"
#include "model/grid_registry.h"
#include "model/stale.h"
#include "model/virtual_rows.h"

namespace gridgadget {

namespace {

int MouseX() {
    return static_cast<int16_t>(HostWindowMouseX(GridWindow));
}
int MouseY() {
    return static_cast<int16_t>(HostWindowMouseY(GridWindow));
}

// The column whose border a double click at (mx, my) lies on: where the press and release of
// its first half ended a border drag (the column that press grabbed, whose border the drag may
// have moved), else in the grab zone; -1 when none.
int BorderUnderDoubleClick(GridRecord& g, int mx, int my) {
    int top = OriginOf(g).y;
    bool inHeader = g.columnHeaderVisible == 1 && my >= top && my <= top + g.defaultRowHeight;
    if (inHeader && g.endedDragColumn >= 0 && g.endedDragX == mx) return g.endedDragColumn;
    GridHit hit = HitTest(g, LayOutGrid(g), mx, my);
    return hit.place == GridPlace::kColumnBorder ? hit.border : -1;
}

// A bar's position: a virtual grid's vertical bar counts source rows.
void ScrollByBar(GridRecord& g, int64_t position, bool vertical) {
    if (vertical && IsVirtual(g))
        ScrollToSourceRow(g, position);
    else
        ScrollGridTo(g, static_cast<int>(position), vertical ? 1 : 0);
}

// A press or double click on the active grid.
int PressOnActiveGrid(GridRecord& g, int subType, int mx) {
    int result = 0;
    // Shift adds a sort key to a header's double click and extends the selection by a click.
    bool shift = (HostEventModifiers() & HOST_MOD_SHIFT) != 0;
    if (subType == HOST_EVENT_TYPE_RIGHT_CLICK) {
        return ContextMenuByMouse(g, mx, MouseY());
    }
    if (subType == HOST_EVENT_TYPE_LEFT_DOUBLE_CLICK) {
        int border = BorderUnderDoubleClick(g, mx, MouseY());
        if (border >= 0) {
            FitColumnByMouse(g, border);
            g.endedDragColumn = -1;
            Model().pressedGrid = 0;  // its release ends nothing
            Model().doubleClickedGrid = g.gadget;
            return GRID_EVENT_NONE;
        }
        int sorted = SortByHeaderClick(g, shift);
        if (sorted == 1) {
            MarkPictureStale(g);
            result = GRID_EVENT_SORTED;
        } else if (sorted == 0) {
            result = GRID_EVENT_NONE;  // a virtual grid's source cannot sort: nothing happens
        } else if (g.rowHeaderVisible < 1 || mx > OriginOf(g).x + g.rowHeaderWidth) {
            result = EditCursorCell(g, 1) == 1 ? GRID_EVENT_EDIT_STARTED : GRID_EVENT_EDIT_REFUSED;
        }
    } else {
        g.endedDragColumn = -1;
        result = shift ? ExtendByShiftClick(g, mx, MouseY()) : GRID_EVENT_NONE;
        if (!shift || result == GRID_EVENT_NONE) result = SelectByMouse(g, 0, mx, MouseY());
        g.editing = 0;
    }
    // The release of a double click ends the click, not a drag: it extends nothing.
    bool doubleClick = subType == HOST_EVENT_TYPE_LEFT_DOUBLE_CLICK;
    Model().pressedGrid = doubleClick ? 0 : g.gadget;
    Model().doubleClickedGrid = doubleClick ? g.gadget : 0;
    if (g.parentGrid != 0) MarkViewResized(g);
    return result;
}

int GadgetEvent(int32_t gadget, int subType, int mx) {
    for (auto& each : Model().grids) {
        GridRecord& g = *each;
        if (g.gadget == 0) continue;
        if (gadget == g.hScrollBar || gadget == g.vScrollBar) {
            if (g.editing > 0) continue;
            bool vertical = gadget == g.vScrollBar;
            ScrollByBar(g, HostGetState(gadget), vertical);
            return vertical ? GRID_EVENT_SCROLL_VERTICAL : GRID_EVENT_SCROLL_HORIZONTAL;
        }
        // Presses reach a grid through its image view; events of other gadgets are not its.
        if (gadget == g.imageView) Model().lastPressGrid = g.gadget;
        if (gadget == g.imageView && TakesInput(g.gridAccess) && g.editing <= 0 &&
            g.gadget == ActiveGrid)
            return PressOnActiveGrid(g, subType, mx);
        if (g.editing > 0 && (gadget == g.editorGadget || gadget == g.imageView)) {
            if (subType != HOST_EVENT_TYPE_RIGHT_CLICK) TrackListEditorMouse(g, subType);
            return GRID_EVENT_NONE;
        }
    }
    return GRID_EVENT_NONE;
}

// Home, End, PageUp, PageDown and the grid's corners, with and without Shift; false for
// other menu ids.
bool KeyMove(GridRecord& g, int32_t menu) {
    switch (menu) {
        case GRID_MENU_HOME:
        case GRID_MENU_SHIFT_HOME:
            MoveToRowEdge(g, menu == GRID_MENU_HOME ? 0 : 2, false);
            return true;
        case GRID_MENU_END:
        case GRID_MENU_SHIFT_END:
            MoveToRowEdge(g, menu == GRID_MENU_END ? 0 : 2, true);
            return true;
        case GRID_MENU_CTRL_HOME:
        case GRID_MENU_CTRL_SHIFT_HOME:
            MoveToGridEdge(g, menu == GRID_MENU_CTRL_HOME ? 0 : 2, false);
            return true;
        case GRID_MENU_CTRL_END:
        case GRID_MENU_CTRL_SHIFT_END:
            MoveToGridEdge(g, menu == GRID_MENU_CTRL_END ? 0 : 2, true);
            return true;
        case GRID_MENU_PAGE_UP:
        case GRID_MENU_SHIFT_PAGE_UP:
            MoveByPage(g, menu == GRID_MENU_PAGE_UP ? 0 : 2, -1);
            return true;
        case GRID_MENU_PAGE_DOWN:
        case GRID_MENU_SHIFT_PAGE_DOWN:
            MoveByPage(g, menu == GRID_MENU_PAGE_DOWN ? 0 : 2, 1);
            return true;
        default:
            return false;
    }
}

// Tab and Shift+Tab: an open editor is committed first; one that refuses its text stays.
int TabStep(GridRecord& g, bool backward) {
    int result = GRID_EVENT_CURSOR_MOVED;
    if (g.editing > 0) {
        int closed = EditCursorCell(g, 0);
        if (closed == 0) return GRID_EVENT_EDIT_REFUSED;
        result = closed == 1 ? GRID_EVENT_EDIT_COMMITTED : GRID_EVENT_EDIT_CANCELLED;
    }
    MoveByTab(g, backward);
    return result;
}

// A Delete that a virtual grid's source refused in part, or that spanned too many cells to
// clear, says so; cells it cleared undo as one step all the same.
int DeleteAnswer(const ClearedCells& done) {
    if (done.tooMany || done.refused > 0) return GRID_EVENT_EDIT_REFUSED;
    return done.cleared > 0 ? GRID_EVENT_CELLS_CLEARED : GRID_EVENT_NONE;
}

// Ctrl+Z and Ctrl+Y write cells: by key only on a grid that takes edits.
int HistoryKey(GridRecord& g, bool undo) {
    if (!GridAllowsEdits(g.gridAccess)) return GRID_EVENT_NONE;
    if (undo) return UndoGridStep(g) == 1 ? GRID_EVENT_UNDONE : GRID_EVENT_NONE;
    return RedoGridStep(g) == 1 ? GRID_EVENT_REDONE : GRID_EVENT_NONE;
}

int MenuEvent(GridRecord& g, int32_t menu, int result) {
    struct Step {
        int dx, dy;
    };
    static constexpr Step kSteps[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    if (!IsGridMenu(g, menu)) return result;
    if (menu >= GRID_MENU_LEFT && menu <= GRID_MENU_DOWN) {
        Step s = kSteps[menu - GRID_MENU_LEFT];
        MoveCursorByKey(g, 0, s.dx, s.dy);
        return GRID_EVENT_CURSOR_MOVED;
    }
    if (menu >= GRID_MENU_SHIFT_LEFT && menu <= GRID_MENU_SHIFT_DOWN) {
        Step s = kSteps[menu - GRID_MENU_SHIFT_LEFT];
        MoveCursorByKey(g, 2, s.dx, s.dy);
        return GRID_EVENT_CURSOR_MOVED;
    }
    if (KeyMove(g, menu)) return GRID_EVENT_CURSOR_MOVED;
    switch (menu) {
        case GRID_MENU_TAB:
        case GRID_MENU_SHIFT_TAB:
            return TabStep(g, menu == GRID_MENU_SHIFT_TAB);
        case GRID_MENU_DELETE:
            return DeleteAnswer(ClearSelectedTexts(g));
        case GRID_MENU_SELECT_ALL:
            SetCursorCell(g, 0, -1, -1);
            return GRID_EVENT_CURSOR_MOVED;
        case GRID_MENU_ENTER:
            if (g.editing > 0) {
                int closed = EditCursorCell(g, 0);  // 0: refused, the editor stays open
                return closed == 1   ? GRID_EVENT_EDIT_COMMITTED
                       : closed == 0 ? GRID_EVENT_EDIT_REFUSED
                                     : GRID_EVENT_EDIT_CANCELLED;
            }
            return EditCursorCell(g, 1) == 1 ? GRID_EVENT_EDIT_STARTED : GRID_EVENT_EDIT_REFUSED;
        case GRID_MENU_ESCAPE:
            if (g.parentGrid != 0 && g.editing <= 0) return CollapseRowGadget(g, -1, -1);
            EditCursorCell(g, -1);
            return GRID_EVENT_EDIT_CANCELLED;
        case GRID_MENU_SPACE:
            return ExpandRowGadget(g, -1);
        case GRID_MENU_UNDO:
            return HistoryKey(g, true);
        case GRID_MENU_REDO:
        case GRID_MENU_REDO_SHIFT:
            return HistoryKey(g, false);
        case GRID_MENU_CONTEXT:
            return ContextMenuAtCursor(g);
        default:
            return result;
    }
}

// A release belongs to the press before it, on the grid that press went to: without one it
// extends nothing. After a double click it ends the click on the cell its first half selected.
int Released(int mx, int my) {
    GridModel& m = Model();
    GridRecord* g = LiveGridOf(m.lastPressGrid);
    bool live = g && g->editing <= 0 && TakesInput(g->gridAccess);
    bool pressed = live && g->gadget == m.pressedGrid;
    bool doubleClicked = live && g->gadget == m.doubleClickedGrid;
    m.pressedGrid = 0;
    m.doubleClickedGrid = 0;
    int result = pressed         ? SelectByMouse(*g, 2, mx, my)
                 : doubleClicked ? EndDoubleClick(*g, mx, my)
                                 : GRID_EVENT_NONE;
    if (g) g->selectingByMouse = 0;
    return result;
}

}  // namespace

int TrackActiveGrid() {
    int mx = MouseX(), my = MouseY();
    bool changed = false, hit = false;
    for (auto& each : Model().grids) {
        GridRecord& g = *each;
        if (g.subGridState >= 1 || g.gadget == 0 || g.window != GridWindow) continue;
        if (g.x <= mx && mx <= g.x + g.width && g.y <= my && my <= g.y + g.height) {
            if (ActiveGrid != g.gadget) changed = true;
            ActiveGrid = g.gadget;
            hit = true;
        }
    }
    if (changed)
        for (auto& each : Model().grids) MarkPictureStale(*each);
    return hit ? 1 : -1;
}

// A move with the left button held belongs to the grid that took the press; without one it
// is a hover over whatever grid lies under the mouse.
int MouseMoved(int mx, int my) {
    int32_t pressed = Model().pressedGrid;
    if (pressed == 0) {
        ShowMouseHover(mx, my);
        return GRID_EVENT_NONE;
    }
    GridRecord* found = LiveGridOf(pressed);
    if (!found) return GRID_EVENT_NONE;
    GridRecord& g = *found;
    if (g.gadget == 0 || g.editing > 0 || !TakesInput(g.gridAccess)) return GRID_EVENT_NONE;
    return FollowMouseDrag(g, mx, my);
}

int DispatchHostEvent(int event, int value) {
    int subType = HostEventType();
    int32_t gadget = HostEventGadget();
    int mx = MouseX();
    int result = GRID_EVENT_NONE;
    ForgetEventCell();
    if (subType == HOST_EVENT_TYPE_LEFT_CLICK || subType == HOST_EVENT_TYPE_RIGHT_CLICK)
        TrackActiveGrid();
    if (event == HOST_EVENT_GADGET) {
        result = GadgetEvent(gadget, subType, mx);
    } else if (event == HOST_EVENT_LEFT_BUTTON_UP) {
        result = Released(mx, MouseY());
    } else if (event == HOST_EVENT_MOUSE_MOVE) {
        result = MouseMoved(mx, MouseY());
    } else if (event == HOST_EVENT_MOUSE_WHEEL || event == HOST_EVENT_MOUSE_HORIZONTAL_WHEEL) {
        bool sideways = event == HOST_EVENT_MOUSE_HORIZONTAL_WHEEL ||
                        (HostEventModifiers() & HOST_MOD_SHIFT) != 0;
        result = ScrollByWheel(mx, MouseY(), HostEventWheelDelta(), sideways);
    }
    GridRecord* active = LiveGridOf(ActiveGrid);
    if (active && active->window != GridWindow) active = nullptr;
    // A key acts on the cursor: one the view left outside a virtual grid's window comes back.
    bool key = event == HOST_EVENT_MENU || event == HOST_EVENT_CHARACTER;
    if (active && key && TakesInput(active->gridAccess) && IsVirtual(*active))
        BringCursorBack(*active);
    if (active && TakesInput(active->gridAccess) && event == HOST_EVENT_MENU)
        result = MenuEvent(*active, value, result);
    if (active && TakesInput(active->gridAccess) && event == HOST_EVENT_CHARACTER)
        result = TypeIntoCell(*active, static_cast<char32_t>(value));
    return static_cast<int8_t>(result);
}

int PerformGridEvent(GridRecord* g, int code) {
    ForgetEventCell();
    switch (static_cast<int8_t>(code)) {
        case GRID_EVENT_SCROLL_HORIZONTAL:
        case GRID_EVENT_SCROLL_VERTICAL: {
            if (g->editing > 0) return -1;
            bool vertical = static_cast<int8_t>(code) == GRID_EVENT_SCROLL_VERTICAL;
            ScrollByBar(*g, HostGetState(vertical ? g->vScrollBar : g->hScrollBar), vertical);
            return 1;
        }
        case GRID_EVENT_EDIT_STARTED:
            return EditCursorCell(*g, 1) == 1 ? 1 : -1;
        case GRID_EVENT_EDIT_COMMITTED:
            if (g->editing <= 0) return -1;
            return EditCursorCell(*g, 0) == 1 ? 1 : -1;
        case GRID_EVENT_EDIT_CANCELLED:
            EditCursorCell(*g, -1);
            return g->parentGrid != 0 && g->editing <= 0 ? 1 : -1;
        case GRID_EVENT_ROW_EXPANDED:
            ExpandRowGadget(*g, -1);
            return 1;
        case GRID_EVENT_UNDONE:
            return UndoGridStep(*g) == 1 ? 1 : -1;
        case GRID_EVENT_REDONE:
            return RedoGridStep(*g) == 1 ? 1 : -1;
        case GRID_EVENT_ROW_COLLAPSED:
            if (g->parentGrid == 0 || g->editing > 0) return -1;
            CollapseRowGadget(*g, -1, -1);
            return 1;
        default:
            return -1;
    }
}

}  // namespace gridgadget
