// The public copy and paste calls over the clipboard floor.
// Each call opens ApplyChangesAtExit (api/public_entry.h): on return, what it marked stale is
// fitted and painted once.
#include "api/lookup.h"
#include "api/public_entry.h"
#include "clipboard/clipboard.h"
#include "gridgadget/grid.h"

using namespace gridgadget;

int Grid_CopySelection(int grid) {
    ApplyChangesAtExit apply;
    GridRecord* g = LookUpLiveGrid(grid);
    return g ? CopySelection(*g) : 0;
}

int Grid_PasteClipboard(int grid) {
    ApplyChangesAtExit apply;
    GridRecord* g = LookUpLiveGrid(grid);
    return g ? PasteClipboard(*g) : 0;
}
