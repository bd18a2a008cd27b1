// The operations: every public setter and structural call with values at and past the width
// boundaries, clicks, keys, scroll bars, editors opened and committed, gadgets freed behind the
// grid's back, clipboards of odd bytes.
#include "support/operations.h"

#include <string>

#include "api/grid.h"
#include "host/headless/headless_host.h"
#include "interact/shortcuts.h"
#include "model/grid_registry.h"

namespace {

constexpr int kIndexes[] = {-1, 0, 1, 2, 3, 5, 126, 127, 128, 255, 256, 32767, 32768, 65536, -32769};
constexpr int kSizes[] = {0, -1, -2, 1, 22, 40, 127, 128, 200, 32767, 70000};
constexpr int kTypes[] = {0, 1, 2, 3, 4, 16, 17, 32, 33, 64, 127, -5, 99};
constexpr int kEditors[] = {0, 16, 17, 18, 19, 32, 34, 64, 40, -3};
constexpr int kAccess[] = {0, -1, -15, -16, -128, 5, 127};
constexpr int kKeys[] = {HOST_KEY_RETURN, HOST_KEY_ESCAPE, HOST_KEY_SPACE, HOST_KEY_LEFT,
                         HOST_KEY_UP, HOST_KEY_RIGHT, HOST_KEY_DOWN, HOST_KEY_BACK,
                         HOST_MOD_SHIFT + HOST_KEY_LEFT, HOST_MOD_SHIFT + HOST_KEY_UP,
                         HOST_MOD_SHIFT + HOST_KEY_RIGHT, HOST_MOD_SHIFT + HOST_KEY_DOWN};
const char* const kTexts[] = {"", "1", "-1", "12.5", "1,5", "abc", "nan", "inf", "1e39",
                              "192.168.001.010", "Input 2", "a\nb\nc", "\t\t", "\xff\xfe",
                              "\xc3\xa4\xc3\xb6", "99999999999999999999"};
const char* const kMasks[] = {"", "###,##0.0~", "0", "~~~", ",,,,", "....", "#.###,00 EUR",
                              "0.0#~#0", "%dd.%mm.%yyyy", "$ ##0.00"};

template <class T, size_t N>
T Pick(const T (&table)[N], const ByteSource& next) {
    return table[next(N)];
}

std::string Text(const ByteSource& next) {
    switch (next(4)) {
        case 0: return std::string(next(2000), static_cast<char>('a' + next(26)));
        case 1: return std::string("a\0b", 3);
        default: return Pick(kTexts, next);
    }
}

int Grid(OperationWorld& w, const ByteSource& next) {
    if (next(16) == 0) return static_cast<int>(next(4)) - 1;  // -1, 0, 1, 2: mostly no grid
    return w.grids[next(static_cast<uint32_t>(w.grids.size()))];
}

int Index(const ByteSource& next) {
    return next(2) ? static_cast<int>(next(8)) : Pick(kIndexes, next);
}

void Drain() {
    for (int guard = 0; guard < 64 && Headless().PendingEvents() > 0; ++guard) {
        int event = HostWaitEvent();
        Grid_HandleEvent(event, HostEventMenu());
    }
}

// Window position over some part of the grids, or anywhere.
void Mouse(const ByteSource& next, int& x, int& y) {
    x = static_cast<int>(next(820)) - 10;
    y = static_cast<int>(next(420)) - 10;
}

int32_t EditorOf(int grid) {
    return FindGrid(grid) == 1 ? CurrentGrid().editorGadget : 0;
}

}  // namespace

OperationWorld SetUpWorld() {
    UseHeadlessHost();
    Grid_Init();
    GridWindow = 0;
    ActiveGrid = 0;
    HostOpenWindow(GridWindow, 0, 0, 800, 400, "soak");
    HostCreateGadgetList(GridWindow);
    OperationWorld w;
    w.child = Grid_Create(-1, 0, 0, 300, 100, 4, 3);
    w.grids.push_back(Grid_Create(-1, 10, 10, 500, 250, 6, 12));
    w.grids.push_back(Grid_Create(-1, 520, 10, 260, 200, 3, 40));
    w.grids.push_back(Grid_Create(-1, 10, 270, 300, 120, 0, 0));
    w.grids.push_back(w.child);
    for (int g : w.grids) {
        Grid_SetColumnHeaderVisible(g, 1);
        Grid_SetRowHeaderVisible(g, 1);
    }
    Grid_SetRowGadget(w.grids[0], 2, w.child, 100, 1);
    Grid_SetRowGadgetMode(w.grids[0], 1);
    w.detailField = HostCreateTextField(HOST_ANY, 0, 0, 200, 40, "detail");
    Grid_SetRowGadget(w.grids[1], 1, w.detailField, 40, 0);
    Grid_SetRowGadgetMode(w.grids[1], 1);
    Grid_SetActiveGrid(w.grids[0], -1);
    return w;
}

std::string RunOneOperation(OperationWorld& w, const ByteSource& next) {
    int g = Grid(w, next);
    int x = 0, y = 0;
    switch (next(40)) {
        case 0: Grid_SetCellText(g, Index(next), Index(next), Text(next)); return "SetCellText";
        case 1: Grid_SetCellAccess(g, Index(next), Index(next), Pick(kAccess, next)); return "SetCellAccess";
        case 2: Grid_SetColumnType(g, Index(next), Pick(kTypes, next)); return "SetColumnType";
        case 3: Grid_SetColumnFormat(g, Index(next), Pick(kMasks, next)); return "SetColumnFormat";
        case 4: Grid_SetColumnSum(g, Index(next), next(3) == 0 ? 0 : 1); return "SetColumnSum";
        case 5: Grid_SetColumnWidth(g, Index(next), Pick(kSizes, next)); return "SetColumnWidth";
        case 6:
            Grid_SetColumnEditor(g, Index(next), Pick(kEditors, next));
            Grid_SetColumnItems(g, Index(next), next(2) ? "Input 1\r\nInput 2\r\n\r\nx" : "");
            Grid_SetColumnRange(g, Index(next), static_cast<int>(next(20)) - 5, static_cast<int>(next(100)));
            return "SetColumnEditor";
        case 7: Grid_SetRowHeight(g, Index(next), Pick(kSizes, next)); return "SetRowHeight";
        case 8: Grid_SetRowHeader(g, Index(next), Text(next)); return "SetRowHeader";
        case 9: Grid_InsertRowText(g, Index(next), Text(next)); return "InsertRowText";
        case 10: Grid_DeleteRow(g, Index(next)); return "DeleteRow";
        case 11: Grid_InsertColumnText(g, Index(next), Text(next)); return "InsertColumnText";
        case 12: Grid_DeleteColumn(g, Index(next)); return "DeleteColumn";
        case 13:  // rare: a grid without columns can never get one back
            if (next(8) != 0) return "Clear(skipped)";
            (next(4) ? Grid_ClearRows : Grid_ClearAll)(g);
            return "Clear";
        case 14: Grid_SortColumn(g, Index(next), static_cast<int>(next(4)) - 1); return "SortColumn";
        case 15: Grid_SetCursor(g, Index(next), Index(next)); return "SetCursor";
        case 16: Grid_SelectRange(g, Index(next), Index(next), Index(next), Index(next)); return "SelectRange";
        case 17: Grid_SetGridAccess(g, Pick(kAccess, next) + (next(8) == 0 ? 10 : 0)); return "SetGridAccess";
        case 18: Grid_SetRedraw(g, next(3) ? 1 : -1); return "SetRedraw";
        case 19:
            Grid_SetColumnHeaderVisible(g, next(2) ? 1 : -1);
            Grid_SetRowHeaderVisible(g, next(2) ? 1 : -1);
            Grid_SetGridLines(g, next(2) ? 1 : -1);
            return "SetHeaders";
        case 20:
            Grid_SetRowGadgetMode(g, next(3) ? 1 : 0);
            Grid_SetColumnResize(g, next(2));
            Grid_SetHeaderSort(g, next(2) ? 1 : -1);
            Grid_SetAutoSort(g, static_cast<int>(next(3)) - 1);
            return "SetModes";
        case 21: Grid_SetDecimalChar(g, next(2) ? "." : ","); return "SetDecimalChar";
        case 22: Grid_SetActiveGrid(Grid(w, next), next(2) ? 1 : -1); return "SetActiveGrid";
        case 23:
            Grid_Resize(g, static_cast<int>(next(50)), static_cast<int>(next(50)), Pick(kSizes, next) % 600,
                        Pick(kSizes, next) % 400, static_cast<int>(next(3)) - 1);
            return "Resize";
        case 24:
            if (next(8) != 0 || g <= 0 || g == w.child) return "Free(skipped)";
            Grid_Free(g);
            Grid_Create(g, static_cast<int>(next(400)), static_cast<int>(next(300)), 300, 150,
                        static_cast<int>(next(8)), static_cast<int>(next(30)));
            return "FreeAndRecreate";
        case 25:
            Grid_SetRowGadget(g, Index(next), next(2) ? w.child : w.grids[next(3)], 80, 1);
            return "SetRowGadget";
        case 26: Grid_CopySelection(g); return "CopySelection";
        case 27: HostSetClipboardText(next(2) ? Text(next) : "a\tb\r\nc\t\td\r\n\x07x"); Grid_PasteClipboard(g); return "Paste";
        case 28: HeadlessPressKey(GridWindow, Pick(kKeys, next)); Drain(); return "Key";
        case 29: Mouse(next, x, y); HeadlessClick(GridWindow, x, y, next(4) == 0); Drain(); return "Click";
        case 30: {
            Mouse(next, x, y);
            HeadlessSetMouse(GridWindow, x, y);
            HeadlessPostEvent(HOST_EVENT_GADGET, Headless().GadgetAt(GridWindow, x, y), HOST_EVENT_TYPE_LEFT_CLICK);
            Drain();
            Mouse(next, x, y);
            HeadlessSetMouse(GridWindow, x, y);
            HeadlessPostEvent(HOST_EVENT_LEFT_BUTTON_UP, 0);
            Drain();
            return "Drag";
        }
        case 31:
            if (FindGrid(g) == 1) {
                GridRecord& r = CurrentGrid();
                int32_t bar = next(2) ? r.vScrollBar : r.hScrollBar;
                HostSetState(bar, static_cast<int>(next(60)) - 5);
                HeadlessPostEvent(HOST_EVENT_GADGET, bar);
                Drain();
            }
            return "Scroll";
        case 32: Grid_PerformEvent(g, static_cast<int>(next(100))); return "PerformEvent";
        case 33: HeadlessTypeText(Text(next)); return "TypeText";
        case 34:
            if (int32_t editor = EditorOf(g)) HostFree(editor);
            return "FreeEditor";
        case 35:
            if (next(16) == 0) HostFree(next(2) ? w.detailField : w.child);
            return "FreeRowGadget";
        case 36: Grid_Redraw(g); return "Redraw";
        case 37: Grid_SetCursorText(g, Text(next)); return "SetCursorText";
        case 38: HeadlessPressKey(GridWindow, HOST_KEY_RETURN); Drain(); HeadlessTypeText("7"); HeadlessPressKey(GridWindow, next(2) ? HOST_KEY_RETURN : HOST_KEY_ESCAPE); Drain(); return "Edit";
        default: Grid_SetColumnHeader(g, Index(next), Text(next)); return "SetColumnHeader";
    }
}
