// Copy puts the selection on the clipboard as display texts: an optional header line after
// the mark 7, fields separated by TAB (quoted where they must be), lines by CR LF, none after
// the last; other programs get the text without the mark and an HTML table of the same fields
// (copied_html.cpp). Paste reads each field back by the type of the column it lands in and
// writes the editable cells from the cursor cell on, with one repaint, as one undo step.
//
//   CopySelection  -> WriteCopiedLines (copy_lines.cpp) -> HostSetClipboardCells
//                     (a virtual grid's text longer than GRID_MAX_COPY_BYTES: refused)
//   PasteClipboard -> HostGetClipboardText -> SkipHeaderLine -> PasteLines ->
//                          (PlainLine: split at TABs | NextField) -> RowPaste::Store (a field
//                          its number or date cell shows already leaves it) ->
//                          DisplayTextReader (number, check box and date columns)
//                     (a virtual grid: PasteSourceLines -> SourceRowPaste::Store ->
//                          StoreSourceCellText, refusals counted)
#include <optional>
#include <string>
#include <utility>

#include "clipboard/clipboard.h"

#include "clipboard/clipboard_text.h"
#include "clipboard/copied_html.h"
#include "clipboard/copy_lines.h"
#include "format/built_in_number.h"
#include "format/display_parse.h"
#include "format/display_text.h"
#include "gridgadget/grid_constants.h"
#include "gridgadget/host.h"
#include "model/attribute_store.h"
#include "model/cell_store.h"
#include "model/grid_registry.h"
#include "model/stale.h"
#include "model/text_pieces.h"
#include "model/undo_step.h"
#include "model/virtual_rows.h"

namespace gridgadget {

namespace {

bool SelectionInside(const GridRecord& g) {
    return ColumnInside(g, g.anchorColumn) && ColumnInside(g, g.cursorColumn) &&
           RowInside(g, g.anchorRow) && RowInside(g, g.cursorRow);
}

// How paste stores into the columns from the cursor column on.
struct PasteColumn {
    int8_t type;
    bool converts;  // the field is read by the column's display form
    DisplayTextReader reader;
    // A number or date column shows fewer digits than its cells hold (a percent four decimals
    // of the hundredfold value, a date no time of day), so a field its cell shows already,
    // pasted where it was copied from, leaves the cell as it is rather than storing the rounded
    // value. A check box stores its mark as 1 or 0 whatever it held.
    bool keepsShown;
    std::string format;
    bool pointDecimal;
    BuiltInNumberShape number;  // how a built-in number type shows its cells
};

// Whether a cell of the column holding stored shows the field. Kept out of line, so that the
// store of a plain text field stays small.
[[gnu::noinline]] bool AlreadyShows(const PasteColumn& column, std::string_view stored,
                                    std::string_view field) {
    if (HasBuiltInNumberText(column.type)) {
        char shown[kMaxBuiltInNumberBytes];
        if (char* end = WriteBuiltInNumber(shown, stored, column.number))
            return std::string_view(shown, static_cast<size_t>(end - shown)) == field;
    }
    return CellDisplayText(stored, column.type, column.format, column.pointDecimal) == field;
}

std::vector<PasteColumn> PasteColumns(const GridRecord& g) {
    std::vector<PasteColumn> columns;
    char decimal = ShownDecimal(g.decimalChar);
    bool point = UsesPointDecimal(g);
    for (int c = g.cursorColumn; c < g.columnCount; ++c) {
        ColumnRecord* r = ColumnRecordOf(g, c);
        int8_t type = r ? r->type : int8_t{0};
        std::string format = r ? r->format : "";
        bool keepsShown = IsMaskedNumberType(type) || type == GRID_TYPE_DATE;
        bool converts = keepsShown || type == GRID_TYPE_CHECKBOX;
        columns.push_back({type, converts, DisplayTextReader(type, format, decimal), keepsShown,
                           std::move(format), point, BuiltInNumberShapeOf(type, point)});
    }
    return columns;
}

// Writes the fields of one clipboard line into one row, from the cursor column on.
class RowPaste {
  public:
    RowPaste(GridRecord& g, const std::vector<PasteColumn>& columns, int row)
        : g_(g), columns_(columns), row_(row), cells_(g.rows[row]) {}
    // Whether field k still lands inside the grid.
    bool Fits(int k) const { return g_.cursorColumn + k < g_.columnCount; }
    void Store(int k, std::string_view field) const {
        int c = g_.cursorColumn + k;
        Cell* cell = &cells_.cells[g_.slotOf[c]];
        if (g_.gridAccess != 0 || cells_.AccessAt(g_.slotOf[c]) < 0) return;
        const PasteColumn& column = columns_[static_cast<size_t>(k)];
        // An empty field leaves its cell as it is, except in a check box, which it unchecks.
        if (field.empty() && column.type != GRID_TYPE_CHECKBOX) return;
        if (!column.converts) {
            NoteCellWrite(g_, cells_, c, row_);
            return cell->text.Assign(field);
        }
        if (column.keepsShown && AlreadyShows(column, cell->text.View(), field)) return;
        NoteCellWrite(g_, cells_, c, row_);
        std::optional<std::string> stored = column.reader.Read(field);
        cell->text.Assign(stored ? std::string_view(*stored) : field);
    }

  private:
    GridRecord& g_;
    const std::vector<PasteColumn>& columns_;
    int row_;
    CellRow& cells_;  // the row's cells, found once for all its fields
};

// The same for a virtual grid's source row: each field is written through the source, and the
// fields it refuses are counted.
class SourceRowPaste {
  public:
    SourceRowPaste(GridRecord& g, const std::vector<PasteColumn>& columns, int64_t row,
                   int& refused)
        : g_(g), columns_(columns), row_(row), refused_(refused) {}
    bool Fits(int k) const { return g_.cursorColumn + k < g_.columnCount; }
    void Store(int k, std::string_view field) const {
        const PasteColumn& column = columns_[static_cast<size_t>(k)];
        if (g_.gridAccess != 0 || (field.empty() && column.type != GRID_TYPE_CHECKBOX)) return;
        int c = g_.cursorColumn + k;
        if (column.keepsShown && AlreadyShows(column, ReadSourceCell(g_, c, row_), field)) return;
        std::optional<std::string> stored;
        if (column.converts) stored = column.reader.Read(field);
        std::string_view text = stored ? std::string_view(*stored) : field;
        if (StoreSourceCellText(g_, c, row_, text) != 0) ++refused_;
    }

  private:
    GridRecord& g_;
    const std::vector<PasteColumn>& columns_;
    int64_t row_;
    int& refused_;
};

// A line without quotes splits at its TABs alone, the way most pasted text comes.
template <class Row>
void PastePlainLine(const Row& row, std::string_view line) {
    if (line.empty()) return;
    size_t at = 0;
    for (int k = 0; row.Fits(k); ++k) {
        size_t tab = line.find('\t', at);
        row.Store(k, line.substr(at, tab == std::string_view::npos ? tab : tab - at));
        if (tab == std::string_view::npos) return;
        at = tab + 1;
    }
}

template <class Row>
void PasteLine(const Row& row, ClipboardReader& reader) {
    std::string_view line;
    if (reader.PlainLine(line)) return PastePlainLine(row, line);
    for (int k = 0; reader.MoreFields() && row.Fits(k); ++k) row.Store(k, reader.NextField());
    reader.EndLine();
}

void PasteLines(GridRecord& g, ClipboardReader& reader) {
    std::vector<PasteColumn> columns = PasteColumns(g);
    for (int r = 0; reader.MoreLines() && g.cursorRow + r < g.rowCount; ++r)
        PasteLine(RowPaste(g, columns, g.cursorRow + r), reader);
}

// Answers the fields the source refused.
int PasteSourceLines(GridRecord& g, ClipboardReader& reader) {
    std::vector<PasteColumn> columns = PasteColumns(g);
    int refused = 0;
    int64_t top = CursorSourceRow(g), rows = g.virtualRows->sourceRows;
    for (int64_t r = top; reader.MoreLines() && r < rows; ++r)
        PasteLine(SourceRowPaste(g, columns, r, refused), reader);
    return refused;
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

// The text is written into memory kept from earlier copies, which has room for copies as large
// as any before: one pass over the cells, no sizing pass and no growing on the way.
int CopySelection(GridRecord& g) {
    if (!SelectionInside(g)) return 0;
    CopyBuffer out(g.copyText);
    if (!WriteCopiedLines(g, out)) return -1;  // too long: the clipboard keeps what it holds
    bool header = g.columnHeaderVisible == 1;
    HostSetClipboardCells(g.copyText, header ? 1 : 0, [header](std::string_view marked) {
        return ClipboardHtml(marked, header);
    });
    return 0;
}

int PasteClipboard(GridRecord& g) {
    std::string clipboard = HostGetClipboardText();
    UndoStep step(g);  // one step however many cells
    ReserveUndoTexts(g, clipboard.size());
    int refused = 0;
    // Without a cursor cell there is no place to start: nothing is written.
    if (g.cursorColumn >= 0 && g.cursorRow >= 0) {
        ClipboardReader reader = SkipHeaderLine(clipboard);
        if (IsVirtual(g))
            refused = PasteSourceLines(g, reader);
        else
            PasteLines(g, reader);
    }
    TouchColumns(g);
    MarkPictureStale(g);
    return refused;
}

}  // namespace gridgadget
