// Widths a person sets with the mouse as steps of the grid's history: a border drag from its
// press to its release, and the fit of a double click on a border, one step with the drag its
// first click made.
#pragma once

#include "model/records.h"

namespace gridgadget {

// A drag of column's border starts: the width it has now is the one to come back to.
void BeginWidthDrag(GridRecord& g, int column);
// The drag of column ended with its release: a width that changed is kept as a step.
void EndWidthDrag(GridRecord& g, int column);
// A double click on column's border fits it (AutoFitColumn) as a step; when the click before
// it ended a drag of that column, which was the last step kept, the fit joins that step, so
// that one undo gives back the width from before the double click. 1 when fitted, else -1.
int FitColumnByMouse(GridRecord& g, int column);

}  // namespace gridgadget
