// Applies a permutation to the row handles, following each cycle once.
#include "interact/row_order.h"

#include <utility>

namespace gridgadget {

void ReorderRows(GridRecord& g, const std::vector<int>& order) {
    std::vector<bool> placed(order.size(), false);
    for (size_t start = 0; start < order.size(); ++start) {
        if (placed[start]) continue;
        CellRow held = std::move(g.rows[start]);
        size_t at = start;
        while (static_cast<size_t>(order[at]) != start) {
            g.rows[at] = std::move(g.rows[order[at]]);
            placed[at] = true;
            at = order[at];
        }
        g.rows[at] = std::move(held);
        placed[at] = true;
    }
}

}  // namespace gridgadget
