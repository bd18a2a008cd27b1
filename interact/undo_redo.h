// Undoing and redoing the steps of a grid's history (model/undo_history.h).
#pragma once

#include "model/records.h"

namespace gridgadget {

// The last kept step of g is undone, or the first undone one redone: its cells get their texts
// back (and a sort its row order, sort marker and selection), the cursor and selection go to
// the cells it changed, scrolled into view, and g is marked for one repaint. 1 done, 0 nothing
// to do (also while an editor is open; a step the application left open is closed first).
int UndoGridStep(GridRecord& g);
int RedoGridStep(GridRecord& g);

}  // namespace gridgadget
