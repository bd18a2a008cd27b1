// Moving a virtual grid's window with its view: the window follows the first visible row, a
// jump takes the window along, and the vertical scroll bar counts source rows.
//   RecentreWindow (the apply point, before the bars are fitted) -> HoldInWindow -> PlaceWindow
//   ScrollToSourceRow (a bar event) -> MoveWindowTo -> ScrollGridTo
//   BringCursorBack (a key on a grid whose cursor lies outside the window) -> MoveWindowTo
#pragma once

#include <cstdint>

#include "model/records.h"

namespace gridgadget {

// Places the window around the source row where it does not hold it with its margin; the view
// is fitted again at the apply point.
void MoveWindowTo(GridRecord& g, int64_t sourceRow);
// The window around the view's first row, once the view moved.
void RecentreWindow(GridRecord& g);
// The largest first visible row in source rows: the bar's maximum.
int64_t VirtualScrollMaximum(GridRecord& g);
// The view's first row at a source row, as a scroll bar sets it.
void ScrollToSourceRow(GridRecord& g, int64_t row);
// A cursor outside the window comes back into it, and the view shows it.
void BringCursorBack(GridRecord& g);

}  // namespace gridgadget
