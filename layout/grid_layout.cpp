// Walks the columns and rows of a grid once, as every reader of its layout sees them.
#include "layout/grid_layout.h"

#include <algorithm>

#include "model/attribute_store.h"
#include "model/grid_assert.h"

namespace gridgadget {

int DetailHeightOf(const GridRecord& g, int row) {
    if (g.rowGadgetMode != 1 || g.rowHeaderVisible != 1 || RowGadgetOf(row) == 0) return 0;
    RowRecord* record = RowRecordOf(row);
    return record && record->gadgetState == 1 && record->gadgetHeight > 0 ? record->gadgetHeight
                                                                          : 0;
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
        int w = ColumnWidthOf(c);
        layout.columns.push_back({c, x, w});
        x += w;
    };
    int frozen = std::min<int>(g.frozenColumns, g.columnCount);
    for (int c = 0; c < frozen && x < g.imageWidth; ++c) add(c);
    if (frozen > 0) layout.frozenColumnsEnd = x;
    int first = std::max<int>(g.firstVisibleColumn, frozen);
    for (int c = first; c < g.columnCount && x < g.imageWidth; ++c) add(c);
    layout.cellsEnd = x;
    layout.lastVisibleColumn = layout.columns.empty() ? first - 1 : layout.columns.back().column;
}

void LayOutRows(const GridRecord& g, GridLayout& layout) {
    int y = layout.headerHeight;
    auto add = [&](int r) {
        RowSpan span{r, y, RowHeightOf(r), DetailHeightOf(g, r)};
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
    GRID_ASSERT(&g == Model().currentGrid, "the attribute reads answer for the current grid");
    layout.columns.clear();
    layout.rows.clear();
    layout.frozenColumnsEnd = layout.frozenRowsEnd = -1;
    layout.rowStart = g.rowHeaderVisible == 1 ? g.rowHeaderWidth : 0;
    layout.headerHeight = g.columnHeaderVisible == 1 ? g.defaultRowHeight : 0;
    LayOutColumns(g, layout);
    LayOutRows(g, layout);
    layout.totalsShown = g.sumRowVisible == 1 && layout.rowsEnd < g.imageHeight;
}

}  // namespace gridgadget
