// AutoFitColumn -> header width -> (every row, or a sample plus the rows in view) -> display
//               text width -> StoreColumnWidth
#include "interact/auto_fit.h"

#include <algorithm>
#include <string>

#include "format/display_text.h"
#include "gridgadget/grid_constants.h"
#include "gridgadget/host.h"
#include "model/attribute_store.h"
#include "model/cell_store.h"
#include "render/record_texts.h"

namespace gridgadget {

namespace {

// The widest display text of the rows measured so far.
struct ColumnMeasure {
    int column;
    int8_t type;
    std::string format;
    bool pointDecimal;
    int widest = 0;
    // Keeps the larger of the widths so far; a row measured twice does no harm, and an empty cell
    // changes nothing.
    void Row(GridRecord& g, int row) {
        std::string_view text = g.CellIn(column, row).text.View();
        if (text.empty()) return;
        // A check box counts as a square of the default row height, whatever its text.
        int w = type == GRID_TYPE_CHECKBOX
                    ? g.defaultRowHeight
                    : HostTextWidth(IsFormattedType(type)
                                        ? CellDisplayText(text, type, format, pointDecimal)
                                        : std::string(text));
        widest = std::max(widest, w);
    }
};

}  // namespace

int AutoFitColumn(GridRecord& g, int column) {
    if (column < 0 || column >= g.columnCount || ColumnWidthOf(g, column) <= 0) return -1;
    int8_t type = ColumnTypeOf(g, column);
    if (type == GRID_TYPE_IMAGE) return -1;
    // HostTextWidth takes no font, so the grid's must be set before the header and cells are
    // measured.
    if (g.font != 0) HostDrawingFont(g.font);
    ColumnMeasure m{column, type, std::string(ColumnMaskView(g, column)), UsesPointDecimal(g)};
    m.widest = HostTextWidth(ColumnHeaderView(g, column));
    if (g.rowCount <= kAutoFitAllRows) {
        for (int r = 0; r < g.rowCount; ++r) m.Row(g, r);
    } else {
        // Rounded up so that the sample never exceeds kAutoFitAllRows: 25,000 rows give a stride
        // of 3 and 8,334 rows measured.
        int stride = (g.rowCount + kAutoFitAllRows - 1) / kAutoFitAllRows;
        for (int r = 0; r < g.rowCount; r += stride) m.Row(g, r);
        // Rows in view are added because the stride may skip the very text the person sees cut
        // off.
        int last = std::min<int>(g.lastVisibleRow, g.rowCount - 1);
        for (int r = std::max<int>(g.firstVisibleRow, 0); r <= last; ++r) m.Row(g, r);
    }
    // The upper bound keeps the int16_t cast from wrapping; a widest of 0 gives 6.
    int width = std::clamp(m.widest + kAutoFitMargin, 1, 32767);
    StoreColumnWidth(g, column, static_cast<int16_t>(width));
    return 1;
}

}  // namespace gridgadget
