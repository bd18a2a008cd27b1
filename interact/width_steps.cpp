// BeginWidthDrag -> (the stored width at the press)
// EndWidthDrag -> UndoStep -> NoteColumnWidth (when the width changed) -> (the step's number)
// FitColumnByMouse -> (the drag step of the first click, still the last: joins it)
//                  | UndoStep -> AutoFitColumn -> NoteColumnWidth (when the width changed)
#include "interact/width_steps.h"

#include "interact/auto_fit.h"
#include "model/attribute_store.h"
#include "model/undo_step.h"

namespace gridgadget {

void BeginWidthDrag(GridRecord& g, int column) {
    g.dragStartWidth = column >= 0 ? StoredColumnWidthOf(g, column) : 0;
    g.endedDragStep = 0;
}

void EndWidthDrag(GridRecord& g, int column) {
    g.endedDragStep = 0;
    if (column < 0 || column >= g.columnCount) return;
    if (StoredColumnWidthOf(g, column) == g.dragStartWidth) return;
    uint64_t kept = g.undoKept;
    {
        UndoStep step(g);
        NoteColumnWidth(g, column, g.dragStartWidth);
    }
    if (g.undoKept != kept) g.endedDragStep = g.undoKept;
}

namespace {

// The step the drag of column, ended by the double click's first click, kept: still the last
// step and not undone since.
bool JoinsDragStep(const GridRecord& g, int column) {
    return g.endedDragColumn == column && g.endedDragStep != 0 && g.endedDragStep == g.undoKept &&
           g.undoDone == g.undoSteps.size() && !g.undoSteps.empty();
}

}  // namespace

int FitColumnByMouse(GridRecord& g, int column) {
    if (JoinsDragStep(g, column)) return AutoFitColumn(g, column);
    UndoStep step(g);
    int16_t before = column >= 0 && column < g.columnCount ? StoredColumnWidthOf(g, column) : 0;
    int fitted = AutoFitColumn(g, column);
    if (fitted == 1 && StoredColumnWidthOf(g, column) != before) NoteColumnWidth(g, column, before);
    return fitted;
}

}  // namespace gridgadget
