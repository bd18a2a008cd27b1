// Copy puts the selection on the clipboard as display texts: an optional header line after
// the mark 7, fields separated by TAB, lines by CR LF, none after the last. Paste writes the
// fields, unconverted, into the editable cells from the cursor cell on, with one repaint.
#include "api/grid.h"
#include "api/lookup.h"
#include "format/display_text.h"
#include "host/host.h"
#include "model/attribute_store.h"
#include "model/cell_store.h"
#include "model/grid_registry.h"
#include "model/stale.h"
#include "model/text_pieces.h"
#include "api/public_entry.h"

namespace {

bool SelectionInside(const GridRecord& g) {
    return ColumnInside(g, g.anchorColumn) && ColumnInside(g, g.cursorColumn) &&
           RowInside(g, g.anchorRow) && RowInside(g, g.cursorRow);
}

void AppendHeaderLine(const GridRecord& g, std::string& text) {
    text += GRID_CLIPBOARD_HEADER_MARK;
    for (int c = g.anchorColumn; c <= g.cursorColumn; ++c) {
        if (ColumnWidthOf(c) <= 0) continue;
        text += ColumnHeaderOf(c);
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
                    text += cell.text.View();
                else
                    text += CellDisplayText(cell.text.View(), c.type, c.format);
            }
            if (c.index < g.cursorColumn) text += '\t';
        }
        if (r < g.cursorRow) text += "\r\n";
    }
}

}  // namespace

int Grid_CopySelection(int grid) {
    PublicEntry entry;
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
    HostSetClipboardText(text);
    return 0;
}

int Grid_PasteClipboard(int grid) {
    PublicEntry entry;
    GridRecord* g = LookUpLiveGrid(grid);
    if (!g) return 0;
    std::string clipboard = HostGetClipboardText();
    std::string_view text = clipboard;
    int8_t redraw = g->redraw;
    g->redraw = -1;
    if (!text.empty() && text[0] == GRID_CLIPBOARD_HEADER_MARK) {
        size_t end = text.find("\r\n", 1);
        if (end != std::string_view::npos) text.remove_prefix(end + 2);
    }
    // Without a cursor cell there is no place to start: nothing is written.
    bool hasCursor = g->cursorColumn >= 0 && g->cursorRow >= 0;
    TextPieces lines(text, "\r\n");
    for (int r = 0; hasCursor && !lines.Empty() && g->cursorRow + r < g->rowCount; ++r) {
        TextPieces fields(lines.Next(), "\t");
        for (int k = 0; !fields.Empty() && g->cursorColumn + k < g->columnCount; ++k) {
            std::string_view field = fields.Next();
            Cell* cell = CellAt(g->cursorColumn + k, g->cursorRow + r);
            if (!field.empty() && g->gridAccess == 0 && cell && cell->access >= 0)
                cell->text.Assign(field);
        }
    }
    TouchColumns(*g);
    g->redraw = redraw;
    MarkCurrentPictureStale();
    return 0;
}
