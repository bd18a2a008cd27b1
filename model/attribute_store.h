// Column and row attributes of a grid, with their defaults when a column or row has
// no record. Reads never create records; Ensure* and Store* create them on the first write.
#pragma once

#include <cstdint>
#include <string>

#include "model/records.h"

namespace gridgadget {

// Lookups of the grid's records: nullptr when none (FindColumnRecord and FindRowRecord
// also answer nullptr for an index at or past the count, without looking).
ColumnRecord* FindColumnRecord(const GridRecord& g, int column);
RowRecord* FindRowRecord(const GridRecord& g, int row);
ColumnRecord* ColumnRecordOf(const GridRecord& g, int column);  // no range test, as the reads do
RowRecord* RowRecordOf(const GridRecord& g, int row);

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
