// Column and row attributes of the current grid, with their defaults when a column or row has
// no record. Reads never create records; Ensure* and Store* create them on the first write.
#pragma once

#include <cstdint>
#include <string>

#include "model/records.h"

namespace gridgadget {

// Lookups of the current grid's records: nullptr when none (FindColumnRecord and FindRowRecord
// also answer nullptr for an index at or past the count, without looking).
ColumnRecord* FindColumnRecord(int column);
RowRecord* FindRowRecord(int row);
ColumnRecord* ColumnRecordOf(int column);  // no range test, as the reads do
RowRecord* RowRecordOf(int row);

int8_t ColumnTypeOf(int column);
std::string ColumnFormatOf(int column);
int8_t ColumnSumOf(int column);
int16_t ColumnWidthOf(int column);  // 0 for a hidden column
int8_t ColumnEditorOf(int column);
std::string ColumnItemsOf(int column);
std::string ColumnHeaderOf(int column);
int8_t ColumnHeaderAlignOf(int column);
uint32_t ColumnColorOf(int column);
std::string RowHeaderOf(int row);
int8_t RowHeightOf(int row);
int32_t RowGadgetOf(int row);
uint32_t RowColorOf(int row);
// Background of an unselected editable cell: the column colour, else the row colour.
uint32_t CellColorOf(int column, int row);
// The same rule from the colours already read: ColumnColorOf's answer (the cell slot when the
// column has none), RowColorOf's, and the grid's cell slot.
inline uint32_t CellColorFrom(uint32_t columnColor, uint32_t rowColor, uint32_t cellSlot) {
    return columnColor == cellSlot ? rowColor : columnColor;
}

ColumnRecord& EnsureColumnRecord(int32_t gridGadget, int column);
RowRecord& EnsureRowRecord(int32_t gridGadget, int row);

void StoreColumnWidth(int32_t grid, int column, int16_t width);
void StoreColumnType(int32_t grid, int column, int8_t type);
void StoreColumnFormat(int32_t grid, int column, const std::string& mask);
void StoreColumnSum(int32_t grid, int column, int8_t flag);

}  // namespace gridgadget
