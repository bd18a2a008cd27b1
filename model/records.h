// The record layouts of every grid, column, row and cell, and the library's process-wide state:
// the grid list (newest grid first), the sparse column and row attribute lists, the cells of
// each grid (held by row handle, addressed as one shared cell list), ActiveGrid and GridWindow.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/attribute_list.h"
#include "model/cell_text.h"
#include "model/grid_assert.h"

inline constexpr int kColorSlots = 10;

struct Cell {
    CellText text;
    int8_t access = 0;  // 0 and above full, -1..-15 read-only, -16 and below no access
};

// One row of one grid's cells; rows move as handles (the cells stay where they are), so sorting
// and inserting rows move no cells. Its size is a power of two, so that finding a row in the
// grid's deque of rows shifts instead of dividing.
// A number no row was given before, for the life of the program.
uint64_t NewRowId();

struct alignas(32) CellRow {
    std::vector<Cell> cells;
    uint64_t id = NewRowId();  // follows the row through sorts, inserts and deletes
};

struct GridRecord {
    int32_t gadget = 0;  // container gadget number; 0 once freed
    int32_t backingImage = 0;
    int32_t imageView = 0;
    int32_t hScrollBar = 0;
    int32_t vScrollBar = 0;
    int32_t editorGadget = 0;
    int32_t stripImage = 0;  // scratch image the painter draws rows into
    int16_t x = 0, y = 0;
    int16_t windowX = -1, windowY = -1;  // origin in window coordinates; -1 = use x, y
    int16_t width = 0, height = 0;
    int16_t defaultColumnWidth = 72;
    int8_t defaultRowHeight = 22;
    int16_t imageWidth = 0, imageHeight = 0;
    int8_t columnCount = 0;
    int16_t rowCount = 0;
    int8_t firstVisibleColumn = 0;
    int16_t firstVisibleRow = 0;
    int8_t anchorColumn = 0;
    int16_t anchorRow = 0;
    int8_t cursorColumn = 0;  // -1 = no cursor
    int16_t cursorRow = 0;
    int16_t cursorCellX = 0, cursorCellY = 0;  // pixels in the backing image
    int8_t lastVisibleColumn = 0;
    int16_t lastVisibleRow = 0;
    int32_t cellCount = 0;
    int32_t font = 0;  // 0 = the host's default font
    int8_t gridLines = 1;
    int8_t columnHeaderVisible = -1;
    int8_t rowHeaderVisible = -1;
    int8_t rowHeaderWidth = 50;
    int8_t columnResize = 0;  // 0 off, 1 idle, above 1 while a header border is dragged
    int8_t dragColumn = -1;   // the column whose width a drag changes
    std::array<uint32_t, kColorSlots> colors{};
    int8_t editing = 0;
    uint8_t stale = 0;  // what changes left to redo at the end of the public call (model/stale.h)
    // The cell an open editor edits, found again at the commit whatever moved meanwhile: its
    // row by id and its column by slot (-1 once the column is deleted).
    uint64_t editRow = 0;
    int8_t editSlot = -1;
    int8_t editKind = 0;  // the editor kind the gadget was made as, whatever the column says now
    int8_t redraw = 1;
    int32_t firstCell = 0;  // index of cell (0, 0) in the shared cell list
    int8_t sumRowVisible = 0;
    int8_t autoSort = -1;
    int8_t sortColumn = -1;
    int8_t sortDirection = 1;
    int8_t headerSort = -1;
    int8_t gridAccess = 0;
    int8_t hScrollHidden = 0, vScrollHidden = 0;
    int8_t rowGadgetMode = 0;
    int8_t decimalChar = 0;  // character code - 127; 0 = none chosen
    int32_t parentGrid = 0;
    int8_t subGridState = 0;  // 0 ordinary, 1 attached child, -1 attached and entered

    // The grid's cells: rowCount rows of slotCount cells. Column c lives in slot slotOf[c] of
    // every row, so inserting or deleting a column touches one slot per row and moves no cell.
    std::deque<CellRow> rows;
    std::vector<int8_t> slotOf;     // columnCount entries
    std::vector<int8_t> freeSlots;  // slots of deleted columns, emptied, for the next insert
    int slotCount = 0;

    // Cell (column, row), the order every cell access of the library takes.
    Cell& CellIn(int column, int row) {
        GRID_ASSERT(row >= 0 && row < rowCount && column >= 0 && column < columnCount,
                    "callers check the indexes");
        return rows[row].cells[slotOf[column]];
    }
    uint64_t creation = 0;  // creation order: the order of the runs in the cell list
    // Change stamp of each column's cells, for the totals row's sum cache.
    std::array<uint64_t, 128> columnStamps{};
    // The last write of a single cell in each column: its row and the column's stamp before and
    // after it. A summed column whose values were read at `before` then needs one cell read again.
    struct CellWrite {
        int row = -1;
        uint64_t before = 0, after = 0;
    };
    std::array<CellWrite, 128> lastWrites{};
    // The values of summed columns' cells by row, as of the column stamp they were read at.
    struct ColumnValues {
        uint64_t stamp = 0;
        std::vector<float> values;
    };
    std::vector<ColumnValues> summedValues;  // by column, grown when a column is first summed
    // What each band of the last frame drew, in frame order; the painter skips bands that
    // would draw the same again.
    std::vector<uint64_t> bandKeys;
};

// Whether the grid shows '.' as its decimal point (its decimal character is '.'); otherwise ','.
inline bool UsesPointDecimal(const GridRecord& g) {
    return g.decimalChar == '.' - 127;
}

// Whether an index (already truncated to its width) names a column or row of the grid.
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
    float sumValue = 0.0f;
    int8_t editor = 0;
    int32_t rangeMin = 0, rangeMax = 0;
    std::string items;
    uint32_t color = 0;  // 0 = none
    // Summing cache: the sum is recomputed only when the column's cells changed.
    uint64_t sumStamp = 0;

    int32_t Index() const { return column; }
    void SetIndex(int32_t i) { column = static_cast<int8_t>(i); }
};

struct RowRecord {
    int32_t grid = 0;
    int16_t row = 0;
    int16_t height = 0;  // read as a signed byte; 0 or less = default height
    std::string header;
    int32_t gadget = 0;
    int16_t gadgetHeight = 0;
    int8_t gadgetState = 0;  // 1 expanded, -1 collapsed
    int8_t gadgetIsGrid = 0;
    uint32_t color = 0;  // 0 = none

    int32_t Index() const { return row; }
    void SetIndex(int32_t i) { row = static_cast<int16_t>(i); }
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
    int32_t pressedGrid = 0;  // the grid that took the last left press, until the release
    bool anyStale = false;    // some grid has stale bits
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
extern int32_t GridWindow;  // host window that holds the grids
