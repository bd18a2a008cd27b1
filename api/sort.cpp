// Grid_SortColumn and Grid_SortColumns: the rows sorted by one column or by several, then one
// repaint; the keys of the last sort read back.
// Each call opens ApplyChangesAtExit (api/public_entry.h): on return, what it marked stale is
// fitted and painted once.
#include <vector>

#include "api/lookup.h"
#include "api/public_entry.h"
#include "gridgadget/grid.h"
#include "interact/row_sort.h"
#include "model/stale.h"
#include "model/undo_step.h"

using namespace gridgadget;

int Grid_SortColumn(int grid, int column, int direction) {
    ApplyChangesAtExit apply;
    GridRecord* g = LookUpLiveGrid(grid);
    int8_t c = ColumnIndex(column), d = static_cast<int8_t>(direction);
    if (!g || !ColumnInside(*g, c) || (d != 1 && d != -1)) return 0;
    NoteRowOrder(*g);  // kept only inside the application's own undo step
    SortRowsByColumn(*g, c, d);
    MarkPictureStale(*g);
    return 0;
}

int Grid_SortColumns(int grid, const int* columns, const int* directions, int count) {
    ApplyChangesAtExit apply;
    GridRecord* g = LookUpLiveGrid(grid);
    if (!g || !columns || !directions || count < 1 || count > GRID_MAX_SORT_KEYS) return 0;
    std::vector<SortKey> keys;
    for (int i = 0; i < count; ++i)
        keys.push_back({ColumnIndex(columns[i]), static_cast<int8_t>(directions[i])});
    if (SortRowsByKeys(*g, keys.data(), count)) MarkPictureStale(*g);
    return 0;
}

int Grid_GetSortKeyCount(int grid) {
    ApplyChangesAtExit apply;
    GridRecord* g = LookUpGrid(grid);
    return g ? g->sortKeyCount : 0;
}

int Grid_GetSortKey(int grid, int index, int& column, int& direction) {
    ApplyChangesAtExit apply;
    GridRecord* g = LookUpGrid(grid);
    column = -1;
    direction = 0;
    if (!g || index < 0 || index >= g->sortKeyCount) return 0;
    column = g->sortKeys[static_cast<size_t>(index)].column;
    direction = g->sortKeys[static_cast<size_t>(index)].direction;
    return 0;
}
