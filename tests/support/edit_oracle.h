// Follows every editor the operations open on a cell, through sorts, row inserts and deletes
// and column changes, and judges each commit the grid reports (Grid_HandleEvent answering 33,
// Grid_PerformEvent(grid, 33) answering 1): the editor's value lands in the cell it was opened
// on and no other cell of that grid changes; once that cell's row or column is gone, no commit
// may be reported and closing the editor stores nothing in any grid. Editors of virtual grids are
// left to the check of their cells against their source.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "support/grid_snapshot.h"
#include "support/operations.h"

namespace gridgadget {

class EditOracle {
  public:
    void BeforeEvent();
    void AfterEvent(const EventReport& report);
    // Follows the edited cells through a step that was no event; notices editors closed.
    void AfterStep();
    // The first broken rule since the last call, "" when none; clears it.
    std::string TakeFinding();
    void Reset();

  private:
    struct Edit {
        int32_t editor = 0;               // the editor gadget the grid opened
        const Cell* row = nullptr;        // the edited row's cell storage, which moves with the row
        int8_t slot = 0;                  // the edited column's slot
        int rowIndex = 0;                 // where the row was last seen
        int rowCount = 0, slotCount = 0;  // the grid's, when the row was last seen
        bool gone = false;                // the row or the column was deleted
        // Taken before each event: what a commit would store, and the grid's cells.
        bool expectKnown = false;
        uint64_t expected = 0;
        std::string expectedText;
        CellStates cells;
    };

    static void Follow(Edit& edit, const GridRecord& g);
    static void Expect(Edit& edit, const GridRecord& g);
    void Judge(int32_t grid, Edit& edit, const GridRecord& g);
    void JudgeGoneClose(const Fingerprints& before);
    void FollowAll();
    void NoticeEditors();
    void Note(const std::string& finding);

    std::map<int32_t, Edit> edits_;  // by grid gadget number
    Fingerprints beforeEvent_;       // taken only while an edited cell is gone
    CellStates after_;               // the edited grid's cells after a commit
    std::string finding_;
};

}  // namespace gridgadget
