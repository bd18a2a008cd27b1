// One grid's record, in the parts that change for different reasons: the host objects it owns,
// its cells, its cursor and selection, how it shows, how it behaves, what an open editor or a
// border drag is doing, what the painter and the totals row keep between frames, and the
// history of changes to undo (model/undo_history.h) and the memory of its last copy.
// GridRecord joins them, so code reads g.cursorRow whatever part holds it; a function that
// needs one part only can take that part.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "gridgadget/grid_constants.h"
#include "gridgadget/host.h"
#include "model/cell_text.h"
#include "model/grid_assert.h"
#include "model/row_ring.h"
#include "model/sort_key.h"
#include "model/undo_history.h"
#include "model/virtual_state.h"

namespace gridgadget {

inline constexpr int kColorSlots = 10;

// What the system palette gives besides the slots, for what is drawn over each kind of place:
// the painter makes each readable on the background it lands on (render/drawn_colors.h).
struct PaletteInks {
    uint32_t text = 0;          // over cells
    uint32_t selectedText = 0;  // over selected cells
    uint32_t lockedText = 0;    // over read-only cells
    uint32_t headerText = 0;    // over headers
    uint32_t totalsBack = 0;    // the totals row's cells
    uint32_t totalsText = 0;    // over them
};

// A cell is its text; its access level is kept by its row (CellRow::AccessAt).
struct Cell {
    CellText text;
};
static_assert(sizeof(Cell) == sizeof(CellText), "cells lie packed in a row");

// A number no row was given before, for the life of the program.
uint64_t NewRowId();

// One row of one grid's cells; rows move as handles (the cells stay where they are), so sorting
// and inserting rows move no cells. Almost every cell has full access, so a row keeps its
// cells' access levels only once one of them is set: until then it has none to store.
struct CellRow {
    std::vector<Cell> cells;
    uint64_t id = NewRowId();  // follows the row through sorts, inserts and deletes
    // By slot, as many as cells; nullptr while every cell of the row has full access.
    std::unique_ptr<int8_t[]> access;

    // 0 and above full, -1..-15 read-only, -16 and below no access (model/access.h).
    int8_t AccessAt(size_t slot) const { return access ? access[slot] : int8_t{GRID_ACCESS_FULL}; }
    void SetAccess(size_t slot, int8_t level) {
        if (!access) {
            if (level == GRID_ACCESS_FULL) return;
            access = std::make_unique<int8_t[]>(cells.size());
        }
        access[slot] = level;
    }
    // A new slot at the end of the row: an empty cell with full access.
    void AddSlot() {
        cells.emplace_back();
        if (!access) return;
        auto grown = std::make_unique<int8_t[]>(cells.size());
        std::copy(access.get(), access.get() + cells.size() - 1, grown.get());
        access = std::move(grown);
    }
    // The slot's cell emptied, with full access.
    void EmptySlot(size_t slot) {
        cells[slot] = Cell{};
        if (access) access[slot] = GRID_ACCESS_FULL;
    }
};

// The gadgets and images the grid made on the host, and its place among the grids.
struct GridGadgets {
    int32_t gadget = 0;  // container gadget number; 0 once freed
    int32_t backingImage = 0;
    int32_t imageView = 0;
    int32_t hScrollBar = 0;
    int32_t vScrollBar = 0;
    int32_t parentGrid = 0;
    int32_t window = 0;       // the host window the grid was made in (GridWindow then)
    int8_t subGridState = 0;  // 0 ordinary, 1 attached child, -1 attached and entered
    uint64_t creation = 0;    // creation order: the order of the runs in the cell list
    int32_t firstCell = 0;    // index of cell (0, 0) in the shared cell list
};

// The cells: rowCount rows of slotCount cells. Column c lives in slot slotOf[c] of every row,
// so inserting or deleting a column touches one slot per row and moves no cell.
struct GridCells {
    int8_t columnCount = 0;
    int16_t rowCount = 0;
    int32_t cellCount = 0;
    RowRing<CellRow> rows;
    std::vector<int8_t> slotOf;     // columnCount entries
    std::vector<int8_t> freeSlots;  // slots of deleted columns, emptied, for the next insert
    std::vector<Cell> spareCells;   // the room of the row deleted last, emptied (model/row_room.h)
    int slotCount = 0;
    uint32_t hidingChanges = 0;  // counts columns hidden or shown again
    uint32_t accessChanges = 0;  // counts writes of cells' access levels
    // The source of a virtual grid, and its window onto the source's rows; nullptr for a grid
    // that stores its cells (model/virtual_rows.h).
    std::unique_ptr<VirtualRows> virtualRows;

    // Cell (column, row), the order every cell access of the library takes.
    Cell& CellIn(int column, int row) {
        GRID_ASSERT(row >= 0 && row < rowCount && column >= 0 && column < columnCount,
                    "callers check the indexes");
        return rows[row].cells[slotOf[column]];
    }
    const Cell& CellIn(int column, int row) const {
        return const_cast<GridCells*>(this)->CellIn(column, row);
    }
    // The access level of cell (column, row), for callers that have checked the indexes.
    int8_t AccessIn(int column, int row) const {
        GRID_ASSERT(row >= 0 && row < rowCount && column >= 0 && column < columnCount,
                    "callers check the indexes");
        return rows[row].AccessAt(static_cast<size_t>(slotOf[column]));
    }
};

// The cursor cell and the selection, from the anchor to the cursor.
struct GridSelection {
    int8_t anchorColumn = 0;
    int16_t anchorRow = 0;
    int8_t cursorColumn = 0;  // -1 = no cursor
    int16_t cursorRow = 0;
    int16_t cursorCellX = 0, cursorCellY = 0;  // pixels in the backing image
    // The cell the last single selection started from (a press, a key move): mouse drags and
    // Shift+clicks span from it to the mouse; -1 for a whole row or column.
    int8_t originColumn = 0;
    int16_t originRow = 0;
};

// Where the grid sits, its sizes, what part of it is scrolled into view, and how it is drawn.
struct GridView {
    int16_t x = 0, y = 0;
    int16_t windowX = -1, windowY = -1;  // origin in window coordinates; -1 = use x, y
    int16_t width = 0, height = 0;
    int16_t defaultColumnWidth = 72;
    int8_t defaultRowHeight = 22;
    int16_t imageWidth = 0, imageHeight = 0;
    int8_t firstVisibleColumn = 0;
    int16_t firstVisibleRow = 0;
    int8_t lastVisibleColumn = 0;
    int16_t lastVisibleRow = 0;
    // The first frozenColumns columns and frozenRows rows stay in place; the first visible
    // column and row are those of the scrolling part, at or past them.
    int8_t frozenColumns = 0;
    int16_t frozenRows = 0;
    int32_t font = 0;  // 0 = the host's default font
    int8_t gridLines = 1;
    int8_t columnHeaderVisible = -1;
    int8_t rowHeaderVisible = -1;
    int8_t rowHeaderWidth = 50;
    std::array<uint32_t, kColorSlots> colors{};
    int8_t colorScheme = GRID_COLOR_SCHEME_DEFAULT;
    bool paletteShown = false;  // the slots the application left and paletteInks hold a palette
    uint16_t ownColors = 0;     // a bit (1 << slot) per slot the application set
    PaletteInks paletteInks;
    int8_t redraw = 1;
    int8_t sumRowVisible = 0;
    int8_t hScrollHidden = 0, vScrollHidden = 0;
    int32_t vScrollMaximum = -1;  // the range the vertical bar was made with (rows)
    int8_t decimalChar = 0;       // character code - 127; 0 = none chosen
    std::string accessibleName;   // what a screen reader calls the grid's table
};

// How the grid answers a person: access, sorting, row gadgets, column resizing.
struct GridBehaviour {
    int8_t gridAccess = 0;
    int8_t autoSort = -1;
    int8_t sortColumn = -1;
    int8_t sortDirection = 1;
    // The keys of the last sort, first key first; sortColumn and sortDirection are key 0.
    std::array<SortKey, kMaxSortKeys> sortKeys{};
    int8_t sortKeyCount = 0;
    int8_t headerSort = -1;
    int8_t rowGadgetMode = 0;
    int8_t columnResize = 0;  // 0 off, 1 idle, above 1 while a header border is dragged
    int16_t shortcutKeys = GRID_KEYS_DEFAULT;  // GRID_KEYS_... the grid binds on its window
};

// What is under way between events: an open editor and a border drag.
struct GridEditing {
    int32_t editorGadget = 0;
    int8_t editing = 0;
    // The cell an open editor edits, found again at the commit whatever moved meanwhile: its
    // row by id and its column by slot (-1 once the column is deleted).
    uint64_t editRow = 0;
    int8_t editSlot = -1;
    int8_t editKind = 0;     // the editor kind the gadget was made as, whatever the column says now
    int8_t dragColumn = -1;  // the column whose width a drag changes
    int16_t dragStartWidth = 0;  // its stored width at the press: 0 the default, -1 hidden
    // The last press on the grid: the window position and what lay there (a layout place, its
    // column and row), and whether the press scrolled that away from under the mouse.
    int16_t pressX = -1, pressY = -1;
    int8_t pressPlace = 0, pressColumn = -1;
    int16_t pressRow = -1;
    bool pressScrolled = false;
    // The border drag that ended last and the window x of its release: the press and release
    // of a double click's first half end one, which the double click then fits.
    int8_t endedDragColumn = -1;
    int8_t selectingByMouse = 0;  // 1 from a press that selected until its release
    int16_t endedDragX = -1;
    uint64_t endedDragStep = 0;  // the number of the history step that drag kept; 0 none
    // Wheel turns short of a step, kept for the next turn, in wheel delta units.
    int32_t wheelRowRest = 0, wheelColumnRest = 0;
    // What the mouse shows over the grid's image: the cursor shape and the tooltip text.
    int8_t mouseShape = 0;
    std::string toolTip;
};

// What one band of a frame drew: the key of its content, its place in the backing image and,
// for a data row or its detail area, the row (else -1).
struct BandRecord {
    uint64_t key = 0;
    int top = 0, height = 0;
    int row = -1;
    uint32_t parts = 0, partCount = 0;  // its parts' keys in the frame's part list, if any
};

// What the painter and the totals row keep between frames, and what is left to redo.
struct GridRenderCache {
    int32_t stripImage = 0;  // scratch image the painter draws rows into
    uint8_t stale = 0;  // what changes left to redo at the end of the public call (model/stale.h)
    // Change stamp of each column's cells, for the totals row's sum cache, and the stamp of the
    // last change to every column at once (rows inserted, deleted, sorted): a column's stamp is
    // the later of the two (ColumnStamp), so that such a change writes one stamp, not 128.
    std::array<uint64_t, 128> columnStamps{};
    uint64_t wholeStamp = 0;
    uint64_t ColumnStamp(size_t column) const { return std::max(columnStamps[column], wholeStamp); }
    // The last write of a single cell in each column: its row and the column's stamp before and
    // after it. A summed column whose values were read at `before` then needs one cell read again.
    struct CellWrite {
        int row = -1;
        uint64_t before = 0, after = 0;
    };
    std::array<CellWrite, 128> lastWrites{};
    // The values of summed columns' cells by row, as of the column stamp they were read at
    // (render/column_sum.cpp). Plain decimals of up to six decimals are kept and added exactly,
    // in millionths; the other values as doubles, with the running sum of those in row order at
    // the end of each block of rows. A running sum keeps what its additions rounded off in carry:
    // the sum is sum + carry.
    struct RunningSum {
        double sum = 0.0, carry = 0.0;
    };
    struct ColumnValues {
        uint64_t stamp = 0;
        std::vector<int64_t> exact;  // by row: the value in millionths, or 0
        std::vector<double> rest;    // by row: a value not kept in exact, or 0; empty if none
        std::vector<RunningSum> restBlocks;
        __int128 exactSum = 0;  // of exact, without loss: 32,767 rows of below 10^18 each
    };
    std::vector<ColumnValues> summedValues;  // by column, grown when a column is first summed
    // What each band of the last frame drew, in frame order; the painter skips bands that
    // would draw the same again. The frame before it, and what a frame changed, keep their
    // room from frame to frame.
    std::vector<BandRecord> bandKeys, lastBands;
    std::vector<uint64_t> bandParts, lastBandParts;  // keys of the bands' parts, by frame
    std::vector<uint64_t> rowPartKeys;               // one row band's, while it is keyed
    // The cells' part keys of rows a frame keyed, kept for the next frame to take for a row none
    // of whose cells was written since (render/row_cell_keys.h).
    struct RowCellKeys {
        int row = -1;
        uint64_t rowId = 0, frame = 0, keyedAt = 0;
        uint32_t rowColor = 0;
        bool selected = false;
        std::vector<uint64_t> cells;
    };
    std::vector<RowCellKeys> rowCellKeys;        // by row, modulo its size
    std::array<uint64_t, 128> keyedStamps{};     // the column stamps the last keyed frame saw
    std::vector<int> rowsWritten;                // rows one cell write changed since that frame
    uint64_t keyedFrames = 0, reusableFrom = 0;  // 0: nothing may be taken
    int keyedRowCount = -1;
    uint32_t keyedAccessChanges = 0;
    std::vector<HostRect> changedRects;
    std::vector<int32_t> shownDetailGadgets;  // the row gadgets the last frame placed
};

// Memory the grid's next copy writes its text into: the host takes each copied text and hands
// back memory, often an earlier copy's.
struct GridClipboard {
    std::string copyText;
};

struct GridRecord : GridGadgets,
                    GridCells,
                    GridSelection,
                    GridView,
                    GridBehaviour,
                    GridEditing,
                    GridRenderCache,
                    GridHistory,
                    GridClipboard {};

}  // namespace gridgadget
