// UndoGridStep | RedoGridStep -> CloseUndoSteps -> StepToUndo | StepToRedo -> SwapStep
//   (StepFits: every row and column still there; then SwapWidth per column width, SwapRowOrder
//   per sort and SwapRun per run of cells, last first for an undo, first first for a redo) ->
//   StepUndone | StepRedone (bytes counted anew) -> TouchChanged -> SelectChanged (SetCursorCell,
//   or ScrollGridTo where the cursor stayed, brings the top-left cell into view)
//
// A virtual grid's steps name source rows and swap through the source (SwapSourceRun).
// Swapping leaves in the step what the grid held, so the same step redoes what it undid.
// Texts and row orders can be swapped in either order: cells are found by their row's id.
#include "interact/undo_redo.h"

#include <algorithm>
#include <climits>
#include <deque>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "interact/cursor.h"
#include "layout/view_position.h"
#include "layout/virtual_window.h"
#include "model/attribute_store.h"
#include "model/grid_registry.h"
#include "model/stale.h"
#include "model/undo_step.h"
#include "model/virtual_rows.h"

namespace gridgadget {

namespace {

// Where each row of a grid stands now, by id: the place it was last seen is tried first.
class RowFinder {
  public:
    explicit RowFinder(const GridRecord& g) : g_(g) {}
    int Find(uint64_t id, int hint) {
        if (hint >= 0 && hint < g_.rowCount && g_.rows[hint].id == id) return hint;
        if (index_.empty())
            for (int r = 0; r < g_.rowCount; ++r) index_.emplace(g_.rows[r].id, r);
        auto found = index_.find(id);
        return found == index_.end() ? -1 : found->second;
    }

  private:
    const GridRecord& g_;
    std::unordered_map<uint64_t, int> index_;
};

// The cells a step changed, as the box around them.
// Rows are a virtual grid's source rows.
struct ChangedBox {
    int left = INT_MAX, right = -1;
    int64_t top = INT64_MAX, bottom = -1;
    void Add(int firstColumn, int lastColumn, int64_t row) {
        left = std::min(left, firstColumn);
        right = std::max(right, lastColumn);
        top = std::min(top, row);
        bottom = std::max(bottom, row);
    }
    bool Empty() const { return right < 0; }
};

// Whether the step's rows and columns are all still in the grid, as they are while the
// history lives: a structural change clears it.
// A virtual grid's step: every run's source row still there; it holds no row orders.
bool SourceStepFits(const GridRecord& g, const UndoStepRecord& step) {
    for (const UndoTextRun& run : step.runs) {
        int64_t row = SourceRowOfId(run.row);
        if (row < 0 || row >= g.virtualRows->sourceRows || run.column + run.count > g.columnCount)
            return false;
    }
    return step.orders.empty();
}

bool StepFits(const GridRecord& g, const UndoStepRecord& step) {
    if (IsVirtual(g)) return SourceStepFits(g, step);
    for (const UndoColumnWidth& width : step.widths)
        if (width.column < 0 || width.column >= g.columnCount) return false;
    RowFinder finder(g);
    for (const UndoTextRun& run : step.runs)
        if (finder.Find(run.row, run.rowIndex) < 0 || run.column + run.count > g.columnCount)
            return false;
    for (const UndoRowOrder& order : step.orders) {
        if (order.rows.size() != g.rows.size()) return false;
        std::vector<bool> seen(g.rows.size(), false);
        for (uint64_t id : order.rows) {
            int r = finder.Find(id, -1);
            if (r < 0 || seen[r]) return false;
            seen[r] = true;
        }
    }
    return true;
}

void SwapRowOrder(GridRecord& g, UndoRowOrder& order) {
    RowFinder finder(g);
    std::vector<int> from;
    from.reserve(order.rows.size());
    for (uint64_t id : order.rows) from.push_back(finder.Find(id, -1));
    std::vector<uint64_t> shown;
    shown.reserve(g.rows.size());
    for (const CellRow& row : g.rows) shown.push_back(row.id);
    RowRing<CellRow> reordered;
    reordered.reserve(from.size());
    for (int r : from) reordered.push_back(std::move(g.rows[r]));
    g.rows.swap(reordered);
    order.rows.swap(shown);
    std::swap(g.sortColumn, order.sortColumn);
    std::swap(g.sortDirection, order.sortDirection);
    std::swap(g.sortKeys, order.sortKeys);
    std::swap(g.sortKeyCount, order.sortKeyCount);
    std::swap(g.anchorColumn, order.anchorColumn);
    std::swap(g.anchorRow, order.anchorRow);
    std::swap(g.cursorColumn, order.cursorColumn);
    std::swap(g.cursorRow, order.cursorRow);
    TouchColumns(g);
}

// The run's texts go into its cells; what the cells held goes to `swapped`.
void SwapRun(GridRecord& g, const std::string& texts, UndoTextRun& run, int row,
             std::string& swapped) {
    size_t at = run.offset;
    run.offset = swapped.size();
    run.rowIndex = static_cast<int16_t>(row);
    CellRow& cells = g.rows[row];
    for (int k = 0; k < run.count; ++k) {
        CellText& text = cells.cells[g.slotOf[run.column + k]].text;
        std::string_view stored = ReadUndoText(texts, at);
        AppendUndoText(swapped, text.View());
        text.Assign(stored);
    }
}

// The same through a virtual grid's source, wherever its window stands: what the source holds
// goes to `swapped`.
void SwapSourceRun(GridRecord& g, const std::string& texts, UndoTextRun& run, int64_t row,
                   std::string& swapped) {
    size_t at = run.offset;
    run.offset = swapped.size();
    for (int k = 0; k < run.count; ++k) {
        std::string_view stored = ReadUndoText(texts, at);
        AppendUndoText(swapped, ReadSourceCell(g, run.column + k, row));
        WriteSourceCell(g, run.column + k, row, stored);
    }
}

void SwapTexts(GridRecord& g, UndoStepRecord& step, bool undo, ChangedBox& box) {
    if (step.runs.empty()) return;
    RowFinder finder(g);
    std::string swapped;
    swapped.reserve(step.texts.size() + step.texts.size() / 16);
    auto swap = [&](UndoTextRun& run) {
        if (IsVirtual(g)) {
            int64_t row = SourceRowOfId(run.row);
            SwapSourceRun(g, step.texts, run, row, swapped);
            box.Add(run.column, run.column + run.count - 1, row);
            return;
        }
        int row = finder.Find(run.row, run.rowIndex);
        SwapRun(g, step.texts, run, row, swapped);
        box.Add(run.column, run.column + run.count - 1, row);
    };
    if (undo)
        std::for_each(step.runs.rbegin(), step.runs.rend(), swap);
    else
        std::for_each(step.runs.begin(), step.runs.end(), swap);
    step.texts.swap(swapped);
    TrimUndoTexts(step.texts);
}

void SwapWidth(GridRecord& g, UndoColumnWidth& width) {
    int16_t now = StoredColumnWidthOf(g, width.column);
    StoreColumnWidth(g, width.column, width.width);
    width.width = now;
}

bool SwapStep(GridRecord& g, UndoStepRecord& step, bool undo, ChangedBox& box) {
    if (!StepFits(g, step)) return false;
    if (undo)
        for (auto width = step.widths.rbegin(); width != step.widths.rend(); ++width)
            SwapWidth(g, *width);
    else
        for (UndoColumnWidth& width : step.widths) SwapWidth(g, width);
    if (undo)
        for (auto order = step.orders.rbegin(); order != step.orders.rend(); ++order)
            SwapRowOrder(g, *order);
    else
        for (UndoRowOrder& order : step.orders) SwapRowOrder(g, order);
    SwapTexts(g, step, undo, box);
    return true;
}

// The changed columns' sums are read again; a single changed row is one cell per column, which
// the totals row reads alone.
void TouchChanged(GridRecord& g, const ChangedBox& box) {
    for (int c = box.left; c <= box.right; ++c) {
        uint64_t before = g.ColumnStamp(c);
        TouchColumns(g, c);
        if (box.top == box.bottom && !IsVirtual(g))
            g.lastWrites[c] = {static_cast<int>(box.top), before, g.ColumnStamp(c)};
    }
}

// A virtual grid's window goes to the box's top row; its bottom row may lie beyond the window.
void SelectChangedSourceRows(GridRecord& g, const ChangedBox& box) {
    MoveWindowTo(g, box.top);
    int top = LocalRowOf(g, box.top);
    SetCursorCell(g, 0, box.left, top);
    if (top < g.firstVisibleRow || top > g.lastVisibleRow) ScrollGridTo(g, top, 1);
    if (box.left < g.firstVisibleColumn || box.left > g.lastVisibleColumn)
        ScrollGridTo(g, box.left, 0);
    g.cursorColumn = static_cast<int8_t>(box.right);
    SetCursorSourceRow(g, box.bottom);
}

void SelectChanged(GridRecord& g, const ChangedBox& box) {
    if (IsVirtual(g)) return SelectChangedSourceRows(g, box);
    int top = static_cast<int>(box.top);
    SetCursorCell(g, 0, box.left, top);
    // SetCursorCell scrolls only when the cursor moves; one already on the cell may have been
    // scrolled away from with the bars.
    if (top < g.firstVisibleRow || top > g.lastVisibleRow) ScrollGridTo(g, top, 1);
    if (box.left < g.firstVisibleColumn || box.left > g.lastVisibleColumn)
        ScrollGridTo(g, box.left, 0);
    g.cursorColumn = static_cast<int8_t>(box.right);
    g.cursorRow = static_cast<int16_t>(box.bottom);
}

int ApplyStep(GridRecord& g, bool undo) {
    if (g.editing > 0) return 0;
    CloseUndoSteps(g);
    UndoStepRecord* step = undo ? StepToUndo(g) : StepToRedo(g);
    if (!step) return 0;
    int64_t bytesBefore = step->Bytes();
    ChangedBox box;
    if (!SwapStep(g, *step, undo, box)) {
        ClearUndoHistory(g);
        return 0;
    }
    if (undo)
        StepUndone(g, bytesBefore);
    else
        StepRedone(g, bytesBefore);
    MarkPictureStale(g);
    if (!box.Empty()) {
        TouchChanged(g, box);
        SelectChanged(g, box);
    }
    return 1;
}

}  // namespace

int UndoGridStep(GridRecord& g) {
    return ApplyStep(g, true);
}

int RedoGridStep(GridRecord& g) {
    return ApplyStep(g, false);
}

}  // namespace gridgadget
