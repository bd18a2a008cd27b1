// The record layouts of every column and row (a grid's own is in model/grid_record.h) and the
// library's process-wide state: the grid list (newest grid first), the sparse column and row
// attribute lists, the cells of each grid (held by row handle, addressed as one shared cell
// list), ActiveGrid and GridWindow.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/attribute_list.h"
#include "model/grid_assert.h"
#include "model/grid_record.h"
#include "model/row_record.h"

namespace gridgadget {

// Whether the grid shows '.' as its decimal point (its decimal character is '.'); otherwise ','.
inline bool UsesPointDecimal(const GridRecord& g) {
    return g.decimalChar == '.' - 127;
}

// The most columns and rows a grid holds: the largest indexes its 8-bit column and 16-bit row
// fields hold are one past the last.
inline constexpr int kMaxColumns = 127;
inline constexpr int kMaxRows = 32767;

// A position or size the application passes, clamped into the 16-bit field that holds it (a
// grid 33,000 pixels wide is as wide as a field holds, never a negative width).
inline int16_t Saturated16(int value) {
    return static_cast<int16_t>(value < INT16_MIN   ? INT16_MIN
                                : value > INT16_MAX ? INT16_MAX
                                                    : value);
}

// A column or row index as its field holds it. An index inside the field's range keeps its value;
// one beyond it becomes the field's end value, which lies outside every grid (none holds more
// than kMaxColumns columns or kMaxRows rows), so that it is refused as any index out of range
// and never wraps onto another column or row.
inline int8_t ColumnIndex(int column) {
    return static_cast<int8_t>(column < INT8_MIN   ? INT8_MIN
                               : column > INT8_MAX ? INT8_MAX
                                                   : column);
}
inline int16_t RowIndex(int row) {
    return static_cast<int16_t>(Saturated16(row));
}

// Whether an index (already in its field's width) names a column or row of the grid.
inline bool ColumnInside(const GridRecord& g, int8_t column) {
    return column >= 0 && column < g.columnCount;
}
inline bool RowInside(const GridRecord& g, int16_t row) {
    return row >= 0 && row < g.rowCount;
}

struct ColumnRecord {
    int32_t grid = 0;
    int8_t column = 0;
    int16_t width = 0;  // 0 = default width, -1 = hidden
    std::string header;
    int8_t headerAlign = 0;
    int8_t type = 0;
    std::string format;
    int8_t sum = 0;
    double sumValue = 0.0;
    int8_t editor = 0;
    int32_t rangeMin = 0, rangeMax = 0;
    std::string items;
    uint32_t color = 0;  // 0 = none
    // Summing cache: the sum is recomputed only when the column's cells changed.
    uint64_t sumStamp = 0;

    int32_t Index() const { return column; }
    void SetIndex(int32_t i) { column = static_cast<int8_t>(i); }
};

// What the last handled event did to one place of one grid (Grid_GetEventCell): a
// GRID_EVENT_... kind (0: nothing) and the column and row it names.
struct EventCell {
    int32_t grid = 0;
    int kind = 0;
    int column = -1, row = -1;
};

struct GridModel {
    // GridList, newest first: the live grids only. Every freed grid is represented by one
    // shared record with gadget 0 (`freed`), so that freeing and creating grids for ever keeps
    // lookups and memory flat; a freed grid has nothing else a caller can see.
    std::vector<std::unique_ptr<GridRecord>> grids;
    std::unique_ptr<GridRecord> freed;                  // present once any grid was freed
    bool lastIsFreed = false;                           // the oldest record of the list was freed
    std::unordered_map<int32_t, GridRecord*> byGadget;  // the live grids by gadget number
    GridRecord* currentGrid = nullptr;                  // CurrentGrid
    int32_t pressedGrid = 0;        // the grid that took the last left press, until the release
    int32_t doubleClickedGrid = 0;  // the grid that took the last double click, until the release
    int32_t lastPressGrid = 0;      // the grid the last press on an image view went to: its
                                    // release ends the click there
    EventCell eventCell;            // cleared when an event comes in, noted by the reaction
    bool linksStale = false;        // a row that may show an entered child grid went or changed
    bool anyStale = false;          // some grid has stale bits
    AttributeList<ColumnRecord> columns;  // ColumnList
    AttributeList<RowRecord> rows;        // RowList
    Cell* currentCell = nullptr;          // CurrentCellRecord
    uint64_t nextCreation = 1;
    uint64_t nextStamp = 1;
};

GridModel& Model();
// Current grid of the model; only valid right after a successful FindGrid.
inline GridRecord& CurrentGrid() {
    return *Model().currentGrid;
}

extern int32_t ActiveGrid;  // grid with the keyboard focus; 0 = none yet
}  // namespace gridgadget

// The host window that holds the grids; an application sets it (public in gridgadget/grid.h).
extern int32_t GridWindow;
