// Reads with defaults and find-or-create writes over the column and row attribute lists.
#include "model/attribute_store.h"

#include "api/grid_constants.h"

#include "model/grid_registry.h"
#include "model/stale.h"

namespace gridgadget {

namespace {
GridRecord& Grid() {
    return CurrentGrid();
}
}  // namespace

ColumnRecord* ColumnRecordOf(int column) {
    return Model().columns.Find(Grid().gadget, column);
}
RowRecord* RowRecordOf(int row) {
    return Model().rows.Find(Grid().gadget, row);
}

ColumnRecord* FindColumnRecord(int column) {
    AttributeList<ColumnRecord>& list = Model().columns;
    ColumnRecord* current = list.Current();
    if (current && current->grid == Grid().gadget && current->column == column) return current;
    if (column >= Grid().columnCount) return nullptr;
    return ColumnRecordOf(column);
}

RowRecord* FindRowRecord(int row) {
    AttributeList<RowRecord>& list = Model().rows;
    RowRecord* current = list.Current();
    if (current && current->grid == Grid().gadget && current->row == row) return current;
    if (row >= Grid().rowCount) return nullptr;
    return RowRecordOf(row);
}

int8_t ColumnTypeOf(int column) {
    ColumnRecord* r = ColumnRecordOf(column);
    return r ? r->type : 0;
}
std::string ColumnFormatOf(int column) {
    ColumnRecord* r = ColumnRecordOf(column);
    return r ? r->format : std::string();
}
int8_t ColumnSumOf(int column) {
    ColumnRecord* r = ColumnRecordOf(column);
    return r ? r->sum : 0;
}
int16_t ColumnWidthOf(int column) {
    ColumnRecord* r = ColumnRecordOf(column);
    if (!r) return Grid().defaultColumnWidth;
    int16_t width = r->width == 0 ? Grid().defaultColumnWidth : r->width;
    return width == -1 ? 0 : width;
}
int8_t ColumnEditorOf(int column) {
    ColumnRecord* r = ColumnRecordOf(column);
    return r ? r->editor : 0;
}
std::string ColumnItemsOf(int column) {
    ColumnRecord* r = ColumnRecordOf(column);
    return r ? r->items : std::string();
}
std::string ColumnHeaderOf(int column) {
    ColumnRecord* r = ColumnRecordOf(column);
    return r ? r->header : std::string();
}
int8_t ColumnHeaderAlignOf(int column) {
    ColumnRecord* r = ColumnRecordOf(column);
    return r ? r->headerAlign : 0;
}
uint32_t ColumnColorOf(int column) {
    ColumnRecord* r = ColumnRecordOf(column);
    return r && r->color != 0 ? r->color : Grid().colors[GRID_COLOR_CELL];
}
std::string RowHeaderOf(int row) {
    RowRecord* r = RowRecordOf(row);
    return r && !r->header.empty() ? r->header : std::to_string(row + 1);
}
int8_t RowHeightOf(int row) {
    RowRecord* r = RowRecordOf(row);
    int8_t height = r ? static_cast<int8_t>(r->height) : 0;
    return height <= 0 ? Grid().defaultRowHeight : height;
}
int32_t RowGadgetOf(int row) {
    RowRecord* r = RowRecordOf(row);
    return r ? r->gadget : 0;
}
uint32_t RowColorOf(int row) {
    RowRecord* r = RowRecordOf(row);
    return r && r->color != 0 ? r->color : Grid().colors[GRID_COLOR_CELL];
}

uint32_t CellColorOf(int column, int row) {
    return CellColorFrom(ColumnColorOf(column), RowColorOf(row), Grid().colors[GRID_COLOR_CELL]);
}

ColumnRecord& EnsureColumnRecord(int32_t gridGadget, int column) {
    if (ColumnRecord* found = FindColumnRecord(column)) return *found;
    return Model().columns.Ensure(gridGadget, column);
}

RowRecord& EnsureRowRecord(int32_t gridGadget, int row) {
    if (RowRecord* found = FindRowRecord(row)) return *found;
    return Model().rows.Ensure(gridGadget, row);
}

void StoreColumnWidth(int32_t grid, int column, int16_t width) {
    ColumnRecord& record = EnsureColumnRecord(grid, column);
    if ((record.width == -1) != (width == -1)) ++Grid().hidingChanges;
    record.width = width;
    MarkCurrentPictureStale();
}

void StoreColumnType(int32_t grid, int column, int8_t type) {
    EnsureColumnRecord(grid, column).type = type;
    TouchColumns(Grid(), column);
    MarkCurrentPictureStale();
}

void StoreColumnFormat(int32_t grid, int column, const std::string& mask) {
    EnsureColumnRecord(grid, column).format = mask;
    MarkCurrentPictureStale();
}

void StoreColumnSum(int32_t grid, int column, int8_t flag) {
    EnsureColumnRecord(grid, column).sum = flag;
    GridRecord& g = Grid();
    g.sumRowVisible = 0;
    Model().columns.ForEach([&g](ColumnRecord& r) {
        if (r.grid == g.gadget && r.sum == 1) g.sumRowVisible = 1;
    });
    MarkCurrentPictureStale();
}

}  // namespace gridgadget
