// The public copy and paste calls over the clipboard floor.
#include "api/lookup.h"
#include "api/public_entry.h"
#include "clipboard/clipboard.h"
#include "gridgadget/grid.h"

using namespace gridgadget;

int Grid_CopySelection(int grid) {
    PublicEntry entry;
    if (GridRecord* g = LookUpLiveGrid(grid)) CopySelection(*g);
    return 0;
}

int Grid_PasteClipboard(int grid) {
    PublicEntry entry;
    if (GridRecord* g = LookUpLiveGrid(grid)) PasteClipboard(*g);
    return 0;
}
