// EditCursorCell -> (check box: toggle) | (open: refuse, RemoveGridShortcuts(1), size and place,
//                   NumberForEditing (the number as the cell shows it), create by kind,
//                   FillEditorItems, focus, remember the cell) | (close: FindEditedCell,
//                   ReadEditedNumber (refused: the editor stays open; a virtual grid's source
//                   refusing it too), AddGridShortcuts,
//                   StoreCellText, re-sort (one undo step), free the gadget)
#include "interact/editors.h"

#include <algorithm>
#include <optional>

#include "format/cell_value.h"
#include "format/display_parse.h"
#include "gridgadget/grid_constants.h"
#include "gridgadget/host.h"
#include "interact/row_sort.h"
#include "interact/shortcuts.h"
#include "layout/grid_hits.h"
#include "model/access.h"
#include "model/attribute_store.h"
#include "model/cell_store.h"
#include "model/event_cell.h"
#include "model/grid_assert.h"
#include "model/stale.h"
#include "model/text_pieces.h"
#include "model/undo_step.h"
#include "model/virtual_rows.h"

namespace gridgadget {

namespace {

// Number-mask columns take numbers; editors whose value is a date, a position or an address
// give no typed number there.
bool TakesTypedNumber(int kind, int8_t type) {
    bool typed =
        kind != GRID_EDITOR_DATE && kind != GRID_EDITOR_TRACKBAR && kind != GRID_EDITOR_IPADDRESS;
    return typed && IsMaskedNumberType(type);
}

void ToggleCheckBox(GridRecord& g, int request) {
    if (IsVirtual(g)) FetchCell(g, g.cursorColumn, g.cursorRow);
    Cell* cell = CellAt(g, g.cursorColumn, g.cursorRow);
    if (request <= 0 || !cell || !IsWritable(g.AccessIn(g.cursorColumn, g.cursorRow)) ||
        !GridAllowsEdits(g.gridAccess))
        return;
    int value = IntegerValueOf(cell->text.View());
    if (value != 1) value = -1;
    UndoStep step(g);
    StoreCellText(g, g.cursorColumn, g.cursorRow, std::to_string(-value));
    NoteEventCell(g, GRID_EVENT_EDIT_COMMITTED, g.cursorColumn, g.cursorRow);
}

void FreeEditorGadget(GridRecord& g) {
    if (g.editorGadget != 0 && HostIsGadget(g.editorGadget)) HostFree(g.editorGadget);
    g.editorGadget = 0;
}

// An integer column takes a typed number only when it is whole: "1.234" is 1234 where '.'
// groups, "42.5" is refused rather than read as 42.
std::optional<std::string> TypedInteger(const std::string& typed, char decimal) {
    std::optional<std::string> number = ReadTypedNumber(typed, decimal);
    if (!number) return std::nullopt;
    size_t point = number->find('.');
    if (point == std::string::npos) return number;
    if (number->find_first_not_of('0', point + 1) != std::string::npos) return std::nullopt;
    number->resize(point);
    return number;
}

// The text to store in the column; nullopt when a number column gets no number or an ambiguous
// one. A number column reads the number as its cells show it.
std::optional<std::string> CommittedValue(GridRecord& g, int kind, int column) {
    int8_t type = ColumnTypeOf(g, column);
    bool byState = kind == GRID_EDITOR_DATE || kind == GRID_EDITOR_TRACKBAR;
    std::string value =
        byState ? std::to_string(HostGetState(g.editorGadget)) : HostGetText(g.editorGadget);
    bool typedText = !byState && kind != GRID_EDITOR_IPADDRESS;
    if (typedText && type == GRID_TYPE_LONG)
        return TypedInteger(value, ShownDecimal(g.decimalChar));
    if (!TakesTypedNumber(kind, type)) return value;
    return ReadEditedNumber(value, type, ColumnFormatOf(g, column), ShownDecimal(g.decimalChar));
}

// Where the edited cell is now: its column and row, or false once either is gone.
bool FindEditedCell(const GridRecord& g, int& column, int& row) {
    column = row = -1;
    for (int c = 0; c < g.columnCount; ++c)
        if (g.editSlot >= 0 && g.slotOf[c] == g.editSlot) column = c;
    if (IsVirtual(g))
        row = LocalRowOf(g, SourceRowOfId(g.editRow));
    else
        for (int r = 0; r < g.rowCount && column >= 0; ++r)
            if (g.rows[r].id == g.editRow) row = r;
    return column >= 0 && row >= 0;
}

// Commits (request 0) or cancels the open editor; 1 when the text was stored or the edit
// cancelled as asked, -1 when a commit stored nothing (the editor or the cell is gone), 0 when
// the commit was refused and the editor stays open with its text.
int CloseEditor(GridRecord& g, int request) {
    GRID_ASSERT(g.editing >= 1, "only an open editor closes");
    int column = -1, row = -1;
    std::optional<std::string> value;
    if (request == 0 && g.editorGadget != 0 && HostIsGadget(g.editorGadget) &&
        FindEditedCell(g, column, row)) {
        value = CommittedValue(g, g.editKind, column);
        if (!value) return 0;
    }
    bool stored = value.has_value();
    // A source that refuses the text leaves the editor open with it, as a refused number does.
    if (stored && IsVirtual(g)) {
        UndoStep step(g);
        if (StoreCellText(g, column, row, *value) != 0) return 0;
    }
    AddGridShortcuts(g.window);
    g.editing = 0;
    if (stored && !IsVirtual(g)) {
        UndoStep step(g);  // the text and the re-sort it causes undo as one
        StoreCellText(g, column, row, *value);
        if (g.autoSort >= 0 && IsSortKeyColumn(g, column)) {
            NoteRowOrder(g);
            ResortRows(g);
            MarkPictureStale(g);
        }
        FindEditedCell(g, column, row);  // where the re-sort took it
        NoteEventCell(g, GRID_EVENT_EDIT_COMMITTED, column, row);
    }
    FreeEditorGadget(g);
    g.editRow = 0;
    g.editSlot = -1;
    return request != 0 || stored ? 1 : -1;
}

// Address parts from four zero-padded three-digit groups at characters 1, 5, 9 and 13.
int64_t AddressState(const std::string& text) {
    int64_t state = 0;
    for (int part = 0; part < 4; ++part) {
        size_t at = static_cast<size_t>(part) * 4;
        std::string piece = at < text.size() ? text.substr(at, 3) : "";
        uint32_t value = static_cast<uint8_t>(IntegerValueOf(piece));
        state += int64_t{value} << (8 * part);
    }
    return state;
}

struct EditorBox {
    int x, y, w, h;
};

EditorBox EditorPlacement(const GridRecord& g) {
    int w = ColumnWidthOf(g, g.cursorColumn) - 1;
    if (g.x + g.cursorCellX + w + 2 > g.x + g.imageWidth) w = g.imageWidth - g.cursorCellX;
    int h = RowHeightOf(g, g.cursorRow) - 1;
    if (g.y + g.cursorCellY + h + 2 > g.y + g.imageHeight) h = g.imageHeight - g.cursorCellY;
    bool window = g.windowX >= 0 && g.windowY >= 0;
    int ox = window ? g.windowX + 4 : g.x + 2, oy = window ? g.windowY + 4 : g.y + 2;
    return {ox + g.cursorCellX, oy + g.cursorCellY, w, h};
}

int32_t CreateListEditor(GridRecord& g, const EditorBox& box, int kind, const std::string& items,
                         const std::string& shown, const std::string& cellText) {
    int32_t gadget;
    if (kind == GRID_EDITOR_COMBO) {
        gadget = HostCreateComboBox(HOST_ANY, box.x, box.y, box.w, 200, HOST_COMBO_EDITABLE);
        HostSetText(gadget, shown);
    } else {
        gadget = HostCreateListView(HOST_ANY, box.x, box.y, box.w, g.defaultRowHeight * 4 - 1);
    }
    g.editorGadget = gadget;
    FillEditorItems(g, items, kind, cellText);
    int count = HostCountItems(gadget);
    if (kind != GRID_EDITOR_COMBO && count <= 4) {
        // At least one row high, also for one item or none.
        int rows = std::max(count - 1, 1);
        HostResize(gadget, HOST_KEEP, HOST_KEEP, HOST_KEEP, g.defaultRowHeight * rows - 1);
    }
    return gadget;
}

int32_t CreateEditor(GridRecord& g, const EditorBox& box, const std::string& shown,
                     const std::string& cellText) {
    int kind = ColumnEditorOf(g, g.cursorColumn);
    ColumnRecord* record = FindColumnRecord(g, g.cursorColumn);
    int32_t low = record ? record->rangeMin : 0, high = record ? record->rangeMax : 0;
    std::string items = ColumnItemsOf(g, g.cursorColumn);
    if (kind > 31 && !items.empty()) return CreateListEditor(g, box, kind, items, shown, cellText);
    switch (kind) {
        case GRID_EDITOR_SPIN: {
            int32_t gadget = HostCreateSpinField(HOST_ANY, box.x, box.y, box.w, box.h, low, high,
                                                 HOST_SPIN_NUMERIC);
            HostSetState(gadget, IntegerValueOf(shown));
            HostSetText(gadget, shown);
            return gadget;
        }
        case GRID_EDITOR_DATE: {
            int32_t gadget = HostCreateDatePicker(HOST_ANY, box.x, box.y, box.w, box.h, 0);
            if (low > 0) HostSetAttribute(gadget, HOST_DATE_MINIMUM, low);
            if (high > 0) HostSetAttribute(gadget, HOST_DATE_MAXIMUM, high);
            HostSetState(gadget, IntegerValueOf(shown));
            return gadget;
        }
        case GRID_EDITOR_IPADDRESS: {
            int32_t gadget = HostCreateIPAddressField(HOST_ANY, box.x, box.y, box.w, box.h);
            HostSetState(gadget, AddressState(shown));
            return gadget;
        }
        case GRID_EDITOR_TRACKBAR: {
            int32_t gadget = HostCreateTrackBar(HOST_ANY, box.x, box.y, box.w, box.h, low, high,
                                                HOST_TRACKBAR_TICKS);
            HostSetState(gadget, IntegerValueOf(shown));
            return gadget;
        }
        default:
            return HostCreateTextField(HOST_ANY, box.x, box.y, box.w, box.h, shown);
    }
}

int OpenEditor(GridRecord& g, int request) {
    if (IsVirtual(g)) FetchCell(g, g.cursorColumn, g.cursorRow);
    Cell* cell = CellAt(g, g.cursorColumn, g.cursorRow);
    int8_t type = ColumnTypeOf(g, g.cursorColumn);
    if (!cell || !IsWritable(g.AccessIn(g.cursorColumn, g.cursorRow)) ||
        !GridAllowsEdits(g.gridAccess) || type == GRID_TYPE_IMAGE)
        return 0;
    FreeEditorGadget(g);  // an editor already open gives way to the new one
    RemoveGridShortcuts(g.window, 1);
    g.editing = static_cast<int8_t>(request);
    EditorBox box = EditorPlacement(g);
    std::string cellText = cell->text.Str();
    std::string shown = TakesTypedNumber(ColumnEditorOf(g, g.cursorColumn), type)
                            ? NumberForEditing(cellText, type, ShownDecimal(g.decimalChar))
                            : cellText;
    // The editor lies in the grid's window, whatever gadget list the application has open.
    HostOpenWindowGadgetList(g.window);
    int32_t gadget = CreateEditor(g, box, shown, cellText);
    HostCloseGadgetList();
    HostSetFocus(gadget);
    g.editorGadget = gadget;
    g.editRow = g.rows[g.cursorRow].id;
    g.editSlot = g.slotOf[g.cursorColumn];
    g.editKind = ColumnEditorOf(g, g.cursorColumn);
    return 1;
}

}  // namespace

int EditCursorCell(GridRecord& g, int request) {
    request = static_cast<int8_t>(request);
    // An open editor closes first, whatever its column has become since it opened.
    if (request <= 0 && g.editing >= 1) return CloseEditor(g, request);
    if (ColumnTypeOf(g, g.cursorColumn) == GRID_TYPE_CHECKBOX) {
        ToggleCheckBox(g, request);
        return 1;
    }
    if (request > 0) return OpenEditor(g, request);
    FreeEditorGadget(g);
    return 1;
}

void FillEditorItems(GridRecord& g, const std::string& items, int kind,
                     const std::string& cellText) {
    if (kind != GRID_EDITOR_LIST && kind != GRID_EDITOR_COMBO) return;
    int matched = 0, count = 0;
    TextPieces pieces(items, "\r\n");
    while (!pieces.Empty()) {
        std::string_view item = pieces.Next();
        if (item.empty()) continue;
        HostAddItem(g.editorGadget, -1, std::string(item));
        ++count;
        if (item == cellText) matched = count;
    }
    if (matched > 0) HostSetState(g.editorGadget, matched - 1);
}

void TrackListEditorMouse(GridRecord& g, int subType) {
    int mx = static_cast<int16_t>(HostWindowMouseX(g.window));
    int my = static_cast<int16_t>(HostWindowMouseY(g.window));
    GridOrigin o = OriginOf(g);
    if (mx < o.x || mx > o.x + g.imageWidth || my < o.y || my > o.y + g.imageHeight) return;
    // The list lies over the cursor cell: its column's span and its row's top.
    GridLayout layout = LayOutGrid(g);
    int x = 0, w = -1, y = 0;
    bool rowShown = false;
    for (const ColumnSpan& span : layout.columns)
        if (span.column == g.cursorColumn) x = o.x + span.x, w = span.width;
    for (const RowSpan& span : layout.rows)
        if (span.row == g.cursorRow) y = o.y + span.y, rowShown = true;
    if (w < 0 || !rowShown) return;
    int eh = HostGadgetHeight(g.editorGadget);
    if (!(x <= mx && mx <= x + w && y <= my && my <= y + eh)) return;
    if (ColumnEditorOf(g, g.cursorColumn) < 32) return;
    int n = std::min(HostCountItems(g.editorGadget), 5);
    if (n <= 0) return;
    int ih = eh / n;
    for (int k = 0; k <= n; ++k) {
        if (y + ih * k <= my && my <= y + ih * (k + 1)) {
            HostSetState(g.editorGadget, k);
            if (subType == HOST_EVENT_TYPE_LEFT_DOUBLE_CLICK) EditCursorCell(g, 0);
            return;
        }
    }
}

}  // namespace gridgadget
