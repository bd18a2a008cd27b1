// Copy puts the selection on the clipboard as display texts: an optional header line after
// the mark 7, fields separated by TAB (quoted where they must be), lines by CR LF, none after
// the last; other programs get the text without the mark and an HTML table. Paste reads each
// field back by the type of the column it lands in and writes the editable cells from the
// cursor cell on, with one repaint.
//
//   Grid_CopySelection  -> AppendHeaderLine, AppendDataLines -> HostSetClipboardCells
//   Grid_PasteClipboard -> HostGetClipboardText -> SkipHeaderLine -> PasteLines -> StoredField
#include <optional>

#include "api/grid.h"
#include "api/lookup.h"
#include "clipboard/clipboard_text.h"
#include "format/display_parse.h"
#include "format/display_text.h"
#include "host/host.h"
#include "model/attribute_store.h"
#include "model/cell_store.h"
#include "model/grid_registry.h"
#include "render/painter.h"

namespace {

bool SelectionInside(const GridRecord& g) {
    return ColumnInside(g, g.anchorColumn) && ColumnInside(g, g.cursorColumn) &&
           RowInside(g, g.anchorRow) && RowInside(g, g.cursorRow);
}

void AppendHeaderLine(const GridRecord& g, std::string& text) {
    text += GRID_CLIPBOARD_HEADER_MARK;
    for (int c = g.anchorColumn; c <= g.cursorColumn; ++c) {
        if (ColumnWidthOf(c) <= 0) continue;
        AppendClipboardField(text, ColumnHeaderOf(c));
        if (c < g.cursorColumn) text += '\t';
    }
    text += "\r\n";
}

void AppendDataLines(GridRecord& g, std::string& text) {
    struct Column {
        int index;
        int8_t type;
        std::string format;
    };
    std::vector<Column> shown;
    for (int c = g.anchorColumn; c <= g.cursorColumn; ++c) {
        if (ColumnWidthOf(c) <= 0) continue;
        ColumnRecord* r = ColumnRecordOf(c);
        shown.push_back({c, r ? r->type : int8_t{0}, r ? r->format : std::string()});
    }
    for (int r = g.anchorRow; r <= g.cursorRow; ++r) {
        const CellRow& row = g.rows[r];
        for (const Column& c : shown) {
            const Cell& cell = row.cells[g.slotOf[c.index]];
            if (cell.access > -16) {
                if (c.type == GRID_TYPE_STRING)
                    AppendClipboardField(text, cell.text.View());
                else
                    AppendClipboardField(text, CellDisplayText(cell.text.View(), c.type, c.format));
            }
            if (c.index < g.cursorColumn) text += '\t';
        }
        if (r < g.cursorRow) text += "\r\n";
    }
}

// How paste stores into the columns from the cursor column on.
struct PasteColumn {
    int8_t type;
    std::string format;
    bool converts;  // the field is read by the column's display form
};

std::vector<PasteColumn> PasteColumns(const GridRecord& g) {
    std::vector<PasteColumn> columns;
    for (int c = g.cursorColumn; c < g.columnCount; ++c) {
        ColumnRecord* r = ColumnRecordOf(c);
        int8_t type = r ? r->type : int8_t{0};
        bool converts =
            IsMaskedNumberType(type) || type == GRID_TYPE_CHECKBOX || type == GRID_TYPE_DATE;
        columns.push_back({type, converts ? r->format : std::string(), converts});
    }
    return columns;
}

// An empty field leaves its cell as it is, except in a check box, where it shows unchecked.
void PasteField(std::string_view field, const PasteColumn& column, char decimal, Cell& cell) {
    if (field.empty() && column.type != GRID_TYPE_CHECKBOX) return;
    if (!column.converts) return cell.text.Assign(field);
    std::optional<std::string> stored = ReadDisplayText(field, column.type, column.format, decimal);
    cell.text.Assign(stored ? std::string_view(*stored) : field);
}

void PasteLines(GridRecord& g, ClipboardReader& reader) {
    std::vector<PasteColumn> columns = PasteColumns(g);
    char decimal = ShownDecimal(g.decimalChar);
    for (int r = 0; reader.MoreLines() && g.cursorRow + r < g.rowCount; ++r) {
        for (int k = 0; reader.MoreFields() && g.cursorColumn + k < g.columnCount; ++k) {
            std::string_view field = reader.NextField();
            Cell* cell = CellAt(g.cursorColumn + k, g.cursorRow + r);
            if (g.gridAccess == 0 && cell && cell->access >= 0)
                PasteField(field, columns[static_cast<size_t>(k)], decimal, *cell);
        }
        reader.EndLine();
    }
}

// After the mark, the header line is passed over; a mark without a line end after it is data.
ClipboardReader SkipHeaderLine(std::string_view text) {
    if (!text.empty() && text[0] == GRID_CLIPBOARD_HEADER_MARK) {
        ClipboardReader header(text, 1);
        if (header.EndLine()) return header;
    }
    return ClipboardReader(text);
}

}  // namespace

int Grid_CopySelection(int grid) {
    GridRecord* g = LookUpLiveGrid(grid);
    if (!g || !SelectionInside(*g)) return 0;
    std::string text;
    size_t estimate = 0;  // the stored texts and their separators, to grow the text once
    for (int r = g->anchorRow; r <= g->cursorRow; ++r)
        for (int c = g->anchorColumn; c <= g->cursorColumn; ++c)
            estimate += g->CellIn(r, c).text.View().size() + 1;
    text.reserve(estimate + 2 * static_cast<size_t>(g->cursorRow - g->anchorRow + 1));
    if (g->columnHeaderVisible == 1) AppendHeaderLine(*g, text);
    AppendDataLines(*g, text);
    bool header = g->columnHeaderVisible == 1;
    HostSetClipboardCells(text, std::string_view(text).substr(header ? 1 : 0),
                          ClipboardHtml(text, header));
    return 0;
}

int Grid_PasteClipboard(int grid) {
    GridRecord* g = LookUpLiveGrid(grid);
    if (!g) return 0;
    std::string clipboard = HostGetClipboardText();
    int8_t redraw = g->redraw;
    g->redraw = -1;
    // Without a cursor cell there is no place to start: nothing is written.
    if (g->cursorColumn >= 0 && g->cursorRow >= 0) {
        ClipboardReader reader = SkipHeaderLine(clipboard);
        PasteLines(*g, reader);
    }
    TouchColumns(*g);
    g->redraw = redraw;
    PaintGrid(-1);
    return 0;
}
