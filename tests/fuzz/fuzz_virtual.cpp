// A virtual grid over a source the checks know (support/oracle_source.h), driven by the input
// bytes: row counts from none to past 10^9, rows coming and going and cells changing behind the
// grid's back (each told through Grid_DataChanged), texts of every kind, a source that throws or
// refuses, among keys, the wheel, clicks, drags, the scroll bar, edits, pastes, copies, undo and
// redo, sorts, column changes and the switch back to stored cells. After every step the model's
// invariants hold, every cell the grid holds reads as the source gives it, the stored grid beside
// it keeps its cells, and the step stays within its CPU budget; the frame is compared with a
// repaint from scratch once the input's steps are done.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "fuzz/fuzz_input.h"
#include "fuzz/fuzz_world.h"
#include "fuzz/virtual_steps.h"
#include "model/invariants.h"
#include "model/virtual_rows.h"
#include "support/grid_snapshot.h"
#include "support/operations.h"
#include "support/oracle_source.h"
#include "support/paint_check.h"
#include "support/step_budget.h"

using namespace gridgadget;

namespace {

constexpr double kMaxStepCpuMilliseconds = 250;
constexpr int kMaxSteps = 64;
const bool kTrace = std::getenv("GRID_VIRTUAL_TRACE") != nullptr;

constexpr int kLeft = 0, kTop = 0, kWidth = 300, kHeight = 200, kColumns = 4;
constexpr int kMouseMargin = 10;
constexpr uint32_t kGridCalls = 14;  // the choices of GridCall
// A copy of every row of a source of 10^9 rows writes gigabytes; runs copy selections of at most
// this many rows.

constexpr int64_t kRowCounts[] = {0,
                                  1,
                                  2,
                                  7,
                                  100,
                                  8191,
                                  8192,
                                  8193,
                                  32767,
                                  32768,
                                  65536,
                                  1000000,
                                  2147483647,
                                  2147483648,
                                  1000000000,
                                  1000000007,
                                  int64_t{1} << 40};
constexpr int64_t kRows[] = {-1,         0,          1,          5,          8191,
                             8192,       32767,      32768,      65535,      65536,
                             999999999,  1000000000, 2147483647, 2147483648, int64_t{1} << 40,
                             -2147483648};
constexpr int kKeys[] = {HOST_KEY_RETURN,
                         HOST_KEY_ESCAPE,
                         HOST_KEY_LEFT,
                         HOST_KEY_UP,
                         HOST_KEY_RIGHT,
                         HOST_KEY_DOWN,
                         HOST_MOD_SHIFT + HOST_KEY_DOWN,
                         HOST_MOD_SHIFT + HOST_KEY_UP,
                         HOST_KEY_HOME,
                         HOST_KEY_END,
                         HOST_KEY_PAGE_UP,
                         HOST_KEY_PAGE_DOWN,
                         HOST_MOD_SHIFT + HOST_KEY_PAGE_DOWN,
                         HOST_MOD_CONTROL + HOST_KEY_HOME,
                         HOST_MOD_CONTROL + HOST_KEY_END,
                         HOST_MOD_CONTROL + HOST_MOD_SHIFT + HOST_KEY_END,
                         HOST_MOD_CONTROL + HOST_MOD_SHIFT + HOST_KEY_HOME,
                         HOST_KEY_TAB,
                         HOST_KEY_F2,
                         HOST_KEY_DELETE,
                         HOST_KEY_SPACE,
                         HOST_MOD_CONTROL + HOST_KEY_A,
                         HOST_KEY_CTRL_C,
                         HOST_KEY_CTRL_V,
                         HOST_MOD_CONTROL + HOST_KEY_Z,
                         HOST_MOD_CONTROL + HOST_KEY_Y};
const char* const kTexts[] = {"",
                              "x",
                              "12.5",
                              "-3",
                              "1e308",
                              "a\tb",
                              "a\r\nb",
                              "\xff\xfe\x80",
                              "\xc3",
                              "\"q\"\tz",
                              "1\t2\t3\t4\t5\r\n6\t7\r\n8",
                              "\x07head\r\nv"};
constexpr int kTypes[] = {GRID_TYPE_STRING, GRID_TYPE_LONG, GRID_TYPE_FLOAT,
                          GRID_TYPE_EUR,    GRID_TYPE_DATE, GRID_TYPE_CHECKBOX,
                          GRID_TYPE_IMAGE,  GRID_TYPE_USER, GRID_TYPE_PERCENT};
const char* const kMasks[] = {"", "#,##0.00", "%dd.%mm.%yyyy", "~~~", "0.0#"};
constexpr size_t kHugeText = 1 << 16;

std::string Text(const ByteSource& next) {
    if (next(16) == 0) return std::string(kHugeText, next(2) ? 'w' : '\x80');
    return Pick(kTexts, next);
}

int64_t SourceRow(const ByteSource& next, const OracleSource& source) {
    if (next(2) == 0) return Pick(kRows, next);
    int64_t rows = source.rows();
    if (rows <= 0) return 0;
    int64_t back = next(4);
    return next(2) ? std::min<int64_t>(back, rows - 1) : rows - 1 - std::min(back, rows - 1);
}

struct World {
    int grid = 0, beside = 0;
    OracleSource source{100};
    bool attached = true;
};

void Mouse(const ByteSource& next, int& x, int& y) {
    x = kLeft + static_cast<int>(next(kWidth + 2 * kMouseMargin)) - kMouseMargin;
    y = kTop + static_cast<int>(next(kHeight + 2 * kMouseMargin)) - kMouseMargin;
}

// The source's answers change; the grid is told, as an application must.
std::string ChangeSource(World& w, const ByteSource& next) {
    OracleSource& s = w.source;
    switch (next(6)) {
        case 0:
            s.SetRows(Pick(kRowCounts, next));
            Grid_DataChanged(w.grid, 0, -1);
            return "RowCount";
        case 1:
            s.SetTexts(static_cast<OracleSource::Texts>(
                next(static_cast<uint32_t>(OracleSource::Texts::kCount))));
            Grid_DataChanged(w.grid, 0, s.rows());
            return "Texts";
        case 2: {
            s.throwOnRead = next(4) == 0;
            s.throwOnCount = next(4) == 0;
            Grid_DataChanged(w.grid, 0, -1);
            return "ThrowOnRead";
        }
        case 3:
            s.throwOnWrite = next(4) == 0;
            s.throwOnSort = next(4) == 0;
            s.sorts = next(3) != 0;
            s.refusedColumns.clear();
            if (next(2)) s.refusedColumns.insert(static_cast<int>(next(kColumns)));
            return "Refusals";
        case 4: {
            int64_t first = SourceRow(next, s);
            int64_t count = next(9);
            for (int64_t r = first; r < first + count; ++r)
                s.Overwrite(static_cast<int>(next(kColumns)), r, Text(next));
            Grid_DataChanged(w.grid, first, count);
            return "CellsChanged";
        }
        default:
            // Rows told changed that did not: nothing may break.
            Grid_DataChanged(w.grid, Pick(kRows, next), Pick(kRows, next));
            return "DataChangedAnyRange";
    }
}

std::string UserEvent(World& w, const ByteSource& next) {
    int x = 0, y = 0;
    Mouse(next, x, y);
    switch (next(7)) {
        case 0:
            return PressRunKey(w.grid, Pick(kKeys, next));
        case 1:
            HeadlessWheel(GridWindow, x, y, (static_cast<int32_t>(next(9)) - 4) * HOST_WHEEL_NOTCH,
                          next(4) == 0, next(4) == 0 ? HOST_MOD_SHIFT : 0);
            DispatchAll();
            return "Wheel";
        case 2:
            HeadlessClick(GridWindow, x, y, next(4) == 0, next(4) == 0 ? HOST_MOD_SHIFT : 0);
            DispatchAll();
            return "Click";
        case 3: {
            HeadlessSetMouse(GridWindow, x, y);
            HeadlessPostEvent(HOST_EVENT_GADGET, Headless().GadgetAt(GridWindow, x, y),
                              HOST_EVENT_TYPE_LEFT_CLICK);
            DispatchAll();
            Mouse(next, x, y);
            HeadlessMoveMouse(GridWindow, x, y);
            DispatchAll();
            HeadlessSetMouse(GridWindow, x, y);
            HeadlessPostEvent(HOST_EVENT_LEFT_BUTTON_UP, 0);
            DispatchAll();
            return "Drag";
        }
        case 4: {
            GridRecord* g = PeekGrid(w.grid);
            if (!g || g->vScrollBar == 0) return "Bar(none)";
            int32_t bar = g->vScrollBar;
            const HeadlessGadget* gadget = Headless().FindGadget(bar);
            int64_t most = gadget ? gadget->maximum : 0;
            int64_t at = next(3) == 0 ? most - static_cast<int64_t>(next(3))
                                      : static_cast<int64_t>(next(1 << 16)) * (most + 1) / 65536;
            HostSetState(bar, static_cast<int32_t>(at));
            HeadlessPostEvent(HOST_EVENT_GADGET, bar);
            DispatchAll();
            return "Bar";
        }
        case 5:
            HeadlessPressKey(GridWindow, HOST_KEY_RETURN);
            DispatchAll();
            HeadlessTypeText(next(2) ? Pick(kTexts, next) : "7");
            HeadlessPressKey(GridWindow, next(3) ? HOST_KEY_RETURN : HOST_KEY_ESCAPE);
            DispatchAll();
            return "Edit";
        default:
            HeadlessTypeText(Pick(kTexts, next));
            DispatchAll();
            return "Type";
    }
}

// Each group of public calls below answers the name of the call it made for the choices it
// takes and "" for the others, without reading a byte.

// The cursor, the selection, the clipboard and the undo history.
std::string SelectionCall(World& w, uint32_t call, const ByteSource& next) {
    int g = w.grid;
    switch (call) {
        case 0: {
            int64_t row = SourceRow(next, w.source);
            Grid_SetCursor64(g, static_cast<int>(next(kColumns + 1)), row);
            return "SetCursor64";
        }
        case 1:
            Grid_SelectRange(g, static_cast<int>(next(kColumns)), static_cast<int>(next(40)),
                             static_cast<int>(next(kColumns)),
                             next(4) == 0 ? -1 : static_cast<int>(next(100000)));
            return "SelectRange";
        case 2:
            if (SelectedSourceRows(w.grid) > kMostCopiedRows) return "Copy(skipped)";
            Grid_CopySelection(g);
            return "Copy";
        case 3:
            HostSetClipboardText(Text(next));
            Grid_PasteClipboard(g);
            return "Paste";
        case 4:
            (next(2) ? Grid_Undo : Grid_Redo)(g);
            return "UndoRedo";
        default:
            return "";
    }
}

// Sorts by one column and by two.
std::string SortCall(World& w, uint32_t call, const ByteSource& next) {
    int g = w.grid;
    switch (call) {
        case 5:
            Grid_SortColumn(g, static_cast<int>(next(kColumns + 1)) - 1,
                            static_cast<int>(next(3)) - 1);
            return "SortColumn";
        case 6: {
            int columns[] = {static_cast<int>(next(kColumns)), static_cast<int>(next(kColumns))};
            int directions[] = {next(2) ? 1 : -1, next(2) ? 1 : -1};
            Grid_SortColumns(g, columns, directions, static_cast<int>(next(3)));
            return "SortColumns";
        }
        default:
            return "";
    }
}

// A cell's text, a column's type, format, width and sum.
std::string CellAndColumnCall(World& w, uint32_t call, const ByteSource& next) {
    int g = w.grid;
    switch (call) {
        case 7:
            Grid_SetCellText(g, static_cast<int>(next(kColumns)),
                             static_cast<int>(SourceRow(next, w.source)), Text(next));
            return "SetCellText";
        case 8:
            Grid_SetColumnType(g, static_cast<int>(next(kColumns)), Pick(kTypes, next));
            Grid_SetColumnFormat(g, static_cast<int>(next(kColumns)), Pick(kMasks, next));
            return "SetColumnType";
        case 9:
            Grid_SetColumnWidth(g, static_cast<int>(next(kColumns)),
                                static_cast<int>(next(200)) - 1);
            Grid_SetColumnSum(g, static_cast<int>(next(kColumns)), next(2));
            return "SetColumnWidth";
        default:
            return "";
    }
}

// Calls about the grid as a whole: stored-row calls, headers and access, its size.
std::string ShapeCall(World& w, uint32_t call, const ByteSource& next) {
    int g = w.grid;
    switch (call) {
        case 10:
            // Calls that stored rows take and a virtual grid refuses or ignores.
            Grid_InsertRow(g, static_cast<int>(next(10)));
            Grid_DeleteRow(g, static_cast<int>(next(10)));
            Grid_SetRowHeight(g, static_cast<int>(next(10)), static_cast<int>(next(60)));
            Grid_SetFrozenRows(g, static_cast<int>(next(3)));
            Grid_SetFrozenColumns(g, static_cast<int>(next(3)));
            Grid_SetRowGadget(g, static_cast<int>(next(10)), w.beside, 40, 1);
            return "StoredRowCalls";
        case 11:
            Grid_SetColumnHeaderVisible(g, next(2) ? 1 : -1);
            Grid_SetRowHeaderVisible(g, next(2) ? 1 : -1);
            Grid_SetHeaderSort(g, next(2) ? 1 : -1);
            Grid_SetGridAccess(g, next(3) == 0 ? -16 : 0);
            return "SetHeaders";
        case 12:
            Grid_Resize(g, kLeft, kTop, static_cast<int>(next(kWidth)) + 1,
                        static_cast<int>(next(kHeight)) + 1, 1);
            return "Resize";
        default:
            return "";
    }
}

// GridCall -> SelectionCall | SortCall | CellAndColumnCall | ShapeCall, in turn until one takes
// the choice; the last choice switches between the source and stored cells.
std::string GridCall(World& w, const ByteSource& next) {
    uint32_t call = next(kGridCalls);
    std::string name = SelectionCall(w, call, next);
    if (name.empty()) name = SortCall(w, call, next);
    if (name.empty()) name = CellAndColumnCall(w, call, next);
    if (name.empty()) name = ShapeCall(w, call, next);
    if (!name.empty()) return name;
    // Back to stored cells (emptied), and later onto the source again.
    w.attached = !w.attached;
    Grid_SetDataSource(w.grid, w.attached ? &w.source : nullptr);
    return w.attached ? "SetDataSource" : "StoredMode";
}

std::string Check(World& w) {
    std::string broken = CheckGridInvariants();
    if (!broken.empty()) return broken;
    if (Grid_GetCellText(w.beside, 1, 1) != "keep") return "the grid beside lost its cell";
    GridRecord* g = PeekGrid(w.grid);
    if (!g) return "the virtual grid is gone";
    if (w.attached != IsVirtual(*g)) return "the grid left or took a source by itself";
    return CheckVirtualGrid(*g, w.source);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    InputBytes bytes(data, size);
    ByteSource next = bytes.Source();
    FreshHost();
    World w;
    w.source.SetRows(Pick(kRowCounts, next));
    w.beside = Grid_Create(-1, kLeft + kWidth + 10, kTop, 200, 100, 2, 2);
    Grid_SetCellText(w.beside, 1, 1, "keep");
    w.grid = Grid_Create(-1, kLeft, kTop, kWidth, kHeight, kColumns, 0);
    Grid_SetColumnHeaderVisible(w.grid, 1);
    Grid_SetRowHeaderVisible(w.grid, 1);
    Grid_SetHeaderSort(w.grid, 1);
    Grid_SetActiveGrid(w.grid, 1);
    Grid_SetDataSource(w.grid, &w.source);
    std::string name = "set-up";
    for (int step = 0; bytes.Left() && step < kMaxSteps; ++step) {
        StepWatchdog::Begin(step, name, kMaxStepCpuMilliseconds);
        switch (next(3)) {
            case 0:
                name = ChangeSource(w, next);
                break;
            case 1:
                name = UserEvent(w, next);
                break;
            default:
                name = GridCall(w, next);
        }
        StepWatchdog::End();
        if (kTrace) std::fprintf(stderr, "step %d: %s\n", step, name.c_str());
        std::string broken = Check(w);
        if (!broken.empty()) Found(step, name, broken);
    }
    std::string stale = CheckBandsOfAllGrids();
    if (!stale.empty()) Found(kMaxSteps, name, stale);
    // The grid must not read a source that goes away with this input.
    Grid_Free(w.grid);
    return 0;
}
