// What each grid keeps to undo and redo the changes a person made through it (recorded
// through model/undo_step.h).
//
// A step holds, for every cell it wrote, the text the cell does not hold now, for every sort
// the row order it does not show now, and for every column width a person set the width the
// column does not have now. Undoing or redoing a step swaps those with the
// grid's (interact/undo_redo.h), so a step carries one copy of its texts in either direction.
// Cells are kept by their row's id and their column: rows move only through sorts while a
// history exists (a row or column insert or delete clears it), and a row's id follows it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "model/sort_key.h"

namespace gridgadget {

struct GridRecord;

inline constexpr int64_t kDefaultUndoLimit = int64_t{64} << 20;  // bytes per grid

// Cells of one row in neighbouring columns whose texts lie one after another in the step.
struct UndoTextRun {
    uint64_t row = 0;      // the row's id
    uint64_t offset = 0;   // where the run's first text starts in the step's texts
    int16_t rowIndex = 0;  // where the row stood when last seen, tried before a search
    int8_t column = 0;     // the first column
    int16_t count = 0;     // cells in column, column + 1, ...
};

// The rows in an order the grid does not show now, with the sort marker, the keys of a sort by
// several columns and the selection that went with it.
struct UndoRowOrder {
    std::vector<uint64_t> rows;  // row ids, top to bottom
    int8_t sortColumn = -1, sortDirection = 1;
    std::array<SortKey, kMaxSortKeys> sortKeys{};
    int8_t sortKeyCount = 0;
    int8_t anchorColumn = 0, cursorColumn = 0;
    int16_t anchorRow = 0, cursorRow = 0;
};

// A column's width as stored (0 the default, -1 hidden) that the grid does not have now.
struct UndoColumnWidth {
    int8_t column = 0;
    int16_t width = 0;
};

struct UndoStepRecord {
    std::vector<UndoTextRun> runs;        // in the order the cells were written
    std::string texts;                    // per cell: its length as a varint, then its bytes
    std::vector<UndoRowOrder> orders;     // in the order the sorts ran
    std::vector<UndoColumnWidth> widths;  // in the order the widths were set
    bool Empty() const { return runs.empty() && orders.empty() && widths.empty(); }
    int64_t Bytes() const;
};

// A grid's part: its steps and its bound.
struct GridHistory {
    std::deque<UndoStepRecord> undoSteps;  // oldest first
    size_t undoDone = 0;                   // steps [0, undoDone) can be undone, the rest redone
    int64_t undoBytes = 0;                 // what the kept steps hold
    int64_t undoLimit = kDefaultUndoLimit;
    int undoDepth = 0;          // open steps; the outermost one's close keeps what they recorded
    bool undoOverflow = false;  // the open step outgrew the limit and records no more
    UndoStepRecord undoOpen;
    uint64_t undoKept = 0;  // steps kept so far: the number of the last one kept
};

// The step kept last that can be undone, or the first that can be redone; nullptr when none.
UndoStepRecord* StepToUndo(GridRecord& g);
UndoStepRecord* StepToRedo(GridRecord& g);
// Once a step was undone or redone: the undo/redo boundary moves, the bytes are counted anew.
void StepUndone(GridRecord& g, int64_t bytesBefore);
void StepRedone(GridRecord& g, int64_t bytesBefore);
// Forgets every step, and what an open step recorded so far (it records on from here).
void ClearUndoHistory(GridRecord& g);
// A new bound in bytes (below 0 counts as 0: nothing is kept); the oldest steps go first.
void SetUndoLimit(GridRecord& g, int64_t bytes);

// The cell texts of a step: appended one after another, read back from a position.
void AppendUndoText(std::string& texts, std::string_view text);
std::string_view ReadUndoText(const std::string& texts, size_t& at);
// Gives back spare room of more than a 64th, which would count against the bound.
void TrimUndoTexts(std::string& texts);

}  // namespace gridgadget
