// Reads the visible columns' widths, types, masks and colours from the column records, each
// record looked up once.
#include "render/visible_columns.h"

#include "format/number_mask.h"
#include "model/attribute_store.h"
#include "model/virtual_rows.h"

namespace gridgadget {

std::vector<ColumnPaint> VisibleColumns(const GridRecord& g, const std::vector<ColumnSpan>& spans) {
    std::vector<ColumnPaint> columns;
    columns.reserve(spans.size());
    for (const ColumnSpan& span : spans) {
        const ColumnRecord* r = ColumnRecordOf(g, span.column);
        uint32_t cellSlot = g.colors[GRID_COLOR_CELL];
        ColumnPaint p{span.column, span.width, 0, {}, cellSlot, false, r};
        if (r) {
            if (r->color != 0) p.color = r->color;
            p.type = r->type;
            p.format = MaskAsRead(r->format);
            // A virtual grid has no totals row: its window holds a few of the source's rows.
            p.showsSum = !IsVirtual(g) && ShowsSum(r->sum, r->type);
        }
        columns.push_back(std::move(p));
    }
    return columns;
}

}  // namespace gridgadget
