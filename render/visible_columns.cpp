// Reads the visible columns' widths, types, masks and colours from the column records.
#include "render/visible_columns.h"

#include "format/number_mask.h"
#include "model/attribute_store.h"

std::vector<ColumnPaint> VisibleColumns(const GridRecord& g, int startX) {
    std::vector<ColumnPaint> columns;
    for (int c = g.firstVisibleColumn, x = startX; c < g.columnCount && x < g.imageWidth; ++c) {
        ColumnPaint p{c, ColumnWidthOf(c), 0, {}, ColumnColorOf(c)};
        if (ColumnRecord* r = ColumnRecordOf(c)) {
            p.type = r->type;
            p.format = MaskAsRead(r->format);
        }
        x += p.width;
        columns.push_back(std::move(p));
    }
    return columns;
}
