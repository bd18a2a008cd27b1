// Walks the columns and rows of a grid once, as every reader of its layout sees them.
#include "layout/grid_layout.h"

#include <algorithm>

#include "model/attribute_store.h"
#include "model/grid_assert.h"
#include "model/virtual_rows.h"

namespace gridgadget {

namespace {

// Takes the record rather than a row index so that the walk over source rows can use it for rows
// outside the window. A null record, a record without a gadget, a state other than 1 or a height
// of 0 or less gives 0, and so does the whole grid while its row header is hidden.
int DetailHeightOfRecord(const GridRecord& g, const RowRecord* record) {
    if (g.rowGadgetMode != 1 || g.rowHeaderVisible != 1 || !record || record->gadget == 0) return 0;
    return record->gadgetState == 1 && record->gadgetHeight > 0 ? record->gadgetHeight : 0;
}

}  // namespace

int DetailHeightOf(const GridRecord& g, int row) {
    return DetailHeightOfRecord(g, RowRecordOf(g, row));
}

GridLayout LayOutGrid(const GridRecord& g) {
    GridLayout layout;
    LayOutGridInto(g, layout);
    return layout;
}

namespace {

void LayOutColumns(const GridRecord& g, GridLayout& layout) {
    int x = layout.rowStart;
    auto add = [&](int c) {
        int w = ColumnWidthOf(g, c);
        layout.columns.push_back({c, x, w});
        x += w;
    };
    // The frozen count can exceed the columns there are, so it is capped before it serves as a
    // loop bound.
    int frozen = std::min<int>(g.frozenColumns, g.columnCount);
    // The test is on the left edge, so the last column may run past the image. With the image 200
    // wide, rowStart 40 and columns of 100, the columns start at 40 and 140 and cellsEnd becomes
    // 240.
    for (int c = 0; c < frozen && x < g.imageWidth; ++c) add(c);
    if (frozen > 0) layout.frozenColumnsEnd = x;
    // Starting no earlier than the frozen count keeps a frozen column from being listed twice when
    // firstVisibleColumn still points into the frozen part.
    int first = std::max<int>(g.firstVisibleColumn, frozen);
    for (int c = first; c < g.columnCount && x < g.imageWidth; ++c) add(c);
    layout.cellsEnd = x;
    layout.lastVisibleColumn = layout.columns.empty() ? first - 1 : layout.columns.back().column;
}

void LayOutRows(const GridRecord& g, GridLayout& layout) {
    int y = layout.headerHeight;
    auto add = [&](int r) {
        // The detail area is part of the span, so the next row starts below it.
        RowSpan span{r, y, RowHeightOf(g, r), DetailHeightOf(g, r)};
        layout.rows.push_back(span);
        y = span.Bottom();
    };
    int frozen = std::min<int>(g.frozenRows, g.rowCount);
    for (int r = 0; r < frozen && y < g.imageHeight; ++r) add(r);
    if (frozen > 0) layout.frozenRowsEnd = y;
    int first = std::max<int>(g.firstVisibleRow, frozen);
    for (int r = first; r < g.rowCount && y < g.imageHeight; ++r) add(r);
    layout.rowsEnd = y;
    layout.lastVisibleRow = layout.rows.empty() ? first - 1 : layout.rows.back().row;
}

}  // namespace

void LayOutGridInto(const GridRecord& g, GridLayout& layout) {
    layout.columns.clear();
    layout.rows.clear();
    // The walks write the freeze lines only when something is frozen, so a reused layout would
    // otherwise keep those of its last use.
    layout.frozenColumnsEnd = layout.frozenRowsEnd = -1;
    // Both origins must be set before the walks, which start from them, and the totals test needs
    // the rowsEnd that LayOutRows leaves.
    layout.rowStart = g.rowHeaderVisible == 1 ? g.rowHeaderWidth : 0;
    layout.headerHeight = g.columnHeaderVisible == 1 ? g.defaultRowHeight : 0;
    LayOutColumns(g, layout);
    LayOutRows(g, layout);
    layout.totalsShown = g.sumRowVisible == 1 && layout.rowsEnd < g.imageHeight;
}

bool ShowsColumnWhole(const GridLayout& layout, const GridRecord& g, int column) {
    for (const ColumnSpan& span : layout.columns)
        if (span.column == column) return span.x + span.width <= g.imageWidth;
    return false;
}

// The detail area is left out, so a row counts as whole even when the area under it is cut off. A
// row missing from the layout gives false.
bool ShowsRowWhole(const GridLayout& layout, const GridRecord& g, int row) {
    for (const RowSpan& span : layout.rows)
        if (span.row == row) return span.y + span.height <= g.imageHeight;
    return false;
}

namespace {

// The frozen columns' and rows' room is not the scrolling part's.
int FrozenWidth(const GridRecord& g) {
    int width = 0;
    for (int c = 0; c < std::min<int>(g.frozenColumns, g.columnCount); ++c)
        width += ColumnWidthOf(g, c);
    return width;
}
int FrozenHeight(const GridRecord& g) {
    int height = 0;
    for (int r = 0; r < std::min<int>(g.frozenRows, g.rowCount); ++r)
        height += RowHeightOf(g, r) + DetailHeightOf(g, r);
    return height;
}

}  // namespace

int FirstColumnShowing(const GridRecord& g, int column) {
    // The frozen widths are summed without regard to the image's edge, so room can be negative;
    // the loop then never steps and column itself is returned.
    int room = g.imageWidth - (g.rowHeaderVisible == 1 ? g.rowHeaderWidth : 0) - FrozenWidth(g);
    int used = ColumnWidthOf(g, column);
    int first = column, least = std::max<int>(g.frozenColumns, 0);
    // With room 250 and columns of 100, column 5 takes column 4 along (200) but not column 3
    // (300), so 4 is returned. Hidden columns add 0.
    while (first > least && used + ColumnWidthOf(g, first - 1) <= room)
        used += ColumnWidthOf(g, --first);
    return first;
}

int64_t FirstSourceRowShowing(const GridRecord& g, int64_t row) {
    const auto& records = g.virtualRows->rowRecords;
    // At least 1, because it divides the room below.
    int rowHeight = std::max<int>(g.defaultRowHeight, 1);
    int room =
        g.imageHeight - (g.columnHeaderVisible == 1 ? g.defaultRowHeight : 0) - FrozenHeight(g);
    int64_t used = rowHeight;  // the row's own detail area may be cut at the bottom
    int64_t first = row, least = std::max<int>(g.frozenRows, 0);
    // Throughout the loop next is the first record at or below row first, so the one before it is
    // the nearest record above.
    auto next = records.lower_bound(first);
    while (first > least) {
        // Rows without a record above first are plain rows: as many as fit go at once.
        int64_t plainFrom = least;
        if (next != records.begin()) plainFrom = std::max(least, std::prev(next)->first + 1);
        int64_t fit = std::max<int64_t>((room - used) / rowHeight, 0);
        int64_t plain = std::min(first - plainFrom, fit);
        first -= plain;
        used += plain * rowHeight;
        // Either the room ran out among the plain rows or the top is reached. Past this line row
        // first - 1 has a record, so stepping next back is valid.
        if (first > plainFrom || first == least) break;
        --next;  // the record of row first - 1
        int64_t above = rowHeight + DetailHeightOfRecord(g, &next->second);
        if (used + above > room) break;
        used += above;
        --first;
    }
    return first;
}

int FirstRowShowing(const GridRecord& g, int row) {
    int room =
        g.imageHeight - (g.columnHeaderVisible == 1 ? g.defaultRowHeight : 0) - FrozenHeight(g);
    // Like the walk over source rows, this leaves out the row's own detail area and counts those
    // of the rows above.
    int used = RowHeightOf(g, row);
    int first = row, least = std::max<int>(g.frozenRows, 0);
    while (first > least) {
        int above = RowHeightOf(g, first - 1) + DetailHeightOf(g, first - 1);
        if (used + above > room) break;
        used += above;
        --first;
    }
    return first;
}

}  // namespace gridgadget
