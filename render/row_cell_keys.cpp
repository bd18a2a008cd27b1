// Row cell keys kept between frames, in a table indexed by row modulo its size: rows that share
// an entry in one frame are keyed anew.
#include "render/row_cell_keys.h"

#include <algorithm>

namespace gridgadget {

namespace {

constexpr size_t kKeptRows = 256;  // a power of two, more than the rows a frame shows

GridRecord::RowCellKeys& EntryOf(GridRecord& g, int row) {
    if (g.rowCellKeys.empty()) g.rowCellKeys.resize(kKeptRows);
    return g.rowCellKeys[static_cast<size_t>(row) & (kKeptRows - 1)];
}

// Notes in g.rowsWritten the rows single-cell writes changed since the last keyed frame; false
// when a shown column changed otherwise.
bool NoteRowsWritten(GridRecord& g, const std::vector<ColumnPaint>& columns) {
    bool known = true;
    g.rowsWritten.clear();
    for (const ColumnPaint& p : columns) {
        size_t c = static_cast<size_t>(p.column);
        uint64_t now = g.ColumnStamp(c), was = g.keyedStamps[c];
        if (now == was) continue;
        const GridRecord::CellWrite& write = g.lastWrites[c];
        if (write.before == was && write.after == now)
            g.rowsWritten.push_back(write.row);
        else
            known = false;
        g.keyedStamps[c] = now;
    }
    return known;
}

}  // namespace

void StartRowCellKeys(GridRecord& g, const std::vector<ColumnPaint>& columns) {
    bool known = NoteRowsWritten(g, columns) && g.keyedRowCount == g.rowCount &&
                 g.keyedAccessChanges == g.accessChanges;
    g.keyedRowCount = g.rowCount;
    g.keyedAccessChanges = g.accessChanges;
    g.reusableFrom = known ? g.keyedFrames : 0;
    ++g.keyedFrames;
}

bool TakeRowCellKeys(GridRecord& g, uint64_t frame, int row, uint32_t rowColor, bool selected,
                     std::vector<uint64_t>& parts) {
    if (g.reusableFrom == 0) return false;
    GridRecord::RowCellKeys& kept = EntryOf(g, row);
    if (kept.keyedAt != g.reusableFrom || kept.row != row || kept.rowId != g.rows[row].id ||
        kept.frame != frame || kept.rowColor != rowColor || kept.selected != selected)
        return false;
    if (std::find(g.rowsWritten.begin(), g.rowsWritten.end(), row) != g.rowsWritten.end())
        return false;
    kept.keyedAt = g.keyedFrames;
    parts.insert(parts.end(), kept.cells.begin(), kept.cells.end());
    return true;
}

void KeepRowCellKeys(GridRecord& g, uint64_t frame, int row, uint32_t rowColor, bool selected,
                     const std::vector<uint64_t>& parts, size_t first) {
    GridRecord::RowCellKeys& kept = EntryOf(g, row);
    kept.row = row;
    kept.rowId = g.rows[row].id;
    kept.frame = frame;
    kept.rowColor = rowColor;
    kept.selected = selected;
    kept.keyedAt = g.keyedFrames;
    kept.cells.assign(parts.begin() + static_cast<std::ptrdiff_t>(first), parts.end());
}

}  // namespace gridgadget
