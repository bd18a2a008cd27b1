// Reads with defaults and find-or-create writes over the column and row attribute lists.
#include "model/attribute_store.h"

#include "gridgadget/grid_constants.h"

#include "model/grid_registry.h"
#include "model/stale.h"
#include "model/virtual_rows.h"

namespace gridgadget {

namespace {

// The record of a source row (a stored grid's row index): nullptr when it has none.
const RowRecord* RecordOfSourceRow(const GridRecord& g, int64_t sourceRow) {
    // Stored grids share one list keyed by gadget and row, while a virtual grid has its own
    // records keyed by source row.
    if (!g.virtualRows) return Model().rows.Find(g.gadget, static_cast<int>(sourceRow));
    return sourceRow >= 0 ? SourceRowRecord(g, sourceRow) : nullptr;
}

// The view points into the record or into number, so it holds only while both stay unchanged.
// Without a header, source row 0 reads "1".
std::string_view HeaderOrNumber(const RowRecord* r, int64_t sourceRow, std::string& number) {
    if (r && !r->header.empty()) return r->header;
    number = std::to_string(sourceRow + 1);
    return number;
}

// A stored color of 0 means the row has none of its own.
uint32_t ColorOrCellColor(const GridRecord& g, const RowRecord* r) {
    return r && r->color != 0 ? r->color : g.colors[GRID_COLOR_CELL];
}

}  // namespace

ColumnRecord* ColumnRecordOf(const GridRecord& g, int column) {
    return Model().columns.Find(g.gadget, column);
}
RowRecord* RowRecordOf(const GridRecord& g, int row) {
    // The window row is translated to its source row, so a record stays with its data when the
    // window moves. Negative rows have no record.
    if (g.virtualRows) return row >= 0 ? SourceRowRecord(g, SourceRowOf(g, row)) : nullptr;
    return Model().rows.Find(g.gadget, row);
}

RowRecord* SourceRowRecord(const GridRecord& g, int64_t sourceRow) {
    auto& records = g.virtualRows->rowRecords;
    auto found = records.find(sourceRow);
    return found != records.end() ? &found->second : nullptr;
}

RowRecord& EnsureSourceRowRecord(GridRecord& g, int64_t sourceRow) {
    auto [at, made] = g.virtualRows->rowRecords.try_emplace(sourceRow);
    // Only a new record gets its keys; an existing one is returned with its contents untouched.
    if (made) {
        at->second.grid = g.gadget;
        at->second.sourceRow = sourceRow;
    }
    return at->second;
}

// A record with no header, color, gadget or positive height reads the same as no record, so
// dropping it changes no answer. Pointers and references to it end here.
void EraseSourceRowRecordIfEmpty(GridRecord& g, int64_t sourceRow) {
    RowRecord* r = SourceRowRecord(g, sourceRow);
    if (r && r->header.empty() && r->color == 0 && r->gadget == 0 && r->height <= 0)
        g.virtualRows->rowRecords.erase(sourceRow);
}

bool RowOfRecordExists(const GridRecord& g, const RowRecord& record) {
    // The bound is the whole source and not the window, so records of rows scrolled out of the
    // window still count as existing.
    if (g.virtualRows) return record.sourceRow >= 0 && record.sourceRow < g.virtualRows->sourceRows;
    return record.row >= 0 && record.row < g.rowCount;
}

// The list's current record is tried before the range test, which saves the lookup when one column
// is asked for repeatedly. Any other column at or past columnCount gives nullptr.
ColumnRecord* FindColumnRecord(const GridRecord& g, int column) {
    AttributeList<ColumnRecord>& list = Model().columns;
    ColumnRecord* current = list.Current();
    if (current && current->grid == g.gadget && current->column == column) return current;
    if (column >= g.columnCount) return nullptr;
    return ColumnRecordOf(g, column);
}

RowRecord* FindRowRecord(const GridRecord& g, int row) {
    // A virtual grid has no current record to try, and row is bounded by the window's row count.
    if (g.virtualRows) return row < g.rowCount ? RowRecordOf(g, row) : nullptr;
    AttributeList<RowRecord>& list = Model().rows;
    RowRecord* current = list.Current();
    if (current && current->grid == g.gadget && current->row == row) return current;
    if (row >= g.rowCount) return nullptr;
    return RowRecordOf(g, row);
}

int8_t ColumnTypeOf(const GridRecord& g, int column) {
    ColumnRecord* r = ColumnRecordOf(g, column);
    return r ? r->type : 0;
}
std::string ColumnFormatOf(const GridRecord& g, int column) {
    ColumnRecord* r = ColumnRecordOf(g, column);
    return r ? r->format : std::string();
}
int8_t ColumnSumOf(const GridRecord& g, int column) {
    ColumnRecord* r = ColumnRecordOf(g, column);
    return r ? r->sum : 0;
}
int16_t ColumnWidthOf(const GridRecord& g, int column) {
    ColumnRecord* r = ColumnRecordOf(g, column);
    if (!r) return g.defaultColumnWidth;
    // A stored 0 means the default width and -1 means hidden. With a default of 80, a stored 0
    // gives 80, 120 gives 120 and -1 gives 0, so layout sums can add hidden columns without a
    // special case.
    int16_t width = r->width == 0 ? g.defaultColumnWidth : r->width;
    return width == -1 ? 0 : width;
}
// Returns the raw stored value, so the caller can tell a hidden column (-1) or a default one (0)
// from a set width, which ColumnWidthOf resolves away.
int16_t StoredColumnWidthOf(const GridRecord& g, int column) {
    ColumnRecord* r = FindColumnRecord(g, column);
    return r ? r->width : 0;
}
int8_t ColumnEditorOf(const GridRecord& g, int column) {
    ColumnRecord* r = ColumnRecordOf(g, column);
    return r ? r->editor : 0;
}
std::string ColumnItemsOf(const GridRecord& g, int column) {
    ColumnRecord* r = ColumnRecordOf(g, column);
    return r ? r->items : std::string();
}
std::string ColumnHeaderOf(const GridRecord& g, int column) {
    ColumnRecord* r = ColumnRecordOf(g, column);
    return r ? r->header : std::string();
}
int8_t ColumnHeaderAlignOf(const GridRecord& g, int column) {
    ColumnRecord* r = ColumnRecordOf(g, column);
    return r ? r->headerAlign : 0;
}
uint32_t ColumnColorOf(const GridRecord& g, int column) {
    ColumnRecord* r = ColumnRecordOf(g, column);
    return r && r->color != 0 ? r->color : g.colors[GRID_COLOR_CELL];
}
// The caller supplies number as the buffer for a generated header and must keep it alive as long
// as the view.
std::string_view SourceRowHeaderView(const GridRecord& g, int64_t sourceRow, std::string& number) {
    return HeaderOrNumber(RecordOfSourceRow(g, sourceRow), sourceRow, number);
}
uint32_t SourceRowColorOf(const GridRecord& g, int64_t sourceRow) {
    return ColorOrCellColor(g, RecordOfSourceRow(g, sourceRow));
}
std::string RowHeaderOf(const GridRecord& g, int row) {
    std::string number;
    // Copied into a string because the view may point into the local number. The number follows
    // the source row, not the position in the window.
    return std::string(HeaderOrNumber(RowRecordOf(g, row), SourceRowOf(g, row), number));
}
int8_t RowHeightOf(const GridRecord& g, int row) {
    RowRecord* r = RowRecordOf(g, row);
    // The height is read as a signed byte, as ContentHeight reads it, so a row's own height
    // reaches at most 127; anything not positive gives the default.
    int8_t height = r ? static_cast<int8_t>(r->height) : 0;
    return height <= 0 ? g.defaultRowHeight : height;
}
int32_t RowGadgetOf(const GridRecord& g, int row) {
    RowRecord* r = RowRecordOf(g, row);
    return r ? r->gadget : 0;
}
uint32_t RowColorOf(const GridRecord& g, int row) {
    return ColorOrCellColor(g, RowRecordOf(g, row));
}

uint32_t CellColorOf(const GridRecord& g, int column, int row) {
    // Column and row colors arrive already resolved, so one without its own color equals the third
    // argument, the grid's cell color.
    return CellColorFrom(ColumnColorOf(g, column), RowColorOf(g, row), g.colors[GRID_COLOR_CELL]);
}

ColumnRecord& EnsureColumnRecord(GridRecord& g, int column) {
    if (ColumnRecord* found = FindColumnRecord(g, column)) return *found;
    // Ensure looks the key up again without the range test, so a record past the last column is
    // reused and not doubled.
    return Model().columns.Ensure(g.gadget, column);
}

RowRecord& EnsureRowRecord(GridRecord& g, int row) {
    // Virtual grids never add to the shared list; their record is made under the source row.
    if (g.virtualRows) return EnsureSourceRowRecord(g, SourceRowOf(g, row));
    if (RowRecord* found = FindRowRecord(g, row)) return *found;
    return Model().rows.Ensure(g.gadget, row);
}

void StoreColumnWidth(GridRecord& g, int column, int16_t width) {
    ColumnRecord& record = EnsureColumnRecord(g, column);
    // Must run before the new width is stored. Only a change between hidden and shown counts: 80
    // to -1 or -1 to 0 does, 80 to 120 does not.
    if ((record.width == -1) != (width == -1)) ++g.hidingChanges;
    record.width = width;
    MarkPictureStale(g);
    MarkViewStale(g);  // the columns' reach decides the horizontal bar
}

void StoreColumnType(GridRecord& g, int column, int8_t type) {
    EnsureColumnRecord(g, column).type = type;
    TouchColumns(g, column);
    MarkPictureStale(g);
}

void StoreColumnFormat(GridRecord& g, int column, const std::string& mask) {
    EnsureColumnRecord(g, column).format = mask;
    MarkPictureStale(g);
}

void StoreColumnSum(GridRecord& g, int column, int8_t flag) {
    EnsureColumnRecord(g, column).sum = flag;
    // The flag is worked out anew from all of the grid's column records, after the new value is
    // stored. If columns 2 and 4 both have sum 1, clearing column 2 leaves the totals row showing
    // for column 4.
    g.sumRowVisible = 0;
    Model().columns.ForEach([&g](ColumnRecord& r) {
        if (r.grid == g.gadget && r.sum == 1) g.sumRowVisible = 1;
    });
    if (g.virtualRows) g.sumRowVisible = 0;  // a virtual grid shows no totals
    MarkPictureStale(g);
    MarkViewStale(g);  // the totals row counts in the vertical bar's range
}

}  // namespace gridgadget
