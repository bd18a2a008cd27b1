// PaintGrid -> (virtual grid: FetchFrameCells) -> the frame's colours (DrawnColorsOf) -> background
//           -> column headers (DrawCellContent, DrawSortKeyMarks)
//           -> per row: row header (DrawRowExpander), cells (CellBackground, CellInk,
//              DrawCellContent),
//              the back colour over an expanded row's detail area
//           -> totals row (DrawTotalsCell -> ColumnSum)
//           -> the image view shows the backing image and the rows that changed.
// Before the bands, the rows a scroll moved are moved in the backing image (FrameBands::MoveRows).
// Bands crossed by a freeze line draw it last (render/frozen_edges.h), and are drawn whole.
// Column attributes are read once per paint; rows are reached through their handles.
#include "render/painter.h"

#include <algorithm>
#include <string>
#include <vector>

#include "format/display_text.h"
#include "format/number_mask.h"
#include "gridgadget/host.h"
#include "layout/grid_layout.h"
#include "model/attribute_store.h"
#include "model/grid_registry.h"
#include "model/virtual_rows.h"
#include "render/band_keys.h"
#include "render/cell_background.h"
#include "render/cell_content.h"
#include "render/drawn_colors.h"
#include "render/frame_bands.h"
#include "render/frozen_edges.h"
#include "render/record_texts.h"
#include "render/row_cell_keys.h"
#include "render/visible_columns.h"

namespace gridgadget {

namespace {

// Cell box: one pixel short in both directions when grid lines are on. A hidden column (width
// 0) draws nothing, so it cannot paint over its neighbour's line.
void CellBox(const GridRecord& g, int x, int y, int w, int h, uint32_t color) {
    if (w <= 0) return;
    if (g.gridLines == 1)
        HostBox(x, y, w - 1, h - 1, color);
    else
        HostBox(x, y, w, h, color);
}

void PaintColumnHeaders(GridRecord& g, const std::vector<ColumnPaint>& columns,
                        const DrawnColors& d) {
    int x = 0;
    int h = g.defaultRowHeight;
    if (g.rowHeaderVisible == 1) {
        CellBox(g, x, 0, g.rowHeaderWidth, h, g.colors[GRID_COLOR_HEADER]);
        x += g.rowHeaderWidth;
    }
    for (const ColumnPaint& p : columns) {
        bool selected = InSelectedColumns(g, p.column);
        int slot = selected ? GRID_COLOR_HEADER_SELECTION : GRID_COLOR_HEADER;
        uint32_t text = selected ? d.headerSelection : d.header;
        CellBox(g, x, 0, p.width, h, g.colors[slot]);
        DrawCellContent(g, HeaderView(p), x + 2, 2, p.width, GRID_TYPE_STRING, HeaderAlign(p), 0,
                        text);
        DrawSortKeyMarks(g, x, p.width, p.column, text,
                         selected ? d.headerSelectionMark : d.headerMark);
        x += p.width;
    }
}

void PaintRowHeader(GridRecord& g, int r, int y, int h, const DrawnColors& d) {
    bool selected = InSelectedRows(g, r);
    int slot = selected ? GRID_COLOR_HEADER_SELECTION : GRID_COLOR_HEADER;
    CellBox(g, 0, y, g.rowHeaderWidth, h, g.colors[slot]);
    std::string number;
    // Cut to what fits right of the 2-pixel inset, so that no pixel of it reaches the first cell.
    FittedText shown = FitPrefixView(RowHeaderView(g, r, number), g.rowHeaderWidth - 2);
    if (!shown.text.empty())
        HostDrawText(2, y + 2, shown.text, selected ? d.headerSelection : d.header);
    if (g.rowGadgetMode == 1 && RowGadgetOf(g, r) != 0) {
        RowRecord* record = RowRecordOf(g, r);
        DrawRowExpander(g, 0, y, g.rowHeaderWidth, record ? record->gadgetState : 0,
                        selected ? d.headerSelectionMark : d.headerMark);
    }
}

// The cells' boxes of one row, neighbours of one colour in one box, then the grid lines: the
// same pixels as each cell's box one pixel short, its right line and its bottom line.
void PaintCellBoxes(const GridRecord& g, const std::vector<ColumnPaint>& columns, int r,
                    int rowStart, int y, int h) {
    const CellRow& row = g.rows[r];
    uint32_t rowColor = RowColorOf(g, r);
    bool active = g.gadget == ActiveGrid;
    int boxHeight = g.gridLines == 1 ? h - 1 : h;
    int x = rowStart, runStart = rowStart;
    uint32_t runColor = 0;
    for (const ColumnPaint& p : columns) {
        if (p.width <= 0) continue;
        int8_t access = row.AccessAt(static_cast<size_t>(g.slotOf[p.column]));
        uint32_t cellColor = CellColorFrom(p.color, rowColor, g.colors[GRID_COLOR_CELL]);
        CellPaintState state{access, InSelectedColumns(g, p.column) && InSelectedRows(g, r),
                             g.gridAccess, active, cellColor};
        uint32_t back = CellBackground(state, g.colors);
        if (x == rowStart || back != runColor) {
            if (x > runStart) HostBox(runStart, y, x - runStart, boxHeight, runColor);
            runStart = x;
            runColor = back;
        }
        x += p.width;
    }
    if (x > runStart) HostBox(runStart, y, x - runStart, boxHeight, runColor);
    if (g.gridLines != 1 || x == rowStart) return;
    uint32_t line = g.colors[GRID_COLOR_LINE];
    HostBox(rowStart, y + h - 1, x - rowStart, 1, line);
    for (const ColumnPaint& p : columns) {
        if (p.width > 0) HostBox(rowStart + p.width - 1, y, 1, h - 1, line);
        rowStart += p.width;
    }
}

// The ink over one cell of row r, which the cell's background decides.
uint32_t CellInkOf(const GridRecord& g, const DrawnColors& d, const ColumnPaint& p, int8_t access,
                   int r, uint32_t rowColor) {
    if (d.oneCellInk) return d.cells.cell;
    uint32_t cellColor = CellColorFrom(p.color, rowColor, g.colors[GRID_COLOR_CELL]);
    CellPaintState state{access, InSelectedColumns(g, p.column) && InSelectedRows(g, r),
                         g.gridAccess, g.gadget == ActiveGrid, cellColor};
    return CellInk(state, d);
}

// The cells' contents over their boxes. A text may run past its cell's right edge; the next cell
// is drawn over it, so it is cut there. Past the last cell it shows, as over the back colour.
// Cells outside left .. right, which the band does not copy, are left out; a cell just right of
// it is drawn, as its text may begin left of the cell.
void PaintCellContents(const GridRecord& g, const std::vector<ColumnPaint>& columns, int r, int x,
                       int y, int h, int left, int right, const DrawnColors& d) {
    const CellRow& row = g.rows[r];
    size_t last = columns.size();
    while (last > 0 && columns[last - 1].width <= 0) --last;
    uint32_t rowColor = d.oneCellInk ? 0 : RowColorOf(g, r);
    for (size_t i = 0; i < last; ++i) {
        const ColumnPaint& p = columns[i];
        if (p.width <= 0) continue;
        if (x + p.width <= left || x >= right + FrameBands::kTextOverhang) {
            x += p.width;
            continue;
        }
        if (i + 1 < last)
            HostClipOutput(0, y, x + p.width, h);
        else
            HostUnclipOutput();
        size_t slot = static_cast<size_t>(g.slotOf[p.column]);
        DrawCellContent(g, row.cells[slot].text.View(), x + 2, y + 2, p.width, p.type, -1, h,
                        CellInkOf(g, d, p, row.AccessAt(slot), r, rowColor), p.format);
        x += p.width;
    }
    HostUnclipOutput();
}

// Records where the cursor cell lies when row r is the cursor row, drawn or not.
void PlaceCursorCell(GridRecord& g, const GridLayout& layout, int r, int startX, int y) {
    if (r != g.cursorRow) return;
    for (const ColumnSpan& span : layout.columns) {
        if (span.column != g.cursorColumn) continue;
        g.cursorCellX = static_cast<int16_t>(span.x - layout.rowStart + startX);
        g.cursorCellY = static_cast<int16_t>(y);
    }
}

// Cells outside left .. right, which the band does not copy, are left out, as in a row band.
void PaintTotalsRow(GridRecord& g, const GridLayout& layout,
                    const std::vector<ColumnPaint>& columns, const DrawnColors& d, int startX,
                    int y, int left, int right) {
    for (size_t i = 0; i < layout.columns.size(); ++i) {
        const ColumnSpan& span = layout.columns[i];
        int x = span.x - layout.rowStart + startX;
        if (x + span.width <= left || x >= right + FrameBands::kTextOverhang) continue;
        DrawTotalsCell(g, x, y, columns[i], d);
    }
}

// Where the totals band's parts end: the room left of the cells, then each cell; the last shown
// cell's part runs on to the image's edge, as its text may.
std::vector<int> TotalsPartEnds(const GridRecord& g, const GridLayout& layout, int startX) {
    std::vector<int> ends{startX};
    for (const ColumnSpan& span : layout.columns)
        ends.push_back(span.x - layout.rowStart + startX + std::max(span.width, 0));
    for (size_t i = layout.columns.size(); i > 0; --i) {
        ends[i] = g.imageWidth;
        if (layout.columns[i - 1].width > 0) break;
    }
    return ends;
}

// Marks the key of a band that draws the frozen rows' line.
constexpr uint64_t kRowsEdgeKey = 0x66726F7A656E2D72ull;

// What every band of one frame shares, read once per frame.
struct FrameLayout {
    GridLayout grid;
    std::vector<ColumnPaint> columns;
    DrawnColors colors;
    std::vector<int> partEnds;  // where a row band's parts end: the row header, then each cell
    uint64_t key = 0;
    bool rowsAlwaysDrawn = false;  // pictures can change without anything a key sees
};

FrameLayout LayOutFrame(GridRecord& g) {
    FrameLayout frame;
    frame.grid = LayOutGrid(g);
    frame.columns = VisibleColumns(g, frame.grid.columns);
    frame.colors = DrawnColorsOf(g);
    frame.key = FrameKey(g, frame.columns);
    StartRowCellKeys(g, frame.columns);
    for (const ColumnPaint& p : frame.columns)
        if (p.type == GRID_TYPE_IMAGE) frame.rowsAlwaysDrawn = true;
    // The last shown cell's text may run on to the image's edge.
    int x = frame.grid.rowStart;
    frame.partEnds.push_back(x);
    for (const ColumnPaint& p : frame.columns) frame.partEnds.push_back(x += std::max(p.width, 0));
    for (size_t i = frame.columns.size(); i > 0; --i) {
        frame.partEnds[i] = g.imageWidth;
        if (frame.columns[i - 1].width > 0) break;
    }
    return frame;
}

void PaintHeaderBand(GridRecord& g, FrameBands& bands, const FrameLayout& frame) {
    int h = g.defaultRowHeight;
    if (!bands.Begin(0, h, HeaderBandKey(frame.key, frame.columns))) return;
    HostBox(0, 0, g.imageWidth, h, g.colors[GRID_COLOR_BACK]);
    PaintColumnHeaders(g, frame.columns, frame.colors);
    DrawFrozenColumnsEdge(g, frame.grid, 0, h);
    bands.End();
}

void PaintRowBand(GridRecord& g, FrameBands& bands, const FrameLayout& frame, const RowSpan& span) {
    int r = span.row, y = span.y, h = span.height;
    int rowStart = frame.grid.rowStart, cellsEnd = frame.grid.cellsEnd;
    PlaceCursorCell(g, frame.grid, r, rowStart, y);
    bool rowsEdge = FrozenRowsEndUnder(frame.grid, span);
    std::vector<uint64_t>& keys = g.rowPartKeys;
    uint64_t key = frame.rowsAlwaysDrawn ? 0 : RowBandKey(frame.key, g, frame.columns, r, h, keys);
    if (key != 0 && rowsEdge) key ^= kRowsEdgeKey;  // 0 stays: always drawn
    // A band a freeze line crosses is drawn whole: its parts' keys do not know the line.
    BandParts parts{keys, frame.partEnds};
    bool byParts = !frame.rowsAlwaysDrawn && !rowsEdge && frame.grid.frozenColumnsEnd < 0;
    if (!bands.Begin(y, h, key, r, byParts ? &parts : nullptr)) return;
    // Only the part of the band that is copied needs drawing.
    int left = bands.Left(), right = bands.Right();
    bool whole = left <= 0 && right >= g.imageWidth;
    if (!whole) HostClipOutput(left, y, right - left, h);
    uint32_t back = g.colors[GRID_COLOR_BACK];
    HostBox(0, y, rowStart, h, back);
    HostBox(cellsEnd, y, g.imageWidth - cellsEnd, h, back);
    if (g.rowHeaderVisible == 1 && left < rowStart) PaintRowHeader(g, r, y, h, frame.colors);
    PaintCellBoxes(g, frame.columns, r, rowStart, y, h);
    if (!whole) HostUnclipOutput();
    PaintCellContents(g, frame.columns, r, rowStart, y, h, left, right, frame.colors);
    DrawFrozenColumnsEdge(g, frame.grid, y, h);
    if (rowsEdge) DrawFrozenRowsEdge(g, frame.grid, y + h);
    bands.End();
}

// The detail area under a row: the back colour, and the freeze line at its foot when the frozen
// rows end there.
void PaintDetailBand(GridRecord& g, FrameBands& bands, const FrameLayout& frame,
                     const RowSpan& span) {
    int top = span.y + span.height, bottom = span.Bottom();
    uint32_t back = g.colors[GRID_COLOR_BACK];
    if (span.detail <= 0 || bottom != frame.grid.frozenRowsEnd) {
        bands.Fill(top, span.detail, back, frame.key, span.row);
        return;
    }
    int edgeTop = std::max(top, bottom - kFrozenEdgeWidth);
    bands.Fill(top, edgeTop - top, back, frame.key, span.row);
    if (!bands.Begin(edgeTop, bottom - edgeTop, frame.key ^ kRowsEdgeKey)) return;
    HostBox(0, edgeTop, g.imageWidth, bottom - edgeTop, back);
    DrawFrozenRowsEdge(g, frame.grid, bottom);
    bands.End();
}

// The totals row sits below the last drawn row; below the image only the cursor is placed.
// With no row drawn, its cells start at the image's left edge.
void PaintTotalsBand(GridRecord& g, FrameBands& bands, const FrameLayout& frame) {
    const GridLayout& layout = frame.grid;
    int y = layout.rowsEnd, startX = layout.rows.empty() ? 0 : layout.rowStart;
    PlaceCursorCell(g, layout, layout.lastVisibleRow + 1, startX, y);
    if (y >= g.imageHeight) return;
    int h = std::min<int>(g.defaultRowHeight, g.imageHeight - y);
    std::vector<uint64_t>& keys = g.rowPartKeys;
    uint64_t key = TotalsBandKey(g, frame.key, frame.columns, startX, y, h, keys);
    // As for row bands, a band a freeze line crosses is drawn whole.
    std::vector<int> ends = TotalsPartEnds(g, layout, startX);
    BandParts parts{keys, ends};
    bool byParts = layout.rows.empty() || layout.frozenColumnsEnd < 0;
    if (bands.Begin(y, h, key, -1, byParts ? &parts : nullptr)) {
        int left = bands.Left(), right = bands.Right();
        HostBox(left, y, right - left, h, g.colors[GRID_COLOR_BACK]);
        PaintTotalsRow(g, layout, frame.columns, frame.colors, startX, y, left, right);
        if (!layout.rows.empty()) DrawFrozenColumnsEdge(g, layout, y, h);
        bands.End();
    }
    bands.Fill(y + h, g.imageHeight - (y + h), g.colors[GRID_COLOR_BACK], frame.key);
}

// A virtual grid's frame asks its source for the cells it draws, those of shown columns in the
// rows of the layout, and only those not asked since their row came into the window.
void FetchFrameCells(GridRecord& g, const FrameLayout& frame) {
    if (!IsVirtual(g) || frame.grid.rows.empty()) return;
    for (const RowSpan& span : frame.grid.rows)
        for (const ColumnPaint& p : frame.columns)
            if (p.width > 0) FetchCell(g, p.column, span.row);
    LetGoOfRowsOutside(g, frame.grid.rows.front().row, frame.grid.rows.back().row);
}

// The back colour shows wherever no data cell covers the image: the gaps of the header cells,
// right of the last column, detail areas and below the last row. Data cells cover their place.
void PaintRows(GridRecord& g) {
    FrameBands bands(g);
    FrameLayout frame = LayOutFrame(g);
    FetchFrameCells(g, frame);
    bands.MoveRows(frame.grid);
    if (g.columnHeaderVisible == 1) PaintHeaderBand(g, bands, frame);
    for (const RowSpan& span : frame.grid.rows) {
        PaintRowBand(g, bands, frame, span);
        PaintDetailBand(g, bands, frame, span);
    }
    if (!frame.grid.rows.empty())
        g.lastVisibleColumn = static_cast<int8_t>(frame.grid.lastVisibleColumn);
    g.lastVisibleRow = static_cast<int16_t>(frame.grid.lastVisibleRow);
    PaintTotalsBand(g, bands, frame);
}

// Kept apart from PaintGrid so that the check before it inlines into the many callers that run
// with the redraw switch off.
[[gnu::noinline]] void PaintFrame(GridRecord& g) {
    if (!HostStartDrawing(g.backingImage)) return;
    if (g.cellCount > 0) {
        PaintRows(g);
    } else {
        HostBox(0, 0, g.imageWidth, g.imageHeight, g.colors[GRID_COLOR_BACK]);
        g.bandKeys.clear();
        g.changedRects.push_back({0, 0, g.imageWidth, g.imageHeight});
    }
    HostStopDrawing();
    ShowFrameChanges(g);
}

}  // namespace

bool PaintGrid(GridRecord& g, int force) {
    if (g.backingImage == 0 || (g.redraw != 1 && static_cast<int8_t>(force) != 1)) return false;
    PaintFrame(g);
    return true;
}

void DrawTotalsCell(GridRecord& g, int x, int y, const ColumnPaint& p, const DrawnColors& d) {
    if (!p.showsSum) return;
    int width = p.width;
    int h = g.defaultRowHeight;
    CellBox(g, x, y, width, h, d.totalsBack);
    HostLine(x + 2, y + 4, 8, 0, d.totalsMark);
    HostLine(x + 2, y + h - 6, 8, 0, d.totalsMark);
    HostLine(x + 2, y + 4, 6, (h - 8) / 2, d.totalsMark);
    HostLine(x + 2, y + h - 6, 6, (h - 8) / -2, d.totalsMark);
    if (g.font != 0) HostDrawingFont(g.font);
    DrawCellContent(g, SumDigits(g, p.column), x + 2, y + 2, width, SumShownAs(p.type), -1, 0,
                    d.totals, p.format);
}

void DrawSortMarker(const GridRecord& g, int x, int y, int width, int8_t direction,
                    uint32_t color) {
    int h = g.defaultRowHeight;
    int p = x + width - h / 2 - 4, q = y + h / 2 - 4;
    if (direction == -1) {
        HostLine(p, q, 8, 0, color);
        HostLine(p, q, 4, 8, color);
        HostLine(p + 8, q, -4, 8, color);
    } else {
        HostLine(p, q + 8, 8, 0, color);
        HostLine(p, q + 8, 4, -8, color);
        HostLine(p + 8, q + 8, -4, -8, color);
    }
}

void DrawSortKeyMarks(const GridRecord& g, int x, int width, int column, uint32_t text,
                      uint32_t mark) {
    if (g.sortKeyCount <= 1) {
        if (column == g.sortColumn) DrawSortMarker(g, x, 0, width, g.sortDirection, mark);
        return;
    }
    for (int k = 0; k < g.sortKeyCount; ++k) {
        if (g.sortKeys[k].column != column) continue;
        DrawSortMarker(g, x, 0, width, g.sortKeys[k].direction, mark);
        int markerLeft = x + width - g.defaultRowHeight / 2 - 4;
        std::string rank(1, static_cast<char>('1' + k));
        HostDrawText(markerLeft - HostTextWidth(rank) - 2, 2, rank, text);
    }
}

void DrawRowExpander(const GridRecord& g, int x, int y, int width, int8_t state, uint32_t color) {
    if (state == 1) {
        DrawSortMarker(g, x, y, width, -1, color);
        return;
    }
    int h = g.defaultRowHeight;
    int p = x + width - h / 2 - 4, q = y + h / 2 - 4;
    HostLine(p, q, 0, 8, color);
    HostLine(p, q, 8, 4, color);
    HostLine(p, q + 8, 8, -4, color);
}

}  // namespace gridgadget
