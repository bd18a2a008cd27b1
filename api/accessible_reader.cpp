// The read-only view of the grids that backends expose to assistive technology. Reads go through
// the same stores, display texts, sums and layout as the painter, on the grid asked for; the cell
// store's cursor is put back afterwards, so a read between two public calls (or inside a host
// notification) disturbs nothing.
#include "api/accessible_reader.h"

#include <algorithm>

#include "format/display_text.h"
#include "format/number_mask.h"
#include "gridgadget/grid_reader.h"
#include "layout/grid_hits.h"
#include "layout/grid_layout.h"
#include "model/access.h"
#include "model/attribute_store.h"
#include "model/cell_store.h"
#include "model/grid_registry.h"
#include "model/virtual_rows.h"
#include "render/painter.h"
#include "render/record_texts.h"
#include "render/visible_columns.h"

namespace gridgadget {

namespace {

// The grid a reader asks about; the cell store's cursor is put back as the reader found it, since
// a reader may ask between two steps of a call.
class ReadingGrid {
  public:
    // The grid pointer is null when no live grid has this number. The cell store's cursor is saved
    // in that case too, so the destructor restores it whether or not a grid was found.
    explicit ReadingGrid(int32_t grid) : grid_(LiveGridOf(grid)), cell_(Model().currentCell) {}
    // Runs after the return expression is evaluated, so a layout or text lookup made inside a
    // return statement is covered as well.
    ~ReadingGrid() { Model().currentCell = cell_; }
    ReadingGrid(const ReadingGrid&) = delete;
    ReadingGrid& operator=(const ReadingGrid&) = delete;
    // Neither this nor operator* tests for null: each caller checks the bool conversion first.
    GridRecord* operator->() const { return grid_; }
    GridRecord& operator*() const { return *grid_; }
    explicit operator bool() const { return grid_ != nullptr; }

  private:
    GridRecord* grid_;
    Cell* cell_;
};

// The cursor may be -1 or lie past the present rows or columns; callers then report no cursor and
// no selection.
bool HasCursor(const GridRecord& g) {
    return g.cursorColumn >= 0 && ColumnInside(g, g.cursorColumn) && RowInside(g, g.cursorRow);
}

// The text a cell of a column type shows; an image shows none.
std::string ShownText(const GridRecord& g, std::string_view text, int column) {
    int8_t type = ColumnTypeOf(g, column);
    if (type == GRID_TYPE_IMAGE) return "";
    return CellDisplayText(text, type, ColumnFormatOf(g, column), UsesPointDecimal(g));
}

// A negative column means the row header band, a negative row the column header band, and row ==
// rowCount the totals row. With column -1 and row -1 neither search runs, and the result is the
// corner {0, 0, rowStart, headerHeight}. Rows here are local to the window, and rect is written
// only on success.
bool SpanRect(const GridLayout& layout, const GridRecord& g, int column, int row,
              HostCellRect& rect) {
    int x = 0, width = layout.rowStart;
    if (column >= 0) {
        const ColumnSpan* found = nullptr;
        for (const ColumnSpan& span : layout.columns)
            if (span.column == column) found = &span;
        // A column without a span in this layout has no place in the picture, and one of zero
        // width is hidden; neither has a rectangle.
        if (!found || found->width <= 0) return false;
        x = found->x, width = found->width;
    }
    int y = 0, height = layout.headerHeight;
    // Tested before the ordinary rows: with 5 rows, row 5 is the totals row and would find no span
    // among rows 0 to 4.
    if (row == g.rowCount) {
        if (!layout.totalsShown) return false;
        y = layout.rowsEnd, height = g.defaultRowHeight;
    } else if (row >= 0) {
        const RowSpan* found = nullptr;
        for (const RowSpan& span : layout.rows)
            if (span.row == row) found = &span;
        if (!found) return false;
        y = found->y, height = found->height;
    }
    // Catches the bands that skip the searches, such as a header whose width or height is 0.
    if (width <= 0 || height <= 0) return false;
    rect = {x, y, width, height};
    return true;
}

// A virtual grid's rows are read as source rows: the reader sees every row of the source. A
// local row is the window's, -1 outside it.
int ReaderRowCount(const GridRecord& g) {
    if (!IsVirtual(g)) return g.rowCount;
    // Row numbers reach the host as int, so the 64-bit count is capped: a source of 3,000,000,000
    // rows reads as 2,147,483,647.
    return static_cast<int>(std::min<int64_t>(g.virtualRows->sourceRows, INT32_MAX));
}
// In a virtual grid -1 means "outside the window", the same value that stands for the header
// elsewhere, so callers must sort out header rows before they translate.
int LocalReaderRow(const GridRecord& g, int row) {
    return IsVirtual(g) ? LocalRowOf(g, row) : row;
}

// The facts of a virtual grid's cell: its text from the source, full access, the selection in
// source rows.
HostCellFacts SourceCellFacts(GridRecord& g, int column, int row) {
    HostCellFacts facts;
    int local = LocalRowOf(g, row);
    // Inside the window the cell is fetched before its stored text is read; a row outside it has
    // no stored cell and is read through ReadSourceCell.
    if (local >= 0) FetchCell(g, column, local);
    facts.text = local >= 0 ? g.CellIn(column, local).text.Str() : ReadSourceCell(g, column, row);
    facts.display = ShownText(g, facts.text, column);
    facts.type = ColumnTypeOf(g, column);
    bool cursor = HasCursor(g);
    // Compared in source rows, because the cursor and anchor may be parked on rows the window no
    // longer holds. With the anchor at 10 and the cursor at 12, rows 10, 11 and 12 are selected.
    int64_t cursorRow = CursorSourceRow(g);
    facts.selected =
        cursor && InSelectedColumns(g, column) && row >= AnchorSourceRow(g) && row <= cursorRow;
    facts.cursor = cursor && g.cursorColumn == column && cursorRow == row;
    return facts;
}

// Holds no state: each call looks its grid up again by number, so a grid that has gone yields 0,
// an empty text or false instead of a dangling pointer. Reads that go through cells, column
// attributes or the layout hold a ReadingGrid; those that need only the record's own fields use
// LiveGridOf directly.
class CoreGridReader final : public HostGridReader {
  public:
    int32_t GridOfImageView(int32_t imageView) const override {
        // Without this test, 0 would match any grid whose image view is 0.
        if (imageView == 0) return 0;
        for (const auto& g : Model().grids)
            if (g->imageView == imageView && g->gadget != 0) return g->gadget;
        return 0;
    }
    int32_t ImageViewOf(int32_t grid) const override {
        const GridRecord* g = LiveGridOf(grid);
        return g ? g->imageView : 0;
    }
    std::string Name(int32_t grid) const override {
        const GridRecord* g = LiveGridOf(grid);
        return g ? g->accessibleName : "";
    }
    int ColumnCount(int32_t grid) const override {
        const GridRecord* g = LiveGridOf(grid);
        return g ? g->columnCount : 0;
    }
    int RowCount(int32_t grid) const override {
        const GridRecord* g = LiveGridOf(grid);
        return g ? ReaderRowCount(*g) : 0;
    }
    bool ColumnHidden(int32_t grid, int column) const override {
        ReadingGrid g(grid);
        // A column outside the grid is not reported as hidden; only one inside it with width 0 is.
        return g && ColumnInside(*g, ColumnIndex(column)) && ColumnWidthOf(*g, column) == 0;
    }
    HostCellFacts CellFacts(int32_t grid, int column, int row) const override {
        HostCellFacts facts;
        ReadingGrid g(grid);
        // The row limit is the source's count for a virtual grid, so rows beyond the window pass.
        // Anything refused gets the default facts.
        if (!g || column < 0 || row < 0 || column >= g->columnCount || row >= ReaderRowCount(*g))
            return facts;
        // Must come before CellIn, which takes local rows: source row 5000 could lie far past the
        // window's cells.
        if (IsVirtual(*g)) return SourceCellFacts(*g, column, row);
        const Cell& cell = g->CellIn(column, row);
        facts.text = cell.text.Str();
        facts.display = ShownText(*g, cell.text.View(), column);
        facts.access = g->AccessIn(column, row);
        facts.type = ColumnTypeOf(*g, column);
        bool cursor = HasCursor(*g);
        facts.selected = cursor && InSelectedColumns(*g, column) && InSelectedRows(*g, row);
        facts.cursor = cursor && g->cursorColumn == column && g->cursorRow == row;
        return facts;
    }
    int GridAccess(int32_t grid) const override {
        const GridRecord* g = LiveGridOf(grid);
        return g ? g->gridAccess : GRID_ACCESS_NONE;
    }
    bool ColumnHeadersShown(int32_t grid) const override {
        const GridRecord* g = LiveGridOf(grid);
        return g && g->columnHeaderVisible == 1;
    }
    bool RowHeadersShown(int32_t grid) const override {
        const GridRecord* g = LiveGridOf(grid);
        return g && g->rowHeaderVisible == 1;
    }
    std::string ColumnHeader(int32_t grid, int column) const override {
        ReadingGrid g(grid);
        if (!g || !ColumnInside(*g, ColumnIndex(column))) return "";
        return std::string(ColumnHeaderView(*g, column));
    }
    std::string RowHeader(int32_t grid, int row) const override {
        ReadingGrid g(grid);
        if (!g || row < 0 || row >= ReaderRowCount(*g)) return "";
        // Gives SourceRowHeaderView room for a text it has to build. The returned view may point
        // into it, so it is copied to a string before this local ends.
        std::string number;
        return std::string(SourceRowHeaderView(*g, row, number));
    }
    bool TotalsShown(int32_t grid) const override {
        const GridRecord* g = LiveGridOf(grid);
        return g && g->sumRowVisible == 1;
    }
    // As DrawTotalsCell shows it.
    std::string TotalText(int32_t grid, int column) const override {
        ReadingGrid g(grid);
        if (!g || !ColumnInside(*g, ColumnIndex(column))) return "";
        int8_t type = ColumnTypeOf(*g, column);
        if (!ShowsSum(ColumnSumOf(*g, column), type)) return "";
        return CellDisplayText(SumDigits(*g, column), SumShownAs(type), ColumnFormatOf(*g, column),
                               UsesPointDecimal(*g));
    }
    bool Cursor(int32_t grid, int& column, int& row) const override {
        const GridRecord* g = LiveGridOf(grid);
        if (!g || !HasCursor(*g)) return false;
        // The row is given as a source row cut to int; on false, column and row are left
        // untouched.
        column = g->cursorColumn, row = IntRow(CursorSourceRow(*g));
        return true;
    }
    bool Selection(int32_t grid, int& column1, int& row1, int& column2, int& row2) const override {
        const GridRecord* g = LiveGridOf(grid);
        if (!g || !HasCursor(*g)) return false;
        // The first corner is the anchor and the second the cursor, both with source rows.
        column1 = g->anchorColumn, row1 = IntRow(AnchorSourceRow(*g));
        column2 = g->cursorColumn, row2 = IntRow(CursorSourceRow(*g));
        return true;
    }
    bool HasKeyboard(int32_t grid) const override {
        const GridRecord* g = LiveGridOf(grid);
        return g && g->gadget == ActiveGrid && TakesInput(g->gridAccess);
    }
    bool CellRect(int32_t grid, int column, int row, HostCellRect& rect) const override {
        ReadingGrid g(grid);
        // Row uses > where column uses >=, so that the row one past the last can ask for the
        // totals. With 5 rows, row 5 passes and row 6 is refused.
        if (!g || column >= g->columnCount || row > ReaderRowCount(*g)) return false;
        // Negative rows skip the translation and keep meaning the header. A source row outside the
        // window ends here, or its -1 would return the header's rectangle.
        if (IsVirtual(*g) && row >= 0 && (row = LocalReaderRow(*g, row)) < 0) return false;
        return SpanRect(LayOutGrid(*g), *g, column, row, rect);
    }
    bool CellAtPoint(int32_t grid, int x, int y, int& column, int& row) const override {
        ReadingGrid g(grid);
        if (!g) return false;
        GridHit hit = HitTestImage(*g, LayOutGrid(*g), x, y);
        // Only real rows are shifted to source rows; a negative row is a marker and passes
        // unchanged. Both outputs are written even when the result is false, so they count only on
        // true.
        column = hit.column, row = hit.row >= 0 ? IntRow(SourceRowOf(*g, hit.row)) : hit.row;
        switch (hit.place) {
            case GridPlace::kCell:
            case GridPlace::kColumnHeader:
            case GridPlace::kRowHeader:
                return true;
            case GridPlace::kTotals:
                // The same number CellRect accepts for the totals row, so a hit can be passed back
                // to it. The totals band left of the first column has no column and is no hit.
                row = ReaderRowCount(*g);
                return column >= 0;
            default:
                return false;
        }
    }
    int32_t ExpandedDetailGadget(int32_t grid, int row) const override {
        ReadingGrid g(grid);
        if (!g || row < 0 || row >= ReaderRowCount(*g)) return 0;
        row = LocalReaderRow(*g, row);  // a virtual grid lays out only the window's rows
        // Covers two cases: a row outside the window, and a row whose detail area is closed and so
        // has height 0.
        if (row < 0 || DetailHeightOf(*g, row) == 0) return 0;
        return RowGadgetOf(*g, row);
    }
};

}  // namespace

void InstallGridReader() {
    // Built on the first call and kept until the program ends, so the pointer handed to the host
    // stays valid; a second call hands over the same object.
    static const CoreGridReader reader;
    HostInstallGridReader(&reader);
}

}  // namespace gridgadget
