// The public undo and redo calls: a grid's history of steps, grouped, undone, redone, bounded.
// Each call opens ApplyChangesAtExit (api/public_entry.h): on return, what it marked stale is
// fitted and painted once.
#include "api/lookup.h"
#include "api/public_entry.h"
#include "gridgadget/grid.h"
#include "interact/undo_redo.h"
#include "model/undo_history.h"
#include "model/undo_step.h"

using namespace gridgadget;

namespace {

// An open step that outgrew the bound clears the history when it closes, as Grid_Undo would
// close it.
bool Overflowing(const GridRecord& g) {
    return g.undoDepth > 0 && g.undoOverflow;
}

}  // namespace

int Grid_BeginUndoStep(int grid) {
    ApplyChangesAtExit apply;
    if (GridRecord* g = LookUpLiveGrid(grid)) BeginUndoStep(*g);
    return 0;
}

int Grid_EndUndoStep(int grid) {
    ApplyChangesAtExit apply;
    if (GridRecord* g = LookUpLiveGrid(grid)) EndUndoStep(*g);
    return 0;
}

int Grid_Undo(int grid) {
    ApplyChangesAtExit apply;
    GridRecord* g = LookUpLiveGrid(grid);
    return g ? UndoGridStep(*g) : 0;
}

int Grid_Redo(int grid) {
    ApplyChangesAtExit apply;
    GridRecord* g = LookUpLiveGrid(grid);
    return g ? RedoGridStep(*g) : 0;
}

int Grid_CanUndo(int grid) {
    ApplyChangesAtExit apply;
    GridRecord* g = LookUpLiveGrid(grid);
    return g && !Overflowing(*g) && (StepToUndo(*g) || !g->undoOpen.Empty()) ? 1 : 0;
}

int Grid_CanRedo(int grid) {
    ApplyChangesAtExit apply;
    GridRecord* g = LookUpLiveGrid(grid);
    return g && !Overflowing(*g) && StepToRedo(*g) && g->undoOpen.Empty() ? 1 : 0;
}

int Grid_ClearUndo(int grid) {
    ApplyChangesAtExit apply;
    if (GridRecord* g = LookUpLiveGrid(grid)) ClearUndoHistory(*g);
    return 0;
}

int Grid_SetUndoLimit(int grid, int64_t bytes) {
    ApplyChangesAtExit apply;
    if (GridRecord* g = LookUpLiveGrid(grid)) SetUndoLimit(*g, bytes);
    return 0;
}
