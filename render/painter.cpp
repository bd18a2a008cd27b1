// PaintGrid -> background -> column headers (DrawCellContent, DrawSortMarker)
//           -> per row: row header (DrawRowExpander), cells (CellBackground, DrawCellContent),
//              expanded detail area (PlaceRowGadget)
//           -> totals row (DrawTotalsCell -> ColumnSum) -> image view shows the backing image.
// Column attributes are read once per paint; rows are reached through their handles.
#include "render/painter.h"

#include <algorithm>
#include <string>
#include <vector>

#include "format/cell_value.h"
#include "format/display_text.h"
#include "format/number_mask.h"
#include "host/host.h"
#include "interact/row_gadgets.h"
#include "model/attribute_store.h"
#include "model/cell_store.h"
#include "model/grid_registry.h"
#include "render/cell_background.h"
#include "render/cell_content.h"

namespace {

struct ColumnPaint {
    int column;
    int width;
    int8_t type;
    std::string format;
    uint32_t color;  // column colour, or the cell colour slot when it has none
};

// Cell box: one pixel short in both directions when grid lines are on. A hidden column (width
// 0) draws nothing, so it cannot paint over its neighbour's line.
void CellBox(const GridRecord& g, int x, int y, int w, int h, uint32_t color) {
    if (w <= 0) return;
    if (g.gridLines == 1) HostBox(x, y, w - 1, h - 1, color);
    else HostBox(x, y, w, h, color);
}

// Rows are drawn into a strip image that stays in the caches and then copied into the backing
// image in one streaming pass: a whole frame is larger than the caches, and drawing straight
// into it would fetch every line of it before overwriting it.
class Strip {
public:
    static constexpr int kHeight = 128;  // taller than any row
    explicit Strip(GridRecord& g) : g_(g) {
        if (g.stripImage == 0 || HostImageWidth(g.stripImage) != g.imageWidth) {
            if (g.stripImage != 0) HostFreeImage(g.stripImage);
            g.stripImage = HostCreateImage(HOST_ANY, g.imageWidth, kHeight);
        }
    }
    // Drawing goes to the strip, in backing-image coordinates, for rows top .. top + height.
    void Begin(int top, int height) {
        top_ = top;
        height_ = std::min(height, kHeight);
        HostStartDrawing(g_.stripImage);
        HostDrawingOrigin(0, -top);
        HostDrawingMode(HOST_MODE_TRANSPARENT);
        if (g_.font != 0) HostDrawingFont(g_.font);
    }
    void End() {
        HostStartDrawing(g_.backingImage);
        HostClipOutput(0, top_, g_.imageWidth, height_);
        HostDrawImage(HostImageHandle(g_.stripImage), 0, top_, g_.imageWidth, kHeight);
        HostUnclipOutput();
    }

private:
    GridRecord& g_;
    int top_ = 0, height_ = 0;
};

bool InColumns(const GridRecord& g, int c) { return g.anchorColumn <= c && c <= g.cursorColumn; }
bool InRows(const GridRecord& g, int r) { return g.anchorRow <= r && r <= g.cursorRow; }

// The columns that start inside the image from the first visible one, as the painter walks them.
std::vector<ColumnPaint> VisibleColumns(const GridRecord& g, int startX) {
    std::vector<ColumnPaint> columns;
    for (int c = g.firstVisibleColumn, x = startX; c < g.columnCount && x < g.imageWidth; ++c) {
        ColumnPaint p{c, ColumnWidthOf(c), 0, {}, 0};
        p.color = ColumnColorOf(c);
        if (ColumnRecord* r = ColumnRecordOf(c)) {
            p.type = r->type;
            p.format = r->format;
        }
        columns.push_back(std::move(p));
        x += p.width;
    }
    return columns;
}

void PaintColumnHeaders(GridRecord& g, const std::vector<ColumnPaint>& columns) {
    int x = 0;
    int h = g.defaultRowHeight;
    if (g.rowHeaderVisible == 1) {
        CellBox(g, x, 0, g.rowHeaderWidth, h, g.colors[GRID_COLOR_HEADER]);
        x += g.rowHeaderWidth;
    }
    for (const ColumnPaint& p : columns) {
        int slot = InColumns(g, p.column) ? GRID_COLOR_HEADER_SELECTION : GRID_COLOR_HEADER;
        CellBox(g, x, 0, p.width, h, g.colors[slot]);
        HostFrontColor(g.colors[GRID_COLOR_TEXT]);
        DrawCellContent(ColumnHeaderOf(p.column), x + 2, 2, p.width, GRID_TYPE_STRING,
                        ColumnHeaderAlignOf(p.column), 0);
        if (p.column == g.sortColumn) DrawSortMarker(x, 0, p.width, g.sortDirection);
        x += p.width;
    }
}

void PaintRowHeader(GridRecord& g, int r, int y, int h) {
    int slot = InRows(g, r) ? GRID_COLOR_HEADER_SELECTION : GRID_COLOR_HEADER;
    CellBox(g, 0, y, g.rowHeaderWidth, h, g.colors[slot]);
    HostFrontColor(g.colors[GRID_COLOR_TEXT]);
    HostDrawText(2, y + 2, RowHeaderOf(r), g.colors[GRID_COLOR_TEXT]);
    if (g.rowGadgetMode == 1 && RowGadgetOf(r) != 0) {
        RowRecord* record = RowRecordOf(r);
        DrawRowExpander(0, y, g.rowHeaderWidth, record ? record->gadgetState : 0);
    }
}

void PaintCells(GridRecord& g, const std::vector<ColumnPaint>& columns, int r, int x, int y,
                int h) {
    const CellRow& row = g.rows[r];
    uint32_t rowColor = RowColorOf(r);
    bool active = g.gadget == ActiveGrid;
    for (const ColumnPaint& p : columns) {
        if (p.column == g.cursorColumn && r == g.cursorRow) {
            g.cursorCellX = static_cast<int16_t>(x);
            g.cursorCellY = static_cast<int16_t>(y);
        }
        const Cell& cell = row.cells[g.slotOf[p.column]];
        uint32_t cellColor = p.color == g.colors[GRID_COLOR_CELL] ? rowColor : p.color;
        CellPaintState state{cell.access, InColumns(g, p.column) && InRows(g, r), g.gridAccess,
                             active, cellColor};
        if (p.width > 0) {
            uint32_t back = CellBackground(state, g.colors);
            if (g.gridLines == 1) {
                // The same pixels as a line-coloured box under a box one pixel smaller.
                HostBox(x, y, p.width - 1, h - 1, back);
                HostBox(x + p.width - 1, y, 1, h, g.colors[GRID_COLOR_LINE]);
                HostBox(x, y + h - 1, p.width - 1, 1, g.colors[GRID_COLOR_LINE]);
            } else {
                HostBox(x, y, p.width, h, back);
            }
            HostFrontColor(g.colors[GRID_COLOR_TEXT]);
            DrawCellContent(cell.text.View(), x + 2, y + 2, p.width, p.type, -1, h, p.format);
        }
        x += p.width;
    }
}

// Returns the y below the detail area of an expanded row gadget, or y when there is none.
int PlaceDetailArea(int r, int y) {
    int height = DetailAreaHeight(r);
    if (height > 0) PlaceRowGadget(0, y, height, 1, RowGadgetOf(r));
    return y + height;
}

void PaintTotalsRow(GridRecord& g, int rowStart, int y, int r) {
    int x = rowStart;
    for (int c = g.firstVisibleColumn; c < g.columnCount && x < g.imageWidth; ++c) {
        int w = ColumnWidthOf(c);
        if (c == g.cursorColumn && r == g.cursorRow) {
            g.cursorCellX = static_cast<int16_t>(x);
            g.cursorCellY = static_cast<int16_t>(y);
        }
        DrawTotalsCell(x, y, w, c);
        x += w;
    }
}

// The back colour shows wherever no data cell covers the image: the gaps of the header cells,
// right of the last column, detail areas and below the last row. Data cells cover their place.
void PaintRows(GridRecord& g, uint32_t back) {
    Strip strip(g);
    int rowStart = g.rowHeaderVisible == 1 ? g.rowHeaderWidth : 0;
    std::vector<ColumnPaint> columns = VisibleColumns(g, rowStart);
    int cellsEnd = rowStart;
    for (const ColumnPaint& p : columns) cellsEnd += p.width;
    int y = 0;
    if (g.columnHeaderVisible == 1) {
        y = g.defaultRowHeight;
        strip.Begin(0, y);
        HostBox(0, 0, g.imageWidth, y, back);
        PaintColumnHeaders(g, columns);
        strip.End();
    }
    int r = g.firstVisibleRow;
    for (; r < g.rowCount && y < g.imageHeight; ++r) {
        int h = RowHeightOf(r);
        strip.Begin(y, h);
        HostBox(0, y, rowStart, h, back);
        HostBox(cellsEnd, y, g.imageWidth - cellsEnd, h, back);
        if (g.rowHeaderVisible == 1) PaintRowHeader(g, r, y, h);
        PaintCells(g, columns, r, rowStart, y, h);
        strip.End();
        int below = PlaceDetailArea(r, y + h);
        HostBox(0, y + h, g.imageWidth, below - (y + h), back);
        y = below;
        g.lastVisibleColumn = static_cast<int8_t>(g.firstVisibleColumn + columns.size() - 1);
    }
    g.lastVisibleRow = static_cast<int16_t>(r - 1);
    if (y < g.imageHeight) {
        int h = std::min<int>(g.defaultRowHeight, g.imageHeight - y);
        strip.Begin(y, h);
        HostBox(0, y, g.imageWidth, h, back);
        PaintTotalsRow(g, r > g.firstVisibleRow ? rowStart : 0, y, r);
        strip.End();
        HostBox(0, y + h, g.imageWidth, g.imageHeight - (y + h), back);
    } else {
        // Below the image nothing shows, but a cursor on the next row is still placed.
        PaintTotalsRow(g, r > g.firstVisibleRow ? rowStart : 0, y, r);
    }
}

}  // namespace

void PaintGrid(int force) {
    GridRecord& g = CurrentGrid();
    if (g.backingImage == 0 || (g.redraw != 1 && static_cast<int8_t>(force) != 1)) return;
    if (!HostStartDrawing(g.backingImage)) return;
    uint32_t back = g.colors[GRID_COLOR_BACK];
    if (g.cellCount <= 0) HostBox(0, 0, g.imageWidth, g.imageHeight, back);
    if (g.cellCount > 0) PaintRows(g, back);
    HostStopDrawing();
    HostSetState(g.imageView, HostImageHandle(g.backingImage));
}

void DrawTotalsCell(int x, int y, int width, int column) {
    GridRecord& g = CurrentGrid();
    int8_t type = ColumnTypeOf(column);
    if (ColumnSumOf(column) != 1 || type <= 0 || type == GRID_TYPE_CHECKBOX) return;
    int h = g.defaultRowHeight;
    CellBox(g, x, y, width, h, g.colors[GRID_COLOR_HEADER]);
    HostLine(x + 2, y + 4, 8, 0, GRID_SYMBOL_COLOR);
    HostLine(x + 2, y + h - 6, 8, 0, GRID_SYMBOL_COLOR);
    HostLine(x + 2, y + 4, 6, (h - 8) / 2, GRID_SYMBOL_COLOR);
    HostLine(x + 2, y + h - 6, 6, (h - 8) / -2, GRID_SYMBOL_COLOR);
    HostFrontColor(g.colors[GRID_COLOR_TEXT]);
    if (g.font != 0) HostDrawingFont(g.font);
    std::string format = ColumnFormatOf(column);
    DrawCellContent(DigitText(ColumnSum(column)), x + 2, y + 2, width, type, -1, 0, format);
}

void DrawSortMarker(int x, int y, int width, int8_t direction) {
    int h = CurrentGrid().defaultRowHeight;
    int p = x + width - h / 2 - 4, q = y + h / 2 - 4;
    if (direction == -1) {
        HostLine(p, q, 8, 0, GRID_SYMBOL_COLOR);
        HostLine(p, q, 4, 8, GRID_SYMBOL_COLOR);
        HostLine(p + 8, q, -4, 8, GRID_SYMBOL_COLOR);
    } else {
        HostLine(p, q + 8, 8, 0, GRID_SYMBOL_COLOR);
        HostLine(p, q + 8, 4, -8, GRID_SYMBOL_COLOR);
        HostLine(p + 8, q + 8, -4, -8, GRID_SYMBOL_COLOR);
    }
}

void DrawRowExpander(int x, int y, int width, int8_t state) {
    if (state == 1) {
        DrawSortMarker(x, y, width, -1);
        return;
    }
    int h = CurrentGrid().defaultRowHeight;
    int p = x + width - h / 2 - 4, q = y + h / 2 - 4;
    HostLine(p, q, 0, 8, GRID_SYMBOL_COLOR);
    HostLine(p, q, 8, 4, GRID_SYMBOL_COLOR);
    HostLine(p, q + 8, 8, -4, GRID_SYMBOL_COLOR);
}

float ColumnSum(int column) {
    GridRecord& g = CurrentGrid();
    ColumnRecord* record = FindColumnRecord(column);
    bool tracked = column >= 0 && column < static_cast<int>(g.columnStamps.size());
    uint64_t stamp = tracked ? g.columnStamps[column] : 0;
    if (record && stamp != 0 && record->sumStamp == stamp) return record->sumValue;
    // Values are read in memory order, then added in row order as floats.
    float sum = 0.0f;
    if (column >= 0 && column < g.columnCount) {
        std::vector<float> values(static_cast<size_t>(g.rowCount));
        for (auto [cell, r] : ColumnCellsInMemoryOrder(g, column)) values[r] = FloatValueOf(cell->text.View());
        for (float v : values) sum = sum + v;
    }
    if (record) {
        record->sumValue = sum;
        record->sumStamp = stamp;
    }
    return sum;
}
