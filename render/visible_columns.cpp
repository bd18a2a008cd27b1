// Reads the visible columns' widths, types, masks and colours from the column records.
#include "render/visible_columns.h"

#include "format/number_mask.h"
#include "model/attribute_store.h"

namespace gridgadget {

std::vector<ColumnPaint> VisibleColumns(const GridRecord& g, const std::vector<ColumnSpan>& spans) {
    std::vector<ColumnPaint> columns;
    columns.reserve(spans.size());
    for (const ColumnSpan& span : spans) {
        ColumnPaint p{span.column, span.width, 0, {}, ColumnColorOf(g, span.column), false};
        if (ColumnRecord* r = ColumnRecordOf(g, span.column)) {
            p.type = r->type;
            p.format = MaskAsRead(r->format);
            p.showsSum = r->sum == 1 && r->type > 0 && r->type != GRID_TYPE_CHECKBOX;
        }
        columns.push_back(std::move(p));
    }
    return columns;
}

}  // namespace gridgadget
