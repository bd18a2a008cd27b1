// Finds what changed between the start and the end of a public call from each grid's cursor,
// counts, shown bands, hidden columns and column change stamps. Stamps come from one counter for
// all grids: a column whose stamp is at least the counter's value at the start changed during the
// call, and the column's last write tells whether one cell alone was written. A change of the whole
// grid (rows added, deleted, sorted or pasted) stamps every entry of the stamp array, including the
// last one, which no column owns (a grid has at most 127 columns).
#include "api/accessible_watch.h"

#include <vector>

#include "gridgadget/host.h"
#include "model/records.h"

namespace gridgadget {

namespace {

struct GridState {
    int32_t gadget = 0;
    int8_t cursorColumn = 0, anchorColumn = 0;
    int16_t cursorRow = 0, anchorRow = 0;
    int8_t columnCount = 0;
    int16_t rowCount = 0;
    int8_t sumRowVisible = 0, columnHeaderVisible = 0, rowHeaderVisible = 0;
    uint32_t hidingChanges = 0;
};

struct Watch {
    bool open = false;
    uint64_t stamp = 0;
    int32_t activeGrid = 0;
    std::vector<GridState> grids;
};

Watch& Current() {
    static Watch watch;
    return watch;
}

GridState StateOf(const GridRecord& g) {
    GridState s;
    s.gadget = g.gadget;
    s.cursorColumn = g.cursorColumn, s.anchorColumn = g.anchorColumn;
    s.cursorRow = g.cursorRow, s.anchorRow = g.anchorRow;
    s.columnCount = g.columnCount, s.rowCount = g.rowCount;
    s.sumRowVisible = g.sumRowVisible;
    s.columnHeaderVisible = g.columnHeaderVisible, s.rowHeaderVisible = g.rowHeaderVisible;
    s.hidingChanges = g.hidingChanges;
    return s;
}

bool StructureChanged(const GridState& before, const GridRecord& g, uint64_t stamp) {
    return before.columnCount != g.columnCount || before.rowCount != g.rowCount ||
           before.sumRowVisible != g.sumRowVisible ||
           before.columnHeaderVisible != g.columnHeaderVisible ||
           before.rowHeaderVisible != g.rowHeaderVisible ||
           before.hidingChanges != g.hidingChanges || g.wholeStamp >= stamp;
}

void ReportTexts(const GridRecord& g, uint64_t stamp) {
    for (int c = 0; c < g.columnCount; ++c) {
        uint64_t now = g.ColumnStamp(c);
        if (now < stamp) continue;
        const GridRecord::CellWrite& write = g.lastWrites[c];
        bool oneCell =
            write.after == now && write.before < stamp && write.row >= 0 && write.row < g.rowCount;
        if (oneCell)
            HostAccessibleChange(g.gadget, HOST_ACCESSIBLE_CELL_TEXT, c, write.row);
        else
            HostAccessibleChange(g.gadget, HOST_ACCESSIBLE_CELLS, c, -1);
    }
}

void ReportGrid(const GridState& before, const GridRecord& g, const Watch& watch) {
    bool structure = StructureChanged(before, g, watch.stamp);
    if (structure)
        HostAccessibleChange(g.gadget, HOST_ACCESSIBLE_STRUCTURE, -1, -1);
    else
        ReportTexts(g, watch.stamp);
    bool cursorMoved = before.cursorColumn != g.cursorColumn || before.cursorRow != g.cursorRow;
    if (cursorMoved || before.anchorColumn != g.anchorColumn || before.anchorRow != g.anchorRow)
        HostAccessibleChange(g.gadget, HOST_ACCESSIBLE_SELECTION, -1, -1);
    bool keyboardCame = g.gadget == ActiveGrid && watch.activeGrid != ActiveGrid;
    bool hasCursor = g.cursorColumn >= 0 && g.cursorColumn < g.columnCount && g.cursorRow >= 0 &&
                     g.cursorRow < g.rowCount;
    if (hasCursor && (cursorMoved || keyboardCame || structure))
        HostAccessibleChange(g.gadget, HOST_ACCESSIBLE_CURSOR, g.cursorColumn, g.cursorRow);
}

}  // namespace

bool BeginAccessibleWatch() {
    if (!HostInstalled() || !HostAccessibilityWatched()) return false;
    Watch& watch = Current();
    watch.open = true;
    watch.stamp = Model().nextStamp;
    watch.activeGrid = ActiveGrid;
    watch.grids.clear();
    for (const auto& g : Model().grids) watch.grids.push_back(StateOf(*g));
    return true;
}

void ReportAccessibleChanges() {
    Watch& current = Current();
    if (!current.open) return;
    current.open = false;
    // A backend may call into the grids while it hears of a change: the notes are taken first.
    Watch watch = current;
    if (!HostInstalled()) return;
    for (const GridState& before : watch.grids) {
        auto it = Model().byGadget.find(before.gadget);
        if (before.gadget == 0 || it == Model().byGadget.end()) continue;
        ReportGrid(before, *it->second, watch);
    }
}

}  // namespace gridgadget
