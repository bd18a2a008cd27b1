// The window of a virtual grid over its source's rows, and the source's answers caught.
#include "model/virtual_rows.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "model/grid_registry.h"

namespace gridgadget {

namespace {

constexpr int kKeptRowsAtLeast = 1024;  // fetched rows kept before the ones out of view go

bool Fetched(const VirtualRows& v, int r, int column) {
    return (v.fetched[static_cast<size_t>(r)][column >> 6] >> (column & 63)) & 1;
}

void MarkFetched(VirtualRows& v, int r, int column) {
    auto& mask = v.fetched[static_cast<size_t>(r)];
    if (mask[0] == 0 && mask[1] == 0) v.filledRows.push_back(v.rowBase + r);
    mask[column >> 6] |= uint64_t{1} << (column & 63);
}

// Empties the window row's cells and forgets they were fetched.
void EmptyRow(GridRecord& g, int r) {
    auto& mask = g.virtualRows->fetched[static_cast<size_t>(r)];
    if (mask[0] == 0 && mask[1] == 0) return;
    for (Cell& cell : g.rows[static_cast<size_t>(r)].cells) cell.text.Clear();
    mask = {0, 0};
}

// A corner's source row from its local field, and the field and park for a new window.
int64_t CornerSource(const VirtualRows& v, int16_t local, int64_t park) {
    if (park >= 0) return park;
    return local >= 0 ? v.rowBase + local : -1;
}
void PlaceCorner(int64_t source, int64_t base, int size, int16_t& local, int64_t& park) {
    park = -1;
    if (source < 0) return;
    int64_t at = source - base;
    if (at >= 0 && at < size) {
        local = static_cast<int16_t>(at);
        return;
    }
    park = source;
    local = static_cast<int16_t>(at < 0 ? 0 : std::max(size - 1, 0));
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

// A window that moves past all its rows keeps them where they are, emptied and renumbered.
void RenumberWindow(GridRecord& g, int64_t base) {
    VirtualRows& v = *g.virtualRows;
    for (int r = 0; r < g.rowCount; ++r) {
        EmptyRow(g, r);
        g.rows[static_cast<size_t>(r)].id = VirtualRowId(base + r);
    }
    v.filledRows.clear();
}

// Rows that stay move along; the others are emptied and come in under their new number.
void ShiftWindow(GridRecord& g, int64_t base, int size) {
    VirtualRows& v = *g.virtualRows;
    RowRing<CellRow> rows;
    rows.reserve(static_cast<size_t>(size));
    std::vector<std::array<uint64_t, 2>> fetched(static_cast<size_t>(size), {0, 0});
    std::vector<CellRow> spare;
    for (int r = 0; r < g.rowCount; ++r) {
        int64_t source = v.rowBase + r;
        if (source >= base && source < base + size) continue;
        EmptyRow(g, r);
        spare.push_back(std::move(g.rows[static_cast<size_t>(r)]));
    }
    for (int r = 0; r < size; ++r) {
        int64_t source = base + r;
        int64_t old = source - v.rowBase;
        if (old >= 0 && old < g.rowCount) {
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
    int64_t at = sourceRow - SourceRowOf(g, 0);
    return at >= 0 && at < g.rowCount ? static_cast<int>(at) : -1;
}

int64_t CursorSourceRow(const GridRecord& g) {
    if (!g.virtualRows) return g.cursorRow;
    return CornerSource(*g.virtualRows, g.cursorRow, g.virtualRows->cursorPark);
}

int64_t AnchorSourceRow(const GridRecord& g) {
    if (!g.virtualRows) return g.anchorRow;
    return CornerSource(*g.virtualRows, g.anchorRow, g.virtualRows->anchorPark);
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
    PlaceCorner(anchor, v.rowBase, g.rowCount, g.anchorRow, v.anchorPark);
    PlaceCorner(cursor, v.rowBase, g.rowCount, g.cursorRow, v.cursorPark);
}

void SetCursorSourceRow(GridRecord& g, int64_t row) {
    VirtualRows& v = *g.virtualRows;
    PlaceCorner(row, v.rowBase, g.rowCount, g.cursorRow, v.cursorPark);
}

void CornersAtOrigin(GridRecord& g, int originRow) {
    VirtualRows& v = *g.virtualRows;
    int64_t origin = originRow >= 0 ? CornerSource(v, g.originRow, v.originPark) : 0;
    int64_t end = originRow >= 0 ? origin : v.sourceRows - 1;
    PlaceCorner(origin, v.rowBase, g.rowCount, g.anchorRow, v.anchorPark);
    PlaceCorner(end, v.rowBase, g.rowCount, g.cursorRow, v.cursorPark);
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
    int r = LocalRowOf(g, row);
    if (r >= 0) {
        g.rows[static_cast<size_t>(r)].cells[g.slotOf[column]].text.Assign(text);
        MarkFetched(v, r, column);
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
    const std::string& text = ReadSourceCell(g, column, v.rowBase + r);
    g.rows[static_cast<size_t>(r)].cells[g.slotOf[column]].text.Assign(text);
    MarkFetched(v, r, column);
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
        if (r >= first && r <= last)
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
    int64_t cursor = CornerSource(v, g.cursorRow, v.cursorPark);
    int64_t anchor = CornerSource(v, g.anchorRow, v.anchorPark);
    int64_t origin = CornerSource(v, g.originRow, v.originPark);
    int64_t press = g.pressRow >= 0 ? v.rowBase + g.pressRow : -1;
    int64_t first = v.rowBase + g.firstVisibleRow;
    if (size == g.rowCount && (base >= v.rowBase + size || base + size <= v.rowBase)) {
        RenumberWindow(g, base);
    } else {
        ShiftWindow(g, base, size);
    }
    v.rowBase = base;
    g.rowCount = static_cast<int16_t>(size);
    g.cellCount = g.rowCount * g.columnCount;
    std::erase_if(v.filledRows, [&](int64_t row) { return row < base || row >= base + size; });
    PlaceCorner(cursor, base, size, g.cursorRow, v.cursorPark);
    PlaceCorner(anchor, base, size, g.anchorRow, v.anchorPark);
    PlaceCorner(origin, base, size, g.originRow, v.originPark);
    int64_t pressAt = press - base;
    g.pressRow = static_cast<int16_t>(press >= 0 && pressAt >= 0 && pressAt < size ? pressAt : -1);
    g.firstVisibleRow =
        static_cast<int16_t>(std::clamp<int64_t>(first - base, 0, std::max(size - 1, 0)));
    g.lastVisibleRow = std::min<int16_t>(g.lastVisibleRow, g.rowCount);
    ForgetFrameCaches(g);
}

bool HoldInWindow(GridRecord& g, int64_t sourceRow) {
    VirtualRows& v = *g.virtualRows;
    int size = WantedWindowRows(g);
    int64_t margin = size / kWindowMarginShare;
    int64_t end = v.rowBase + size;
    bool held = size == g.rowCount && sourceRow >= v.rowBase && sourceRow < end &&
                (sourceRow - v.rowBase >= margin || v.rowBase == 0) &&
                (end - sourceRow > margin || end >= v.sourceRows);
    if (held) return false;
    int64_t base = std::clamp<int64_t>(sourceRow - size / 2, 0, v.sourceRows - size);
    PlaceWindow(g, base, size);
    return true;
}

}  // namespace gridgadget
