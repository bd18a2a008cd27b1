// SortSourceByKeys -> AskSort -> (sorted: keys kept, ForgetFetched, ClearUndoHistory)
#include "interact/source_sort.h"

#include <algorithm>

#include "gridgadget/grid_constants.h"
#include "model/undo_history.h"
#include "model/virtual_rows.h"

namespace gridgadget {

bool SortSourceByKeys(GridRecord& g, const SortKey* keys, int count) {
    // The count bound keeps the two local arrays from overflowing and guarantees that keys[0]
    // exists below.
    if (!IsVirtual(g) || count < 1 || count > GRID_MAX_SORT_KEYS) return false;
    int columns[GRID_MAX_SORT_KEYS], directions[GRID_MAX_SORT_KEYS];
    for (int k = 0; k < count; ++k) {
        columns[k] = keys[k].column;
        directions[k] = keys[k].direction;
    }
    // Asked before g is written, so a refusal leaves the old keys and undo steps standing.
    if (!AskSort(g, columns, directions, count)) return false;
    // Entries past count keep older keys; sortKeyCount marks where the current ones end.
    std::copy(keys, keys + count, g.sortKeys.begin());
    g.sortKeyCount = static_cast<int8_t>(count);
    g.sortColumn = keys[0].column;
    g.sortDirection = keys[0].direction;
    ForgetFetched(g, 0, -1);
    ClearUndoHistory(g);
    return true;
}

}  // namespace gridgadget
