// Walks the columns and rows of a grid once, as every reader of its layout sees them.
#include "layout/grid_layout.h"

#include "model/attribute_store.h"
#include "model/grid_assert.h"

namespace gridgadget {

int DetailHeightOf(const GridRecord& g, int row) {
    if (g.rowGadgetMode != 1 || g.rowHeaderVisible != 1 || RowGadgetOf(g, row) == 0) return 0;
    RowRecord* record = RowRecordOf(g, row);
    return record && record->gadgetState == 1 && record->gadgetHeight > 0 ? record->gadgetHeight
                                                                          : 0;
}

GridLayout LayOutGrid(const GridRecord& g) {
    GridLayout layout;
    LayOutGridInto(g, layout);
    return layout;
}

void LayOutGridInto(const GridRecord& g, GridLayout& layout) {
    layout.columns.clear();
    layout.rows.clear();
    layout.rowStart = g.rowHeaderVisible == 1 ? g.rowHeaderWidth : 0;
    layout.headerHeight = g.columnHeaderVisible == 1 ? g.defaultRowHeight : 0;
    int x = layout.rowStart;
    for (int c = g.firstVisibleColumn; c < g.columnCount && x < g.imageWidth; ++c) {
        int w = ColumnWidthOf(g, c);
        layout.columns.push_back({c, x, w});
        x += w;
    }
    layout.cellsEnd = x;
    layout.lastVisibleColumn = g.firstVisibleColumn + static_cast<int>(layout.columns.size()) - 1;
    int y = layout.headerHeight;
    for (int r = g.firstVisibleRow; r < g.rowCount && y < g.imageHeight; ++r) {
        RowSpan span{r, y, RowHeightOf(g, r), DetailHeightOf(g, r)};
        layout.rows.push_back(span);
        y = span.Bottom();
    }
    layout.rowsEnd = y;
    layout.lastVisibleRow = g.firstVisibleRow + static_cast<int>(layout.rows.size()) - 1;
    layout.totalsShown = g.sumRowVisible == 1 && y < g.imageHeight;
}

bool ShowsColumnWhole(const GridLayout& layout, const GridRecord& g, int column) {
    for (const ColumnSpan& span : layout.columns)
        if (span.column == column) return span.x + span.width <= g.imageWidth;
    return false;
}

bool ShowsRowWhole(const GridLayout& layout, const GridRecord& g, int row) {
    for (const RowSpan& span : layout.rows)
        if (span.row == row) return span.y + span.height <= g.imageHeight;
    return false;
}

int FirstColumnShowing(const GridRecord& g, int column) {
    int room = g.imageWidth - (g.rowHeaderVisible == 1 ? g.rowHeaderWidth : 0);
    int used = ColumnWidthOf(g, column);
    int first = column;
    while (first > 0 && used + ColumnWidthOf(g, first - 1) <= room) used += ColumnWidthOf(g, --first);
    return first;
}

int FirstRowShowing(const GridRecord& g, int row) {
    int room = g.imageHeight - (g.columnHeaderVisible == 1 ? g.defaultRowHeight : 0);
    int used = RowHeightOf(g, row);
    int first = row;
    while (first > 0) {
        int above = RowHeightOf(g, first - 1) + DetailHeightOf(g, first - 1);
        if (used + above > room) break;
        used += above;
        --first;
    }
    return first;
}

}  // namespace gridgadget
