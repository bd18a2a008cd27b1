// Grid_SortColumn: the rows sorted by one column, then one repaint.
#include "api/grid.h"
#include "api/lookup.h"
#include "api/public_entry.h"
#include "interact/row_sort.h"
#include "model/stale.h"
#include "model/undo_step.h"

using namespace gridgadget;

int Grid_SortColumn(int grid, int column, int direction) {
    PublicEntry entry;
    GridRecord* g = LookUpLiveGrid(grid);
    int8_t c = static_cast<int8_t>(column), d = static_cast<int8_t>(direction);
    if (!g || !ColumnInside(*g, c) || (d != 1 && d != -1)) return 0;
    NoteRowOrder(*g);  // kept only inside the application's own undo step
    SortRowsByColumn(c, d);
    MarkPictureStale(*g);
    return 0;
}
