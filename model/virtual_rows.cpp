// The window of a virtual grid over its source's rows, and the source's answers caught.
#include "model/virtual_rows.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "model/grid_registry.h"

namespace gridgadget {

namespace {

constexpr int kKeptRowsAtLeast = 1024;  // fetched rows kept before the ones out of view go

bool Fetched(const VirtualRows& v, int r, int column) {
    return (v.fetched[static_cast<size_t>(r)][column >> 6] >> (column & 63)) & 1;
}

void MarkFetched(GridRecord& g, int r, int column) {
    VirtualRows& v = *g.virtualRows;
    auto& mask = v.fetched[static_cast<size_t>(r)];
    if (mask[0] == 0 && mask[1] == 0) v.filledRows.push_back(SourceRowOf(g, r));
    mask[column >> 6] |= uint64_t{1} << (column & 63);
}

// Empties the window row's cells and forgets they were fetched.
void EmptyRow(GridRecord& g, int r) {
    auto& mask = g.virtualRows->fetched[static_cast<size_t>(r)];
    if (mask[0] == 0 && mask[1] == 0) return;
    for (Cell& cell : g.rows[static_cast<size_t>(r)].cells) cell.text.Clear();
    mask = {0, 0};
}

// A corner's source row from its local field, and the field and park for the window as it
// stands. A corner parked between the frozen rows and the window's rows stands on the first of
// these, one parked below the window on its last.
int64_t CornerSource(const GridRecord& g, int16_t local, int64_t park) {
    if (park >= 0) return park;
    return local >= 0 ? SourceRowOf(g, local) : -1;
}
void PlaceCorner(const GridRecord& g, int64_t source, int16_t& local, int64_t& park) {
    park = -1;
    if (source < 0) return;
    int at = LocalRowOf(g, source);
    if (at >= 0) {
        local = static_cast<int16_t>(at);
        return;
    }
    park = source;
    int last = std::max(g.rowCount - 1, 0);
    bool above = source < SourceRowOf(g, std::min<int>(g.frozenRows, last));
    local = static_cast<int16_t>(above ? std::min<int>(g.frozenRows, last) : last);
}

// What the painter keeps between frames names local rows: after a move it names others.
void ForgetFrameCaches(GridRecord& g) {
    g.bandKeys.clear();
    g.lastBands.clear();
    g.rowCellKeys.clear();
    g.keyedRowCount = -1;
    g.reusableFrom = 0;
    for (auto& write : g.lastWrites) write = {};
    TouchColumns(g);
}

// The source row of local row r of a window at base.
int64_t SourceRowAt(const GridRecord& g, int64_t base, int r) {
    return r < g.frozenRows ? r : base + r;
}

// Empties the rows past the frozen ones that hold fetched cells; the others are empty already.
void EmptyFilledRows(GridRecord& g) {
    VirtualRows& v = *g.virtualRows;
    for (int64_t row : v.filledRows) {
        int r = LocalRowOf(g, row);
        if (r >= g.frozenRows) EmptyRow(g, r);
    }
    std::erase_if(v.filledRows, [&](int64_t row) { return row >= g.frozenRows; });
}

// A window that moves past all its rows keeps them where they are, emptied and renumbered; the
// frozen rows stay the source's first.
void RenumberWindow(GridRecord& g, int64_t base) {
    EmptyFilledRows(g);
    for (int r = g.frozenRows; r < g.rowCount; ++r)
        g.rows[static_cast<size_t>(r)].id = VirtualRowId(base + r);
}

// A window of the same size moved by fewer rows than it holds past the frozen ones: the rows
// that leave at one end come in at the other, emptied and renumbered, and the rows that stay do
// not move in memory (with frozen rows in front, the rows behind them move along by one handle
// each).
void RollWindow(GridRecord& g, int64_t base) {
    VirtualRows& v = *g.virtualRows;
    int64_t by = base - v.rowBase;
    int size = g.rowCount, frozen = g.frozenRows;
    int leaving = static_cast<int>(by > 0 ? by : -by);
    int first = by > 0 ? frozen : size - leaving;
    for (int r = first; r < first + leaving; ++r) EmptyRow(g, r);
    auto& fetched = v.fetched;
    if (frozen == 0) {
        for (int i = 0; i < leaving; ++i) {
            if (by > 0) {
                g.rows.push_back(std::move(g.rows.front()));
                g.rows.pop_front();
            } else {
                g.rows.push_front(std::move(g.rows.back()));
                g.rows.pop_back();
            }
        }
    } else {
        auto rows = g.rows.begin() + frozen;
        std::rotate(rows, by > 0 ? rows + leaving : g.rows.end() - leaving, g.rows.end());
    }
    auto marks = fetched.begin() + frozen;
    std::rotate(marks, by > 0 ? marks + leaving : fetched.end() - leaving, fetched.end());
    int comeIn = by > 0 ? size - leaving : frozen;
    for (int r = comeIn; r < comeIn + leaving; ++r)
        g.rows[static_cast<size_t>(r)].id = VirtualRowId(base + r);
}

// Rows that stay move along; the others are emptied and come in under their new number.
void ShiftWindow(GridRecord& g, int64_t base, int size) {
    VirtualRows& v = *g.virtualRows;
    RowRing<CellRow> rows;
    rows.reserve(static_cast<size_t>(size));
    std::vector<std::array<uint64_t, 2>> fetched(static_cast<size_t>(size), {0, 0});
    std::vector<CellRow> spare;
    for (int r = g.frozenRows; r < g.rowCount; ++r) {
        int64_t source = v.rowBase + r;
        if (source >= base + g.frozenRows && source < base + size) continue;
        EmptyRow(g, r);
        spare.push_back(std::move(g.rows[static_cast<size_t>(r)]));
    }
    for (int r = 0; r < size; ++r) {
        int64_t source = SourceRowAt(g, base, r);
        int old = LocalRowOf(g, source);
        if (old >= 0) {
            rows.push_back(std::move(g.rows[static_cast<size_t>(old)]));
            fetched[static_cast<size_t>(r)] = v.fetched[static_cast<size_t>(old)];
            continue;
        }
        CellRow row;
        if (!spare.empty()) {
            row = std::move(spare.back());
            spare.pop_back();
        }
        row.cells.resize(static_cast<size_t>(g.slotCount));
        row.id = VirtualRowId(source);
        rows.push_back(std::move(row));
    }
    g.rows.swap(rows);
    v.fetched.swap(fetched);
}

}  // namespace

int LocalRowOf(const GridRecord& g, int64_t sourceRow) {
    if (sourceRow >= 0 && sourceRow < g.frozenRows && sourceRow < g.rowCount)
        return static_cast<int>(sourceRow);
    int64_t at = sourceRow - (g.virtualRows ? g.virtualRows->rowBase : 0);
    return at >= g.frozenRows && at >= 0 && at < g.rowCount ? static_cast<int>(at) : -1;
}

int64_t CursorSourceRow(const GridRecord& g) {
    if (!g.virtualRows) return g.cursorRow;
    return CornerSource(g, g.cursorRow, g.virtualRows->cursorPark);
}

int64_t AnchorSourceRow(const GridRecord& g) {
    if (!g.virtualRows) return g.anchorRow;
    return CornerSource(g, g.anchorRow, g.virtualRows->anchorPark);
}

void SettleCorners(GridRecord& g, int row, bool single) {
    VirtualRows& v = *g.virtualRows;
    v.cursorPark = -1;
    if (single) v.anchorPark = v.originPark = -1;
    int64_t anchor = AnchorSourceRow(g), cursor = CursorSourceRow(g);
    if (row == -1) {
        cursor = v.sourceRows - 1;
        if (single) anchor = 0;
    }
    if (cursor < anchor) std::swap(cursor, anchor);
    PlaceCorner(g, anchor, g.anchorRow, v.anchorPark);
    PlaceCorner(g, cursor, g.cursorRow, v.cursorPark);
}

void SetCursorSourceRow(GridRecord& g, int64_t row) {
    PlaceCorner(g, row, g.cursorRow, g.virtualRows->cursorPark);
}

void CornersAtOrigin(GridRecord& g, int originRow) {
    VirtualRows& v = *g.virtualRows;
    int64_t origin = originRow >= 0 ? CornerSource(g, g.originRow, v.originPark) : 0;
    int64_t end = originRow >= 0 ? origin : v.sourceRows - 1;
    PlaceCorner(g, origin, g.anchorRow, v.anchorPark);
    PlaceCorner(g, end, g.cursorRow, v.cursorPark);
}

int64_t AskRowCount(GridDataSource& source) {
    try {
        return std::max<int64_t>(source.RowCount(), 0);
    } catch (...) {
        return 0;
    }
}

const std::string& ReadSourceCell(GridRecord& g, int column, int64_t row) {
    VirtualRows& v = *g.virtualRows;
    v.scratch.clear();
    try {
        v.source->CellText(column, row, v.scratch);
    } catch (...) {
        v.scratch.clear();
    }
    return v.scratch;
}

bool WriteSourceCell(GridRecord& g, int column, int64_t row, std::string_view text) {
    VirtualRows& v = *g.virtualRows;
    bool taken = false;
    try {
        taken = v.source->SetCellText(column, row, text);
    } catch (...) {
        taken = false;
    }
    if (!taken) return false;
    // The window holds what the source keeps, which may differ from what it was given (a
    // database column that stores "007" as 7).
    int r = LocalRowOf(g, row);
    if (r >= 0) {
        g.rows[static_cast<size_t>(r)].cells[g.slotOf[column]].text.Assign(
            ReadSourceCell(g, column, row));
        MarkFetched(g, r, column);
    }
    return true;
}

bool AskSort(GridRecord& g, const int* columns, const int* directions, int count) {
    try {
        return g.virtualRows->source->Sort(columns, directions, count);
    } catch (...) {
        return false;
    }
}

void FetchCell(GridRecord& g, int column, int r) {
    VirtualRows& v = *g.virtualRows;
    if (r < 0 || r >= g.rowCount || column < 0 || column >= g.columnCount) return;
    if (Fetched(v, r, column)) return;
    const std::string& text = ReadSourceCell(g, column, SourceRowOf(g, r));
    g.rows[static_cast<size_t>(r)].cells[g.slotOf[column]].text.Assign(text);
    MarkFetched(g, r, column);
}

void ForgetFetched(GridRecord& g, int64_t first, int64_t count) {
    VirtualRows& v = *g.virtualRows;
    int64_t end = count < 0 ? INT64_MAX : first + count;
    std::vector<int64_t> kept;
    for (int64_t row : v.filledRows) {
        int r = LocalRowOf(g, row);
        if (r >= 0 && row >= first && row < end)
            EmptyRow(g, r);
        else if (r >= 0)
            kept.push_back(row);
    }
    v.filledRows.swap(kept);
    TouchColumns(g);
}

void LetGoOfRowsOutside(GridRecord& g, int first, int last) {
    VirtualRows& v = *g.virtualRows;
    size_t most = std::max<size_t>(kKeptRowsAtLeast, 4 * static_cast<size_t>(last - first + 1));
    if (v.filledRows.size() <= most) return;
    std::vector<int64_t> kept;
    for (int64_t row : v.filledRows) {
        int r = LocalRowOf(g, row);
        if ((r >= first && r <= last) || (r >= 0 && r < g.frozenRows))
            kept.push_back(row);
        else if (r >= 0)
            EmptyRow(g, r);
    }
    v.filledRows.swap(kept);
}

int WantedWindowRows(const GridRecord& g) {
    int rowHeight = std::max<int>(g.defaultRowHeight, 1);
    int inView = std::max<int>(g.height, g.imageHeight) / rowHeight + 2;
    int64_t wanted = std::clamp(int64_t{8} * inView, int64_t{kWindowRows}, int64_t{kMaxRows});
    return static_cast<int>(std::min(wanted, g.virtualRows->sourceRows));
}

void PlaceWindow(GridRecord& g, int64_t base, int size) {
    VirtualRows& v = *g.virtualRows;
    GRID_ASSERT(g.frozenRows <= size || base == 0, "the frozen rows stay in the window");
    int64_t cursor = CornerSource(g, g.cursorRow, v.cursorPark);
    int64_t anchor = CornerSource(g, g.anchorRow, v.anchorPark);
    int64_t origin = CornerSource(g, g.originRow, v.originPark);
    int64_t press = g.pressRow >= 0 ? SourceRowOf(g, g.pressRow) : -1;
    int64_t first = SourceRowOf(g, g.firstVisibleRow);
    // The rows past the frozen ones hold none of their new rows once moved by as many.
    bool apart = std::abs(base - v.rowBase) >= size - g.frozenRows;
    if (size == g.rowCount && apart) {
        RenumberWindow(g, base);
    } else if (size == g.rowCount) {
        RollWindow(g, base);
    } else {
        ShiftWindow(g, base, size);
    }
    v.rowBase = base;
    g.rowCount = static_cast<int16_t>(size);
    g.cellCount = g.rowCount * g.columnCount;
    std::erase_if(v.filledRows, [&](int64_t row) { return LocalRowOf(g, row) < 0; });
    PlaceCorner(g, cursor, g.cursorRow, v.cursorPark);
    PlaceCorner(g, anchor, g.anchorRow, v.anchorPark);
    PlaceCorner(g, origin, g.originRow, v.originPark);
    g.pressRow = static_cast<int16_t>(press >= 0 ? LocalRowOf(g, press) : -1);
    int least = std::min<int>(g.frozenRows, std::max(size - 1, 0));
    g.firstVisibleRow =
        static_cast<int16_t>(std::clamp<int64_t>(first - base, least, std::max(size - 1, 0)));
    g.lastVisibleRow = std::min<int16_t>(g.lastVisibleRow, g.rowCount);
    ForgetFrameCaches(g);
}

void FreezeSourceRows(GridRecord& g, int frozen) {
    VirtualRows& v = *g.virtualRows;
    int64_t cursor = CursorSourceRow(g), anchor = AnchorSourceRow(g);
    int64_t origin = CornerSource(g, g.originRow, v.originPark);
    int64_t first = SourceRowOf(g, g.firstVisibleRow);
    for (int r = 0; r < g.rowCount; ++r) EmptyRow(g, r);
    v.filledRows.clear();
    // Every window holds kWindowRows rows at least, or all the source's.
    g.frozenRows = static_cast<int16_t>(
        std::clamp<int>(frozen, 0, std::min<int>(g.rowCount, kMostFrozenRows)));
    first = std::max<int64_t>(first, g.frozenRows);
    v.rowBase = WindowBaseAround(g, first, g.rowCount);
    for (int r = 0; r < g.rowCount; ++r)
        g.rows[static_cast<size_t>(r)].id = VirtualRowId(SourceRowAt(g, v.rowBase, r));
    PlaceCorner(g, cursor, g.cursorRow, v.cursorPark);
    PlaceCorner(g, anchor, g.anchorRow, v.anchorPark);
    PlaceCorner(g, origin, g.originRow, v.originPark);
    g.pressRow = -1;
    g.firstVisibleRow = static_cast<int16_t>(std::max(LocalRowOf(g, first), 0));
    ForgetFrameCaches(g);
}

int64_t WindowBaseAround(const GridRecord& g, int64_t sourceRow, int size) {
    int frozen = std::min<int>(g.frozenRows, size);
    int64_t base = sourceRow - (frozen + (size - frozen) / 2);
    return std::clamp<int64_t>(base, 0, std::max<int64_t>(g.virtualRows->sourceRows - size, 0));
}

bool HoldInWindow(GridRecord& g, int64_t sourceRow) {
    VirtualRows& v = *g.virtualRows;
    int size = WantedWindowRows(g);
    if (sourceRow < g.frozenRows && size == g.rowCount) return false;  // frozen rows stay
    // The view moves over the rows past the frozen ones: the margin is kept inside those.
    int64_t margin = (size - g.frozenRows) / kWindowMarginShare;
    int64_t low = v.rowBase + g.frozenRows, end = v.rowBase + size;
    bool held = size == g.rowCount && sourceRow >= low && sourceRow < end &&
                (sourceRow - low >= margin || v.rowBase == 0) &&
                (end - sourceRow > margin || end >= v.sourceRows);
    if (held) return false;
    PlaceWindow(g, WindowBaseAround(g, sourceRow, size), size);
    return true;
}

}  // namespace gridgadget
