// Recording a step of a grid's history: the places a person changes cells or widths open a
// step, and the writes, sorts and widths inside it note what they replace.
//
//   UndoStep (BeginUndoStep) -> (NoteCellWrite before each cell write | NoteRowOrder before a
//   sort | NoteColumnWidth for a width a person set)* -> ~UndoStep (EndUndoStep; the
//   outermost: the redo steps go, the step is kept, the oldest steps go while the history is
//   over its limit)
//
// StoreCellText notes its own writes; code that writes cell texts directly calls NoteCellWrite
// before each write.
#pragma once

#include <string_view>

#include "model/grid_record.h"

namespace gridgadget {

void BeginUndoStep(GridRecord& g);
void EndUndoStep(GridRecord& g);
// The open steps of g close, as the outermost one would.
void CloseUndoSteps(GridRecord& g);

void RecordCellText(GridRecord& g, const CellRow& cells, int column, int row);
void RecordRowOrder(GridRecord& g);
void RecordColumnWidth(GridRecord& g, int column, int16_t width);
// The text a write replaces in the cell of the row with this id (a virtual grid's row, which the
// window may not hold); rowHint is where the row stands, tried first when the step is undone.
void RecordReplacedText(GridRecord& g, uint64_t rowId, int rowHint, int column,
                        std::string_view text);

// Before the cell (column, row) of g, inside the grid, is written: its text goes to the open
// step. Nothing without one.
inline void NoteCellWrite(GridRecord& g, int column, int row) {
    if (g.undoDepth > 0 && !g.undoOverflow) RecordCellText(g, g.rows[row], column, row);
}
// The same for a writer that holds the row's cells, g.rows[row].
inline void NoteCellWrite(GridRecord& g, const CellRow& cells, int column, int row) {
    if (g.undoDepth > 0 && !g.undoOverflow) RecordCellText(g, cells, column, row);
}
// The same for a cell of a virtual grid's source row, whose text a write replaces.
inline void NoteSourceCellWrite(GridRecord& g, uint64_t rowId, int column, std::string_view text) {
    if (g.undoDepth > 0 && !g.undoOverflow) RecordReplacedText(g, rowId, 0, column, text);
}
// Before g's rows are sorted: their order, the sort marker and the selection go to the open
// step.
inline void NoteRowOrder(GridRecord& g) {
    if (g.undoDepth > 0 && !g.undoOverflow) RecordRowOrder(g);
}

// A column of g, inside the grid, had the stored width `width` (0 the default, -1 hidden) before
// a person set another: it goes to the open step.
inline void NoteColumnWidth(GridRecord& g, int column, int16_t width) {
    if (g.undoDepth > 0 && !g.undoOverflow) RecordColumnWidth(g, column, width);
}

// A writer about to replace about this many bytes of text (a paste: its clipboard text) lets
// the open step take room for them at once, within the history's bound.
void ReserveUndoTexts(GridRecord& g, size_t bytes);

// Keeps a step open for its scope.
class UndoStep {
  public:
    explicit UndoStep(GridRecord& g) : g_(g) { BeginUndoStep(g_); }
    ~UndoStep() { EndUndoStep(g_); }
    UndoStep(const UndoStep&) = delete;
    UndoStep& operator=(const UndoStep&) = delete;

  private:
    GridRecord& g_;
};

}  // namespace gridgadget
