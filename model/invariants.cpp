// Counts, rows and slots, the runs of the shared cell list, selection corners, editing state,
// scroll positions and the links between a parent grid and the child grid it expanded.
#include "model/invariants.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "gridgadget/host.h"
#include "model/attribute_store.h"
#include "model/grid_registry.h"

namespace gridgadget {

namespace {

std::string Describe(const GridRecord& g, const char* what) {
    std::ostringstream out;
    out << "grid " << g.gadget << " (created " << g.creation << "): " << what;
    return out.str();
}

// Returns the first broken rule, or "" when the record holds together. The counts come first
// because the handle and slot tests after them compare sizes against rowCount and columnCount.
std::string CheckCells(const GridRecord& g) {
    if (g.columnCount < 0 || g.rowCount < 0) return Describe(g, "negative count");
    // Widened before multiplying: the largest grid, 127 columns by 32767 rows, has 4161409 cells,
    // too many for a 16-bit product.
    if (g.cellCount != int32_t{g.columnCount} * g.rowCount)
        return Describe(g, "cellCount is not columns x rows");
    if (static_cast<int>(g.rows.size()) != g.rowCount)
        return Describe(g, "row handles differ from rowCount");
    if (static_cast<int>(g.slotOf.size()) != g.columnCount)
        return Describe(g, "column slots differ from columnCount");
    // Each slot may turn up once at most across slotOf and freeSlots. With slotCount 4, slotOf {2,
    // 0} and freeSlots {1} pass, while freeSlots {2} fails because a column still uses slot 2. A
    // slot found in neither list is not reported.
    std::vector<bool> used(static_cast<size_t>(g.slotCount), false);
    for (int8_t slot : g.slotOf) {
        // The range tests must stay ahead of used[slot], which would otherwise be read out of
        // bounds.
        if (slot < 0 || slot >= g.slotCount || used[slot])
            return Describe(g, "column slot out of range or shared");
        used[slot] = true;
    }
    for (int8_t slot : g.freeSlots) {
        if (slot < 0 || slot >= g.slotCount || used[slot]) return Describe(g, "free slot in use");
        used[slot] = true;
    }
    // Rows are sized by slots, not by columns, so a free slot still has its cell in every row.
    for (const CellRow& row : g.rows)
        if (static_cast<int>(row.cells.size()) != g.slotCount)
            return Describe(g, "row with a wrong number of cells");
    return "";
}

std::string CheckState(const GridRecord& g) {
    bool hasCursor = g.cursorColumn >= 0 && g.cursorRow >= 0;
    // The corners are compared only when both cursor indexes are set; with either at -1 there is
    // no selection to order.
    if (hasCursor && (g.anchorColumn > g.cursorColumn || g.anchorRow > g.cursorRow))
        return Describe(g, "anchor is not the top-left corner of the selection");
    if ((g.editing > 0) != (g.editorGadget != 0))
        return Describe(g, "editing and editorGadget disagree");
    // -1 is no cursor; a grid without rows or columns keeps its cursor on (0, 0).
    auto inside = [](int index, int count) { return index >= -1 && index < std::max(count, 1); };
    if (!inside(g.cursorColumn, g.columnCount) || !inside(g.anchorColumn, g.columnCount) ||
        !inside(g.cursorRow, g.rowCount) || !inside(g.anchorRow, g.rowCount))
        return Describe(g, "cursor or anchor outside the counts");
    if (g.firstVisibleColumn < 0 || (g.columnCount > 0 && g.firstVisibleColumn >= g.columnCount) ||
        (g.columnCount == 0 && g.firstVisibleColumn != 0))
        return Describe(g, "first visible column outside the grid");
    if (g.firstVisibleRow < 0 || (g.rowCount > 0 && g.firstVisibleRow >= g.rowCount) ||
        (g.rowCount == 0 && g.firstVisibleRow != 0))
        return Describe(g, "first visible row outside the grid");
    if (g.frozenColumns < 0 || g.frozenColumns > g.columnCount || g.frozenRows < 0 ||
        g.frozenRows > g.rowCount)
        return Describe(g, "frozen columns or rows outside the counts");
    // With 5 columns and 2 frozen, the first visible column must be 2 to 4. When all 5 are frozen
    // nothing is left to scroll, so this test is skipped and only the range test above applies.
    if ((g.frozenColumns < g.columnCount && g.firstVisibleColumn < g.frozenColumns) ||
        (g.frozenRows < g.rowCount && g.firstVisibleRow < g.frozenRows))
        return Describe(g, "scroll position inside the frozen part");
    if (g.sortKeyCount < 0 || g.sortKeyCount > GRID_MAX_SORT_KEYS)
        return Describe(g, "sort key count outside 0 to 8");
    if (g.imageWidth < 1 || g.imageHeight < 1) return Describe(g, "image smaller than one pixel");
    return "";
}

// An entered child grid names its parent, and the parent has the row that shows it expanded.
std::string CheckChildLink(const GridRecord& g) {
    if ((g.subGridState == -1) != (g.parentGrid != 0))
        return Describe(g, "entered state and parent link disagree");
    if (g.parentGrid == 0) return "";
    // LiveGridOf leaves the current grid as it is, where FindGrid would change it, so running the
    // check does not disturb the model.
    GridRecord* parent = LiveGridOf(g.parentGrid);
    if (!parent || parent == &g) return Describe(g, "parent grid is gone");
    bool shown = false;
    ForEachRowRecordOf(*parent, [&](const RowRecord& r) {
        if (RowOfRecordExists(*parent, r) && r.gadget == g.gadget && r.gadgetIsGrid == 1 &&
            r.gadgetState == 1)
            shown = true;
    });
    return shown ? "" : Describe(g, "entered, but no row of its parent shows it expanded");
}

}  // namespace

std::string CheckGridInvariants() {
    int64_t first = 0;
    // Walks oldest first, adding up cell counts as RecomputeRuns does: grids of 6, 0 and 4 cells
    // must start at 0, 6 and 6.
    for (GridRecord* g : GridsInCreationOrder()) {
        if (g->firstCell != first)
            return Describe(*g, "run does not start where the earlier runs end");
        first += g->cellCount;
        std::string broken = CheckCells(*g);
        // A record with gadget number 0 has only its run and cells checked. CheckState runs after
        // CheckCells has passed, so it can rely on the counts.
        if (broken.empty() && g->gadget != 0) broken = CheckState(*g);
        if (broken.empty() && g->gadget != 0) broken = CheckChildLink(*g);
        if (!broken.empty()) return broken;
    }
    return "";
}

std::string CheckOpenEditorsExist() {
    // Without a host there is nobody to ask whether a gadget exists, so nothing is reported.
    if (!HostInstalled()) return "";
    for (GridRecord* g : GridsInCreationOrder())
        if (g->gadget != 0 && g->editorGadget != 0 && !HostIsGadget(g->editorGadget))
            return Describe(*g, "open editor without its gadget");
    return "";
}

}  // namespace gridgadget
