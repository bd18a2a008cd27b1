// In-place editors: a native editor gadget laid over the cursor cell, chosen by the column's
// editor kind; check-box cells toggle instead.
#pragma once

#include <string>

#include "model/grid_record.h"

namespace gridgadget {

// request above 0 opens (or toggles a check box), 0 commits, below 0 cancels. The commit stores
// into the cell the editor was opened on, wherever sorts, inserts and deletes have moved it.
// Returns 0 when an open request is refused or a commit is (a number column given no number:
// the editor stays open), -1 when a commit stored nothing (the editor gadget or the edited
// cell is gone, and the edit is cancelled), otherwise 1.
int EditCursorCell(GridRecord& g, int request);
// Fills the open list or combo editor from items separated by CR LF; selects the cell's item.
void FillEditorItems(GridRecord& g, const std::string& items, int kind,
                     const std::string& cellText);
// Lets the mouse pick an item of an open list editor; subType 2 (double click) commits.
void TrackListEditorMouse(GridRecord& g, int subType);

}  // namespace gridgadget
