// Row attributes (header, height, colour, row gadget), cell texts and access levels, and the
// cursor and selection operations.
// Each call opens ApplyChangesAtExit (api/public_entry.h): on return, what it marked stale is
// fitted and painted once.
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "api/lookup.h"
#include "api/public_entry.h"
#include "gridgadget/grid.h"
#include "gridgadget/host.h"
#include "interact/cursor.h"
#include "interact/row_gadgets.h"
#include "layout/virtual_window.h"
#include "model/access.h"
#include "model/attribute_store.h"
#include "model/cell_store.h"
#include "model/stale.h"
#include "model/virtual_rows.h"

using namespace gridgadget;

namespace {

// The grid and row a row call names: a stored grid's row index, or a virtual grid's source row
// (any row the source has), whose attributes are kept by source row wherever the window stands.
struct RowCall {
    GridRecord* g = nullptr;
    int16_t index = -1;   // a stored grid's row
    int64_t source = -1;  // a virtual grid's row
    bool IsVirtualRow() const { return source >= 0; }
    int64_t Row() const { return IsVirtualRow() ? source : index; }
};

RowCall RowTarget(int grid, int row) {
    RowCall call;
    GridRecord* g = LookUpLiveGrid(grid);
    if (!g) return call;
    if (IsVirtual(*g)) {
        if (row >= 0 && row < g->virtualRows->sourceRows) call = {g, -1, row};
        return call;
    }
    call.index = RowIndex(row);
    if (RowInside(*g, call.index)) call.g = g;
    return call;
}

// The call's row record: nullptr when the row has none.
RowRecord* ReadRecord(const RowCall& call) {
    return call.IsVirtualRow() ? SourceRowRecord(*call.g, call.source)
                               : RowRecordOf(*call.g, call.index);
}
RowRecord& WriteRecord(const RowCall& call) {
    return call.IsVirtualRow() ? EnsureSourceRowRecord(*call.g, call.source)
                               : EnsureRowRecord(*call.g, call.index);
}

// A virtual grid's cell is named by its source row, which the cursor calls bring into the
// window (moved): r is then its local row.
GridRecord* CellTarget(int grid, int column, int row, int8_t& c, int16_t& r, bool moved = false) {
    GridRecord* g = LookUpLiveGrid(grid);
    c = ColumnIndex(column);
    if (g && IsVirtual(*g)) {
        if (!ColumnInside(*g, c) || row < 0 || row >= g->virtualRows->sourceRows) return nullptr;
        if (moved) MoveWindowTo(*g, row);
        int local = LocalRowOf(*g, row);
        r = static_cast<int16_t>(local);
        return local >= 0 || !moved ? g : nullptr;
    }
    r = RowIndex(row);
    return g && ColumnInside(*g, c) && RowInside(*g, r) ? g : nullptr;
}

// A virtual grid's cell text: from its window row when held there, else straight from the
// source, which leaves the window where it is.
std::string SourceCellText(GridRecord& g, int column, int row) {
    int r = LocalRowOf(g, row);
    if (r < 0) return ReadSourceCell(g, column, row);
    FetchCell(g, column, r);
    return g.CellIn(column, r).text.Str();
}

template <class Write>
int SetRowField(int grid, int row, Write write) {
    RowCall call = RowTarget(grid, row);
    if (!call.g) return 0;
    write(WriteRecord(call));
    if (call.IsVirtualRow()) EraseSourceRowRecordIfEmpty(*call.g, call.source);
    MarkPictureStale(*call.g);
    return 0;
}

// True when making gadget a row gadget of grid would put a grid inside itself: when grid is
// gadget or lies, through any chain of rows holding grids, inside it. Exact at any depth: each
// grid is visited once.
bool WouldContainItself(int32_t grid, int32_t gadget) {
    std::unordered_multimap<int32_t, int32_t> holdersOf;  // held grid -> grids whose rows hold it
    ForEachRowRecord([&](const RowRecord& r) {
        if (r.gadget != 0 && r.gadgetIsGrid == 1) holdersOf.emplace(r.gadget, r.grid);
    });
    std::unordered_set<int32_t> seen{grid};
    std::vector<int32_t> pending{grid};
    while (!pending.empty()) {
        int32_t inner = pending.back();
        pending.pop_back();
        if (inner == gadget) return true;
        auto [first, last] = holdersOf.equal_range(inner);
        for (auto it = first; it != last; ++it)
            if (seen.insert(it->second).second) pending.push_back(it->second);
    }
    return false;
}

}  // namespace

int Grid_SetRowHeader(int grid, int row, const std::string& text) {
    ApplyChangesAtExit apply;
    return SetRowField(grid, row, [&](RowRecord& r) { r.header = text; });
}
std::string Grid_GetRowHeader(int grid, int row) {
    ApplyChangesAtExit apply;
    RowCall call = RowTarget(grid, row);
    if (!call.g) return "";
    std::string number;
    return std::string(SourceRowHeaderView(*call.g, call.Row(), number));
}

// A virtual grid's rows are all of the default height: a height is refused.
int Grid_SetRowHeight(int grid, int row, int height) {
    ApplyChangesAtExit apply;
    RowCall call = RowTarget(grid, row);
    if (!call.g || call.IsVirtualRow()) return 0;
    EnsureRowRecord(*call.g, call.index).height = static_cast<int8_t>(height);
    MarkPictureStale(*call.g);
    MarkViewStale(*call.g);  // the rows' heights decide the vertical bar
    return 0;
}
int Grid_GetRowHeight(int grid, int row) {
    ApplyChangesAtExit apply;
    RowCall call = RowTarget(grid, row);
    if (!call.g) return 0;
    return call.IsVirtualRow() ? call.g->defaultRowHeight : RowHeightOf(*call.g, call.index);
}

int Grid_SetRowColor(int grid, int row, int color) {
    ApplyChangesAtExit apply;
    return SetRowField(grid, row, [&](RowRecord& r) { r.color = static_cast<uint32_t>(color); });
}
int Grid_GetRowColor(int grid, int row) {
    ApplyChangesAtExit apply;
    RowCall call = RowTarget(grid, row);
    if (!call.g) return 0;
    return static_cast<int>(SourceRowColorOf(*call.g, call.Row()));
}

int Grid_SetRowGadget(int grid, int row, int gadget, int height, int isGrid) {
    ApplyChangesAtExit apply;
    if (gadget != 0 && !HostIsGadget(gadget)) return 0;
    RowCall call = RowTarget(grid, row);
    GridRecord* g = call.g;
    if (!g || (gadget != 0 && WouldContainItself(g->gadget, gadget))) return 0;
    RowRecord& record = WriteRecord(call);
    CloseRowRecord(*g, record);  // the area of the gadget the row held, when open
    record.gadget = gadget;
    record.gadgetIsGrid = static_cast<int8_t>(isGrid);
    if (gadget > 0) {
        record.gadgetHeight = static_cast<int16_t>(height);
        HostHide(gadget, true);
        record.gadgetState = -1;
    } else {
        record.gadgetHeight = 0;
    }
    MarkPictureStale(*g);
    Model().linksStale = true;
    // A grid the keyboard is in stays entered; any other becomes an attached child.
    GridRecord* child = static_cast<int8_t>(isGrid) == 1 ? LiveGridOf(gadget) : nullptr;
    if (child && child->subGridState == 0) child->subGridState = 1;
    if (call.IsVirtualRow()) EraseSourceRowRecordIfEmpty(*g, call.source);
    return 0;
}
int Grid_GetRowGadget(int grid, int row) {
    ApplyChangesAtExit apply;
    RowCall call = RowTarget(grid, row);
    RowRecord* record = call.g ? ReadRecord(call) : nullptr;
    return record ? record->gadget : 0;
}

// The call a fill makes for every cell: a stored grid's cell is looked up and checked once, and
// written.
int Grid_SetCellText(int grid, int column, int row, const std::string& text) {
    ApplyChangesAtExit apply(ViewUse::kNone);
    GridRecord* g = LookUpLiveGrid(grid);
    if (g && !IsVirtual(*g)) {
        int8_t c = ColumnIndex(column);
        int16_t r = RowIndex(row);
        if (ColumnInside(*g, c) && RowInside(*g, r)) StoreOwnCellText(*g, c, r, text);
        return 0;
    }
    int8_t c;
    int16_t r;
    g = CellTarget(grid, column, row, c, r);
    if (g && IsVirtual(*g)) return StoreSourceCellText(*g, c, row, text);
    return 0;
}
int Grid_SetCellTexts(int grid, int column, int row, const std::string* texts, int count) {
    ApplyChangesAtExit apply(ViewUse::kNone);
    GridRecord* g = LookUpLiveGrid(grid);
    if (g && texts) StoreRowTexts(*g, column, row, texts, count);
    return 0;
}
std::string Grid_GetCellText(int grid, int column, int row) {
    ApplyChangesAtExit apply(ViewUse::kNone);
    int8_t c;
    int16_t r;
    GridRecord* g = CellTarget(grid, column, row, c, r);
    if (g && IsVirtual(*g)) return SourceCellText(*g, c, row);
    return g ? CellTextOf(*g, c, r) : "";
}

int Grid_SetCellAccess(int grid, int column, int row, int access) {
    ApplyChangesAtExit apply;
    int8_t c;
    int16_t r;
    GridRecord* g = CellTarget(grid, column, row, c, r);
    if (!g || IsVirtual(*g)) return 0;  // a virtual grid's cells are all the source's to refuse
    if (SelectCell(*g, c, r) >= 0) StoreCellAccess(*g, c, r, static_cast<int8_t>(access));
    MarkPictureStale(*g);
    return 0;
}
int Grid_GetCellAccess(int grid, int column, int row) {
    ApplyChangesAtExit apply;
    int8_t c;
    int16_t r;
    GridRecord* g = CellTarget(grid, column, row, c, r);
    return g && !IsVirtual(*g) ? CellAccessOf(*g, c, r) : 0;
}

int Grid_GetCursorColumn(int grid) {
    ApplyChangesAtExit apply;
    GridRecord* g = LookUpGrid(grid);
    return g ? g->cursorColumn : 0;
}
int Grid_GetCursorRow(int grid) {
    ApplyChangesAtExit apply;
    GridRecord* g = LookUpGrid(grid);
    return g ? IntRow(CursorSourceRow(*g)) : 0;
}

int Grid_SetCursorText(int grid, const std::string& text) {
    ApplyChangesAtExit apply;
    GridRecord* g = LookUpLiveGrid(grid);
    if (g) Grid_SetCellText(grid, g->cursorColumn, IntRow(CursorSourceRow(*g)), text);
    return 0;
}
std::string Grid_GetCursorText(int grid) {
    ApplyChangesAtExit apply;
    GridRecord* g = LookUpLiveGrid(grid);
    return g ? Grid_GetCellText(grid, g->cursorColumn, IntRow(CursorSourceRow(*g))) : "";
}
int Grid_SetCursorAccess(int grid, int access) {
    ApplyChangesAtExit apply;
    GridRecord* g = LookUpLiveGrid(grid);
    if (g) Grid_SetCellAccess(grid, g->cursorColumn, IntRow(CursorSourceRow(*g)), access);
    return 0;
}
int Grid_GetCursorAccess(int grid) {
    ApplyChangesAtExit apply;
    GridRecord* g = LookUpLiveGrid(grid);
    return g ? Grid_GetCellAccess(grid, g->cursorColumn, IntRow(CursorSourceRow(*g))) : 0;
}

int Grid_SetCursor(int grid, int column, int row) {
    ApplyChangesAtExit apply;
    int8_t c;
    int16_t r;
    GridRecord* g = CellTarget(grid, column, row, c, r, true);
    if (g && !IsNoAccess(CellAccessOf(*g, c, r))) SetCursorCell(*g, 0, c, r);
    return 0;
}

int Grid_SelectRange(int grid, int column1, int row1, int column2, int row2) {
    ApplyChangesAtExit apply;
    int8_t c1, c2;
    int16_t r1, r2;
    GridRecord* g = CellTarget(grid, column1, row1, c1, r1);
    if (!g || !CellTarget(grid, column2, row2, c2, r2)) return 0;
    // A virtual grid's window goes to each corner in turn; the first may then lie outside it.
    if (IsVirtual(*g)) {
        CellTarget(grid, column1, row1, c1, r1, true);
        SetCursorCell(*g, 0, c1, r1);
        CellTarget(grid, column2, row2, c2, r2, true);
        SetCursorCell(*g, 2, c2, r2);
        return 0;
    }
    if (!IsNoAccess(CellAccessOf(*g, c1, r1))) SetCursorCell(*g, 0, c1, r1);
    if (!IsNoAccess(CellAccessOf(*g, c2, r2))) SetCursorCell(*g, 2, c2, r2);
    return 0;
}
