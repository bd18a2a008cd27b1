// Random sequences of public grid calls and user events over a few grids (one a child grid),
// driven by any source of numbers: a seeded generator for the soak run, the input bytes for
// the operation fuzzer.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/oracle_source.h"

namespace gridgadget {

// Numbers in [0, bound); a source may run dry, and then answers 0.
using ByteSource = std::function<uint32_t(uint32_t bound)>;

// One event handed to the grids: through Grid_HandleEvent (performed false, grid the active
// grid before it, answer its event code) or Grid_PerformEvent (grid and code as passed, answer
// its 1 or -1).
struct EventReport {
    bool performed = false;
    int grid = 0;
    int code = 0;
    int answer = 0;
};

// Called around every event the operations hand to the grids, so that a checker can look at
// the model between the events of one operation.
struct EventHooks {
    std::function<void()> before;
    std::function<void(const EventReport&)> after;
    // Called with its name by an operation that may block or take long (it reads files) before
    // it acts, for a watchdog's report.
    std::function<void(const std::string&)> starting;
};

struct OperationWorld {
    std::vector<int> grids;       // gadget numbers in use, freed ones included
    int child = 0;                // the grid attached as row gadget of the first one
    int32_t detailField = 0;      // a text field attached as row gadget of the second grid
    std::vector<int32_t> images;  // pictures the operations loaded; the application frees them
    EventHooks hooks;
    // A world with a virtual grid among its grids: the grid and the source its cells come from
    // (the world's own, so that it outlives the grid).
    int virtualGrid = 0;
    std::unique_ptr<OracleSource> source;
};

// What one operation did: its name for the log, and the grids it addressed. A public call
// addresses the grids a call on the grid it names may change (AddGridsACallMayChange), and
// Grid_SetActiveGrid also the grid it activates; a user event addresses the active grid before
// and after it, the grid the last press went to (a release ends its click there), every editing
// grid, the grids a call on any of these may change, and the grids whose rows hold them. Every
// other grid must come out of the operation as it went in.
struct OperationStep {
    std::string name;
    std::vector<int> grids;
};

// Appends grid and the other grids a call on it may change: the grids shown in its expanded
// rows and, in turn, in theirs (collapsing a row, as a cursor move in the grid does, first
// collapses every row expanded inside the child grid it shows, deepest first); and, while grid
// is an entered child grid, its parent, whose row collapses when the keyboard leaves the child.
void AddGridsACallMayChange(std::vector<int>& grids, int grid);

// The headless host (installed once per process) with the grids' window and four grids, and
// with withVirtualGrid a fifth, virtual, over a source of a million rows that the operations
// change now and then (telling the grid, as an application does).
OperationWorld SetUpWorld(bool withVirtualGrid = false);
// Frees everything the world made: its grids, the detail field, loaded pictures, the clipboard
// text and the model's lists, so that what is left over is what the library kept.
void TearDownWorld(OperationWorld& world);
// Paints every text and mask the operations use once, so that the glyphs they need are cached
// before a world's memory is measured.
void DrawEveryText();
// Performs one operation or event chosen by the source and says what it did in step, whose room
// is kept for the next.
void RunOneOperation(OperationWorld& world, const ByteSource& next, OperationStep& step);

}  // namespace gridgadget
