// Column and row attributes of a grid, with their defaults when a column or row has
// no record. Reads never create records; Ensure* and Store* create them on the first write.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/records.h"

namespace gridgadget {

// Lookups of the grid's records: nullptr when none (FindColumnRecord and FindRowRecord
// also answer nullptr for an index at or past the count, without looking).
ColumnRecord* FindColumnRecord(const GridRecord& g, int column);
RowRecord* FindRowRecord(const GridRecord& g, int row);
ColumnRecord* ColumnRecordOf(const GridRecord& g, int column);  // no range test, as the reads do
RowRecord* RowRecordOf(const GridRecord& g, int row);
// A virtual grid's records by source row, wherever its window stands; row reads and writes of
// a virtual grid's local rows go to these (model/virtual_state.h).
RowRecord* SourceRowRecord(const GridRecord& g, int64_t sourceRow);
RowRecord& EnsureSourceRowRecord(GridRecord& g, int64_t sourceRow);
// Once a write left every field of a virtual grid's record at its default, the record goes.
void EraseSourceRowRecordIfEmpty(GridRecord& g, int64_t sourceRow);
// Whether the row a record of g is kept for exists now: the records of cleared rows stay behind
// for the rows that come next.
bool RowOfRecordExists(const GridRecord& g, const RowRecord& record);
// Every row record of grid g: a stored grid's in list order, a virtual grid's by source row.
template <class Visit>
void ForEachRowRecordOf(const GridRecord& g, Visit visit) {
    if (g.virtualRows) {
        for (auto& [row, record] : g.virtualRows->rowRecords) visit(record);
        return;
    }
    Model().rows.ForEach([&](RowRecord& r) {
        if (r.grid == g.gadget) visit(r);
    });
}
// Every row record of every grid: the list's, then those of each virtual grid.
template <class Visit>
void ForEachRowRecord(Visit visit) {
    Model().rows.ForEach(visit);
    for (auto& g : Model().grids)
        if (g->virtualRows)
            for (auto& [row, record] : g->virtualRows->rowRecords) visit(record);
}

int8_t ColumnTypeOf(const GridRecord& g, int column);
std::string ColumnFormatOf(const GridRecord& g, int column);
int8_t ColumnSumOf(const GridRecord& g, int column);
int16_t ColumnWidthOf(const GridRecord& g, int column);  // 0 for a hidden column
// The width as stored: 0 for the default width, -1 for a hidden column.
int16_t StoredColumnWidthOf(const GridRecord& g, int column);
int8_t ColumnEditorOf(const GridRecord& g, int column);
std::string ColumnItemsOf(const GridRecord& g, int column);
std::string ColumnHeaderOf(const GridRecord& g, int column);
int8_t ColumnHeaderAlignOf(const GridRecord& g, int column);
uint32_t ColumnColorOf(const GridRecord& g, int column);
// A row's header, else its number; its colour, else the cell colour. The Source variants name
// a virtual grid's row by source row, wherever the window stands (a stored grid's by index);
// the view points into the record, or into number, which then holds the row's number.
std::string_view SourceRowHeaderView(const GridRecord& g, int64_t sourceRow, std::string& number);
uint32_t SourceRowColorOf(const GridRecord& g, int64_t sourceRow);
std::string RowHeaderOf(const GridRecord& g, int row);
int8_t RowHeightOf(const GridRecord& g, int row);
int32_t RowGadgetOf(const GridRecord& g, int row);
uint32_t RowColorOf(const GridRecord& g, int row);
// Background of an unselected editable cell: the column colour, else the row colour.
uint32_t CellColorOf(const GridRecord& g, int column, int row);
// The same rule from the colours already read: ColumnColorOf's answer (the cell slot when the
// column has none), RowColorOf's, and the grid's cell slot.
inline uint32_t CellColorFrom(uint32_t columnColor, uint32_t rowColor, uint32_t cellSlot) {
    return columnColor == cellSlot ? rowColor : columnColor;
}

ColumnRecord& EnsureColumnRecord(GridRecord& g, int column);
RowRecord& EnsureRowRecord(GridRecord& g, int row);

void StoreColumnWidth(GridRecord& g, int column, int16_t width);
void StoreColumnType(GridRecord& g, int column, int8_t type);
void StoreColumnFormat(GridRecord& g, int column, const std::string& mask);
void StoreColumnSum(GridRecord& g, int column, int8_t flag);

}  // namespace gridgadget
