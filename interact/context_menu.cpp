// ContextMenuByMouse -> HitTest -> (a cell outside the selection: SetCursorCell) -> NoteEventCell
// ContextMenuAtCursor -> NoteEventCell
#include "interact/context_menu.h"

#include "gridgadget/grid_constants.h"
#include "interact/cursor.h"
#include "layout/grid_hits.h"
#include "model/event_cell.h"

namespace gridgadget {

namespace {

bool InsideSelection(const GridRecord& g, int column, int row) {
    return g.cursorColumn >= 0 && column >= g.anchorColumn && column <= g.cursorColumn &&
           row >= g.anchorRow && row <= g.cursorRow;
}

}  // namespace

int ContextMenuByMouse(GridRecord& g, int mx, int my) {
    GridHit hit = HitTest(g, LayOutGrid(g), mx, my);
    int column = kWholeLine, row = kWholeLine;
    switch (hit.place) {
        case GridPlace::kCell:
            column = hit.column;
            row = hit.row;
            if (!InsideSelection(g, column, row)) SetCursorCell(g, 0, column, row);
            break;
        case GridPlace::kColumnHeader:
            column = hit.column;
            break;
        case GridPlace::kColumnBorder:
            column = hit.border;  // the header of the column whose border it is
            break;
        case GridPlace::kRowHeader:
            row = hit.row;
            break;
        case GridPlace::kCorner:
            break;
        case GridPlace::kTotals:
            column = hit.column;
            row = g.rowCount;  // the totals row, numbered after the last data row
            break;
        default:
            return GRID_EVENT_NONE;
    }
    NoteEventCell(g, GRID_EVENT_CONTEXT_MENU, column, row);
    return GRID_EVENT_CONTEXT_MENU;
}

int ContextMenuAtCursor(GridRecord& g) {
    NoteEventCell(g, GRID_EVENT_CONTEXT_MENU, g.cursorColumn, g.cursorRow);
    return GRID_EVENT_CONTEXT_MENU;
}

}  // namespace gridgadget
