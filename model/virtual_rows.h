// A virtual grid's rows: local rows and source rows, the cells asked of the source (never
// throwing), and the window moved over the source's rows.
//
//   FetchCells (painter, editor, tooltips, readers) -> ReadSourceCell -> the row's cells
//   WriteSourceCell (edits, pastes, undo) -> the source, then the row's cell when in the window
//   PlaceWindow (a move of the view, a jump, a change of the row count) -> rows, corners, view
//   and frame caches shifted by the same amount; nothing is fetched
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/records.h"

namespace gridgadget {

inline bool IsVirtual(const GridRecord& g) {
    return g.virtualRows != nullptr;
}

// The rows a window holds at least, and how far from its edges the view stays: a page of a tall
// view fits in the margin, so a key or the wheel never runs into the window's edge.
inline constexpr int kWindowRows = 8192;
inline constexpr int kWindowMarginShare = 4;  // the margin is a quarter of the window
// The most rows a virtual grid freezes: half the smallest window, so that the window keeps as
// many rows again past them for the view to move over.
inline constexpr int kMostFrozenRows = kWindowRows / 2;

// Row ids of a virtual grid name their source row, so that an undo step or an open editor finds
// the row whatever window holds it. They lie far above the ids stored rows get.
inline constexpr uint64_t kVirtualRowIds = uint64_t{1} << 62;
inline uint64_t VirtualRowId(int64_t sourceRow) {
    return kVirtualRowIds + static_cast<uint64_t>(sourceRow);
}
// The source row a virtual row id names; -1 for another id.
inline int64_t SourceRowOfId(uint64_t id) {
    return id >= kVirtualRowIds ? static_cast<int64_t>(id - kVirtualRowIds) : -1;
}

// The source row of local row r of a virtual grid (r itself in a stored grid): the frozen rows
// are the source's first, the window's other rows follow from rowBase.
inline int64_t SourceRowOf(const GridRecord& g, int r) {
    return g.virtualRows && r >= g.frozenRows ? g.virtualRows->rowBase + r : r;
}
// The local row of a source row; -1 when the window does not hold it.
int LocalRowOf(const GridRecord& g, int64_t sourceRow);
// The source rows of the cursor, the anchor and the origin, wherever they lie.
int64_t CursorSourceRow(const GridRecord& g);
int64_t AnchorSourceRow(const GridRecord& g);
// Once the cursor row (and for a single selection the anchor and origin rows) were set in local
// rows: what they name now is in the window, a whole-line row (-1) spans the source's rows, and
// the corners stand in source order.
void SettleCorners(GridRecord& g, int row, bool single);
// Once a span restarted its corners from the origin row (local, -1 for whole lines): they name
// the origin's source row, wherever it lies.
void CornersAtOrigin(GridRecord& g, int originRow);
// The cursor at a source row, parked when the window does not hold it; the anchor stays.
void SetCursorSourceRow(GridRecord& g, int64_t row);
// A source row as an int read-out: -1 past the int range.
inline int IntRow(int64_t row) {
    return row > INT32_MAX ? -1 : static_cast<int>(row);
}

// The source's answers, caught: a throwing RowCount counts as no rows, a throwing CellText as an
// empty text, a throwing write or sort as a refusal.
int64_t AskRowCount(GridDataSource& source);
// The cell's text as the source gives it now, in memory kept by the grid until the next read.
const std::string& ReadSourceCell(GridRecord& g, int column, int64_t row);
// Writes the text through the source; true when it took it, and then a window row holding the
// cell holds the text the source gives back for it. No repaint.
bool WriteSourceCell(GridRecord& g, int column, int64_t row, std::string_view text);
bool AskSort(GridRecord& g, const int* columns, const int* directions, int count);

// Asks the source for cell (column, r) of the window unless it was asked since the row came in.
void FetchCell(GridRecord& g, int column, int r);
// Forgets what was fetched for source rows first .. first + count - 1 (count below 0: every
// row), so that the next reads ask again; the window's cells go empty.
void ForgetFetched(GridRecord& g, int64_t first, int64_t count);
// Once many rows were fetched, empties those outside local rows first .. last.
void LetGoOfRowsOutside(GridRecord& g, int first, int last);

// The window's size for the grid's view and the source's rows.
int WantedWindowRows(const GridRecord& g);
// Moves and sizes the window: rows that stay keep their cells, rows that come in are empty,
// every local row index of the grid shifts by the same amount (corners outside are parked),
// and the view is clamped inside. No fetch, no repaint.
void PlaceWindow(GridRecord& g, int64_t base, int size);
// The window's base (rowBase) for a window of `size` rows whose rows past the frozen ones hold
// the source row in their middle, kept inside the source's rows.
int64_t WindowBaseAround(const GridRecord& g, int64_t sourceRow, int size);
// Makes the source's first `frozen` rows (at most kMostFrozenRows) the window's first rows, which
// stay whatever part of the source the rest of the window holds: local row r is then source row
// r below the count and rowBase + r from it on. The window's cells are emptied; corners and the
// view keep their source rows.
void FreezeSourceRows(GridRecord& g, int frozen);
// Places the window so that it holds the source row with the margin around it, where the
// source has rows there; false when the window stays.
bool HoldInWindow(GridRecord& g, int64_t sourceRow);

}  // namespace gridgadget
