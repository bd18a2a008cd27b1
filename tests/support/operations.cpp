// The operations: every public setter and structural call with values at and past the width
// boundaries, clicks, keys, scroll bars, editors opened and committed, gadgets freed behind the
// grid's back, clipboards of odd bytes, now and then a text or mask of a megabyte, and pictures
// loaded from paths that are no pictures. The grids are small, so that an operation costs
// little besides what it does.
#include "support/operations.h"

#include <algorithm>
#include <string>

#include "gridgadget/grid.h"
#include "host/headless/headless_backend.h"
#include "host/utf8.h"
#include "interact/shortcuts.h"
#include "layout/grid_hits.h"
#include "layout/grid_layout.h"
#include "model/grid_registry.h"
#include "model/virtual_rows.h"
#include "support/grid_snapshot.h"
#include "support/hostile_files.h"
#include "support/screen_reader.h"

namespace gridgadget {

namespace {

constexpr int kWindowWidth = 240, kWindowHeight = 120;
constexpr int kMouseMargin = 10;  // the mouse also goes a little outside the window
constexpr int kMaxEventsPerDrain = 64;
// Characters typed with no text field focused reach the window one event each, as key presses
// do: a person types a few thousand, not the megabyte texts the other operations store.
constexpr size_t kMostTypedCharacters = 4096;
constexpr uint32_t kFreeAndRecreate = 24;  // the call that frees a grid and makes it anew
// The world's grids by number, the child last. Their numbers are the application's, so that a
// grid freed can be made anew under its number.
constexpr int kWorldGrids[] = {1001, 1002, 1003, 1004};
constexpr int kVirtualGrid = 1005;
constexpr int kVirtualColumns = 4;
constexpr int64_t kVirtualRows = 1000000;
constexpr int64_t kMostCopiedRows = 20000;  // rows of a virtual grid's copy at most
// Row counts a virtual grid's source changes to: none, a few, the window's size and around it,
// past the stored grids' limit, and the first.
constexpr int64_t kSourceRowCounts[] = {0, 1, 3, 8191, 8192, 8193, 40000, kVirtualRows};
constexpr int kGrabZonePixels = 2;  // right of a column's left edge, its border's grab zone

constexpr int kIndexes[] = {-1,  0,   1,   2,     3,     5,     126,   127,
                            128, 255, 256, 32767, 32768, 65536, -32769};
constexpr int kSizes[] = {0, -1, -2, 1, 22, 40, 127, 128, 200, 32767, 70000};
constexpr int kTypes[] = {0, 1, 2, 3, 4, 16, 17, 32, 33, 64, 127, -5, 99};
constexpr int kEditors[] = {0, 16, 17, 18, 19, 32, 34, 64, 40, -3};
constexpr int kAccess[] = {0, -1, -15, -16, -128, 5, 127};
constexpr int kKeys[] = {HOST_KEY_RETURN,
                         HOST_KEY_ESCAPE,
                         HOST_KEY_SPACE,
                         HOST_KEY_LEFT,
                         HOST_KEY_UP,
                         HOST_KEY_RIGHT,
                         HOST_KEY_DOWN,
                         HOST_KEY_BACK,
                         HOST_MOD_SHIFT + HOST_KEY_LEFT,
                         HOST_MOD_SHIFT + HOST_KEY_UP,
                         HOST_MOD_SHIFT + HOST_KEY_RIGHT,
                         HOST_MOD_SHIFT + HOST_KEY_DOWN,
                         HOST_KEY_HOME,
                         HOST_KEY_END,
                         HOST_MOD_CONTROL + HOST_KEY_HOME,
                         HOST_MOD_CONTROL + HOST_MOD_SHIFT + HOST_KEY_END,
                         HOST_KEY_PAGE_UP,
                         HOST_MOD_SHIFT + HOST_KEY_PAGE_DOWN,
                         HOST_KEY_TAB,
                         HOST_MOD_SHIFT + HOST_KEY_TAB,
                         HOST_KEY_F2,
                         HOST_KEY_DELETE,
                         HOST_MOD_CONTROL + HOST_KEY_A,
                         HOST_MOD_CONTROL + HOST_KEY_Z,
                         HOST_MOD_CONTROL + HOST_KEY_Y,
                         HOST_MOD_CONTROL + HOST_MOD_SHIFT + HOST_KEY_Z};
const char* const kTexts[] = {"",
                              "1",
                              "-1",
                              "12.5",
                              "1,5",
                              "abc",
                              "nan",
                              "inf",
                              "1e39",
                              "192.168.001.010",
                              "Input 2",
                              "a\nb\nc",
                              "\t\t",
                              "\xff\xfe",
                              "\xc3\xa4\xc3\xb6",
                              "99999999999999999999"};
const char* const kMasks[] = {"",     "###,##0.0~",   "0",       "~~~",           ",,,,",
                              "....", "#.###,00 EUR", "0.0#~#0", "%dd.%mm.%yyyy", "$ ##0.00"};
// Bytes that long texts repeat: plain letters, digits, a lone UTF-8 continuation byte, a lead
// byte without its continuation, blanks.
constexpr char kFillers[] = {'a', '7', '\x80', '\xc3', ' '};
// Long texts and masks: past what any cell shows, up to the size of hostile clipboard data.
constexpr size_t kHugeLengths[] = {4096, 65536, 1 << 20};
constexpr size_t kMaxShortFill = 40;

template <class T, size_t N>
T Pick(const T (&table)[N], const ByteSource& next) {
    return table[next(N)];
}

std::string Huge(const ByteSource& next, const std::string& piece) {
    size_t length = Pick(kHugeLengths, next);
    std::string text = piece.empty() ? std::string(1, '#') : piece;
    while (text.size() < length) text += std::string(text);
    text.resize(length);
    return text;
}

std::string Text(const ByteSource& next) {
    switch (next(8)) {
        case 0:
            return std::string(next(kMaxShortFill), Pick(kFillers, next));
        case 1:
            return std::string("a\0b", 3);
        case 2:
            if (next(8) == 0) return Huge(next, std::string(1, Pick(kFillers, next)));
            return Pick(kTexts, next);
        default:
            return Pick(kTexts, next);
    }
}

// A text to type: whole into a focused text field, which takes it at once, else cut.
std::string TypedText(std::string text) {
    const HeadlessGadget* focused = Headless().FindGadget(Headless().FocusedGadget());
    bool field = focused && (focused->kind == GadgetKind::kTextField ||
                             focused->kind == GadgetKind::kComboBox ||
                             focused->kind == GadgetKind::kSpinField);
    if (field || text.size() <= kMostTypedCharacters) return text;
    return std::string(WholeCharacterPrefix(text, kMostTypedCharacters));
}

std::string Mask(const ByteSource& next) {
    if (next(64) == 0) return Huge(next, Pick(kMasks, next));
    return Pick(kMasks, next);
}

int Grid(OperationWorld& w, const ByteSource& next) {
    if (next(16) == 0) return static_cast<int>(next(4)) - 1;  // -1, 0, 1, 2: mostly no grid
    return w.grids[next(static_cast<uint32_t>(w.grids.size()))];
}

int Index(const ByteSource& next) {
    return next(2) ? static_cast<int>(next(8)) : Pick(kIndexes, next);
}

// A row record that holds a gadget, as the checks of one operation ask about it.
struct RowLink {
    int holder = 0;  // the grid whose row it is
    int gadget = 0;
    bool expandedGrid = false;  // the gadget is a grid shown in the row's open detail area
};

// Every row record that holds a gadget, read in one walk of the list into a vector kept for the
// next call (the checks ask around every event).
const std::vector<RowLink>& RowLinks() {
    static std::vector<RowLink> links;
    links.clear();
    Model().rows.ForEach([&](const RowRecord& r) {
        if (r.gadget != 0)
            links.push_back({r.grid, r.gadget, r.gadgetIsGrid == 1 && r.gadgetState == 1});
    });
    return links;
}

void AddUnique(std::vector<int>& grids, int grid) {
    if (std::find(grids.begin(), grids.end(), grid) == grids.end()) grids.push_back(grid);
}

void AddChangeableGrids(const std::vector<RowLink>& links, std::vector<int>& grids, int grid) {
    AddUnique(grids, grid);
    if (GridRecord* g = PeekGrid(grid); g && g->parentGrid != 0) AddUnique(grids, g->parentGrid);
    // Rows expanded on grid, then on the grids they show, and so on; a grid seen twice (a grid
    // shown inside itself, or inside its own child) is followed once.
    static std::vector<int> shown;
    shown.assign(1, grid);
    for (size_t next = 0; next < shown.size(); ++next)
        for (const RowLink& link : links)
            if (link.holder == shown[next] && link.expandedGrid &&
                std::find(shown.begin(), shown.end(), link.gadget) == shown.end())
                shown.push_back(link.gadget);
    for (size_t i = 1; i < shown.size(); ++i) AddUnique(grids, shown[i]);
}

// What an event may act on, as the dispatcher finds it: the active grid, the grid the last press
// went to (a release ends its click there), and any grid with an open editor; the grids a call on
// any of them may change; the gadgets their rows hold and the grids whose rows hold them.
void NoteEventGrids(OperationStep& step) {
    static std::vector<int> reached;
    reached.assign(1, ActiveGrid);
    for (const auto& g : Model().grids)
        if (g->gadget != 0 && g->editing > 0) AddUnique(reached, g->gadget);
    if (Model().lastPressGrid != 0) AddUnique(reached, Model().lastPressGrid);
    const std::vector<RowLink>& links = RowLinks();
    for (int grid : reached) {
        for (const RowLink& link : links) {
            if (link.holder == grid) AddUnique(step.grids, link.gadget);
            if (link.gadget == grid) AddUnique(step.grids, link.holder);
        }
        AddChangeableGrids(links, step.grids, grid);
    }
}

void Report(OperationWorld& w, const EventReport& report) {
    if (w.hooks.after) w.hooks.after(report);
}

void Drain(OperationWorld& w, OperationStep& step) {
    for (int guard = 0; guard < kMaxEventsPerDrain && Headless().PendingEvents() > 0; ++guard) {
        NoteEventGrids(step);
        EventReport report{false, ActiveGrid, 0, 0};
        // Taking the event may type characters into the focused editor first: the oracles
        // look at the world as the grid is handed the event.
        int event = HostWaitEvent();
        if (w.hooks.before) w.hooks.before();
        report.answer = Grid_HandleEvent(event, HostEventMenu());
        NoteEventGrids(step);
        Report(w, report);
    }
}

void Perform(OperationWorld& w, OperationStep& step, int grid, int code) {
    NoteEventGrids(step);
    if (w.hooks.before) w.hooks.before();
    int answer = Grid_PerformEvent(grid, code);
    NoteEventGrids(step);
    Report(w, {true, grid, code, answer});
}

// Window position over some part of the grids, or anywhere.
void Mouse(const ByteSource& next, int& x, int& y) {
    x = static_cast<int>(next(kWindowWidth + 2 * kMouseMargin)) - kMouseMargin;
    y = static_cast<int>(next(kWindowHeight + 2 * kMouseMargin)) - kMouseMargin;
}

int32_t EditorOf(int grid) {
    GridRecord* g = PeekGrid(grid);
    return g ? g->editorGadget : 0;
}

std::string LoadPicture(OperationWorld& w, int g, const ByteSource& next) {
    const std::vector<PictureTrap>& files = PictureTraps();
    const PictureTrap& file = files[next(static_cast<uint32_t>(files.size()))];
    std::string name = "LoadImage(" + file.name + ")";
    if (w.hooks.starting) w.hooks.starting(name);
    int32_t image = HostLoadImage(HOST_ANY, file.path);
    if (image != 0) w.images.push_back(image);
    if (next(2)) Grid_SetColumnType(g, 0, GRID_TYPE_IMAGE);
    Grid_SetCellText(g, 0, Index(next), std::to_string(image));
    return name;
}

std::string MouseEvent(OperationWorld& w, OperationStep& step, const ByteSource& next, bool drag) {
    int x = 0, y = 0;
    Mouse(next, x, y);
    if (!drag) {
        HeadlessClick(GridWindow, x, y, next(4) == 0, next(4) == 0 ? HOST_MOD_SHIFT : 0);
        Drain(w, step);
        return "Click";
    }
    HeadlessSetMouse(GridWindow, x, y);
    HeadlessPostEvent(HOST_EVENT_GADGET, Headless().GadgetAt(GridWindow, x, y),
                      HOST_EVENT_TYPE_LEFT_CLICK);
    Drain(w, step);
    Mouse(next, x, y);
    HeadlessMoveMouse(GridWindow, x, y);
    Drain(w, step);
    if (next(2)) {
        HeadlessWheel(GridWindow, x, y, static_cast<int32_t>(next(481)) - 240, next(2) == 0);
        Drain(w, step);
    }
    Mouse(next, x, y);
    HeadlessSetMouse(GridWindow, x, y);
    HeadlessPostEvent(HOST_EVENT_LEFT_BUTTON_UP, 0);
    Drain(w, step);
    return "Drag";
}

std::string Scroll(OperationWorld& w, OperationStep& step, int g, const ByteSource& next) {
    GridRecord* record = PeekGrid(g);
    int32_t bar = 0;
    if (record) bar = next(2) ? record->vScrollBar : record->hScrollBar;
    if (bar == 0) return "Scroll(none)";
    HostSetState(bar, static_cast<int>(next(60)) - 5);
    HeadlessPostEvent(HOST_EVENT_GADGET, bar);
    Drain(w, step);
    return "Scroll";
}

std::string Edit(OperationWorld& w, OperationStep& step, const ByteSource& next) {
    HeadlessPressKey(GridWindow, HOST_KEY_RETURN);
    Drain(w, step);
    HeadlessTypeText("7");
    HeadlessPressKey(GridWindow, next(2) ? HOST_KEY_RETURN : HOST_KEY_ESCAPE);
    Drain(w, step);
    return "Edit";
}

// The virtual grid beside the others, over the world's source as it stands.
void MakeVirtualGrid(OperationWorld& w) {
    w.virtualGrid = Grid_Create(kVirtualGrid, 90, 75, 145, 44, kVirtualColumns, 0);
    Grid_SetColumnHeaderVisible(w.virtualGrid, 1);
    Grid_SetRowHeaderVisible(w.virtualGrid, 1);
    Grid_SetHeaderSort(w.virtualGrid, 1);
    Grid_SetDataSource(w.virtualGrid, w.source.get());
    w.grids.push_back(w.virtualGrid);
}

// The world's four grids, the child grid attached under a row of the first and the detail field
// (made once per world) under a row of the second. Small grids, a header and a row or two tall,
// created empty (a grid paints when it is created) and filled and switched to show their
// headers while their redraw switch is off: pixels are most of what an operation costs.
void MakeGrids(OperationWorld& w) {
    struct Shape {
        int x, y, width, height, columns, rows;
    };
    static constexpr Shape kShapes[] = {{5, 5, 120, 64, 5, 8},
                                        {130, 5, 100, 64, 3, 12},
                                        {5, 75, 80, 40, 0, 0},
                                        {0, 0, 90, 40, 4, 3}};  // the child grid
    constexpr size_t kChild = 3;
    auto create = [](size_t i) {
        const Shape& s = kShapes[i];
        return Grid_Create(kWorldGrids[i], s.x, s.y, s.width, s.height, s.columns, 0);
    };
    // The child first: the grids' order decides which of two overlapping grids a click finds.
    w.child = create(kChild);
    w.grids.clear();
    for (size_t i = 0; i < kChild; ++i) w.grids.push_back(create(i));
    w.grids.push_back(w.child);
    for (size_t i = 0; i < w.grids.size(); ++i) {
        int g = w.grids[i];
        Grid_SetRedraw(g, -1);
        for (int r = 0; r < kShapes[i].rows; ++r) Grid_InsertRow(g, r);
        Grid_SetColumnHeaderVisible(g, 1);
        Grid_SetRowHeaderVisible(g, 1);
        Grid_SetColumnResize(g, 1);  // the header's borders take drags and double clicks
    }
    Grid_SetRowGadget(w.grids[0], 2, w.child, 40, 1);
    Grid_SetRowGadgetMode(w.grids[0], 1);
    if (w.detailField == 0) w.detailField = HostCreateTextField(HOST_ANY, 0, 0, 100, 25, "detail");
    Grid_SetRowGadget(w.grids[1], 1, w.detailField, 25, 0);
    Grid_SetRowGadgetMode(w.grids[1], 1);
    for (int g : w.grids) Grid_SetRedraw(g, 1);
    if (w.source) MakeVirtualGrid(w);
    // No repaint here: the first operation that changes a grid paints it, and the others
    // need no picture until then.
    Grid_SetActiveGrid(w.grids[0], 1);
}

// The application's side of Grid_Init while grids live: the grids are forgotten, their gadgets
// and pictures are left to it, and it frees them and makes its grids anew.
std::string Restart(OperationWorld& w, OperationStep& step) {
    // Any call first fits the views left pending by a grid whose redraw switch is off, which can
    // give the grid a new picture; Grid_Init would, and then forget it.
    Grid_GetActiveGrid();
    std::vector<int32_t> gadgets, images;
    for (const auto& g : Model().grids) {
        if (g->gadget == 0) continue;
        AddUnique(step.grids, g->gadget);
        gadgets.insert(gadgets.end(),
                       {g->editorGadget, g->vScrollBar, g->hScrollBar, g->imageView, g->gadget});
        images.insert(images.end(), {g->backingImage, g->stripImage});
    }
    Grid_Init();
    for (int32_t gadget : gadgets)
        if (gadget != 0 && HostIsGadget(gadget)) HostFree(gadget);
    for (int32_t image : images)
        if (image != 0 && HostIsImage(image)) HostFreeImage(image);
    if (!HostIsGadget(w.detailField)) w.detailField = 0;
    MakeGrids(w);
    for (int g : w.grids) AddUnique(step.grids, g);
    return "Init";
}

// A double click in the grab zone of a column border of the header, the few pixels right of a
// column's left edge, which fits the column left of it to its texts. As a person's, it comes
// after the click of its first half, which makes the grid under it the active one.
std::string DoubleClickBorder(OperationWorld& w, OperationStep& step, int g,
                              const ByteSource& next) {
    GridRecord* record = PeekGrid(g);
    if (!record) return "DoubleClickBorder(none)";
    GridLayout layout = LayOutGrid(*record);
    if (layout.columns.empty()) return "DoubleClickBorder(none)";
    const ColumnSpan& span = layout.columns[next(static_cast<uint32_t>(layout.columns.size()))];
    GridOrigin origin = OriginOf(*record);
    int x = origin.x + span.x + static_cast<int>(next(kGrabZonePixels + 1));
    int y = origin.y + static_cast<int>(next(static_cast<uint32_t>(layout.headerHeight) + 1));
    int32_t modifiers = next(4) == 0 ? HOST_MOD_SHIFT : 0;
    for (bool second : {false, true}) {
        HeadlessClick(GridWindow, x, y, second, modifiers);
        Drain(w, step);
    }
    return "DoubleClickBorder";
}

// A copy of a whole column of a virtual grid's million rows writes tens of megabytes, past the
// clipboard room a world's memory check allows for.
bool CopiesTooManyRows(int grid) {
    GridRecord* g = PeekGrid(grid);
    return g && IsVirtual(*g) && CursorSourceRow(*g) - AnchorSourceRow(*g) >= kMostCopiedRows;
}

// A Delete writes each selected cell of a virtual grid through its source: runs clear a few rows
// at most, besides selections too large to clear, which are refused at once.
bool ClearsTooManyRows(int grid) {
    constexpr int64_t kMostClearedRows = 64;
    GridRecord* g = PeekGrid(grid);
    if (!g || !IsVirtual(*g)) return false;
    int64_t rows = CursorSourceRow(*g) - AnchorSourceRow(*g) + 1;
    return rows > kMostClearedRows &&
           rows * (g->cursorColumn - g->anchorColumn + 1) <= GRID_MAX_CLEAR_CELLS;
}

// The public calls that name one grid.
// The application's side of a grid's undo history: undo, redo, a step of its own left open
// for the operations after it, and now and then a bound that little fits in.
std::string History(int g, const ByteSource& next) {
    if (next(16) == 0) Grid_SetUndoLimit(g, next(2) ? 4096 : int64_t{64} << 20);
    switch (next(4)) {
        case 0:
            Grid_Undo(g);
            return "Undo";
        case 1:
            Grid_Redo(g);
            return "Redo";
        case 2:
            Grid_BeginUndoStep(g);
            return "BeginUndoStep";
        default:
            Grid_EndUndoStep(g);
            return "EndUndoStep";
    }
}

// Each group of calls below answers the name of the call it made for the choices it takes and
// "" for the others, without reading a byte.

// A cell's or a row's text and access.
std::string CellCall(int g, uint32_t choice, const ByteSource& next) {
    switch (choice) {
        case 0:
            Grid_SetCellText(g, Index(next), Index(next), Text(next));
            return "SetCellText";
        case 1:
            Grid_SetCellAccess(g, Index(next), Index(next), Pick(kAccess, next));
            return "SetCellAccess";
        case 7:
            Grid_SetRowHeight(g, Index(next), Pick(kSizes, next));
            return "SetRowHeight";
        case 8:
            Grid_SetRowHeader(g, Index(next), Text(next));
            return "SetRowHeader";
        case 37:
            Grid_SetCursorText(g, Text(next));
            return "SetCursorText";
        default:
            return "";
    }
}

// A column's type, format, sum, width and editor.
std::string ColumnCall(int g, uint32_t choice, const ByteSource& next) {
    switch (choice) {
        case 2:
            Grid_SetColumnType(g, Index(next), Pick(kTypes, next));
            return "SetColumnType";
        case 3:
            Grid_SetColumnFormat(g, Index(next), Mask(next));
            return "SetColumnFormat";
        case 4:
            Grid_SetColumnSum(g, Index(next), next(3) == 0 ? 0 : 1);
            return "SetColumnSum";
        case 5:
            Grid_SetColumnWidth(g, Index(next), Pick(kSizes, next));
            return "SetColumnWidth";
        case 6:
            Grid_SetColumnEditor(g, Index(next), Pick(kEditors, next));
            Grid_SetColumnItems(g, Index(next), next(2) ? "Input 1\r\nInput 2\r\n\r\nx" : "");
            Grid_SetColumnRange(g, Index(next), static_cast<int>(next(20)) - 5,
                                static_cast<int>(next(100)));
            return "SetColumnEditor";
        case 44:
            Grid_AutoFitColumn(g, Index(next));
            return "AutoFitColumn";
        default:
            return "";
    }
}

// Rows and columns inserted, deleted and cleared, a grid freed and made anew, a gadget on a row.
std::string StructureCall(OperationWorld& w, int g, uint32_t choice, const ByteSource& next) {
    switch (choice) {
        case 9:
            Grid_InsertRowText(g, Index(next), Text(next));
            return "InsertRowText";
        case 10:
            Grid_DeleteRow(g, Index(next));
            return "DeleteRow";
        case 11:
            Grid_InsertColumnText(g, Index(next), Text(next));
            return "InsertColumnText";
        case 12:
            Grid_DeleteColumn(g, Index(next));
            return "DeleteColumn";
        case 13:  // rare: a grid without columns can never get one back
            if (next(8) != 0) return "Clear(skipped)";
            (next(4) ? Grid_ClearRows : Grid_ClearAll)(g);
            return "Clear";
        case kFreeAndRecreate:
            if (next(8) != 0 || g <= 0 || g == w.child) return "Free(skipped)";
            Grid_Free(g);
            Grid_Create(g, static_cast<int>(next(kWindowWidth)),
                        static_cast<int>(next(kWindowHeight)), 110, 50, static_cast<int>(next(8)),
                        static_cast<int>(next(30)));
            return "FreeAndRecreate";
        case 25:
            Grid_SetRowGadget(g, Index(next), next(2) ? w.child : w.grids[next(3)], 40, 1);
            return "SetRowGadget";
        default:
            return "";
    }
}

// The cursor, the selection, sorts, the clipboard and the undo history.
std::string SelectionCall(int g, uint32_t choice, const ByteSource& next) {
    switch (choice) {
        case 14:
            Grid_SortColumn(g, Index(next), static_cast<int>(next(4)) - 1);
            return "SortColumn";
        case 15:
            Grid_SetCursor(g, Index(next), Index(next));
            return "SetCursor";
        case 16:
            Grid_SelectRange(g, Index(next), Index(next), Index(next), Index(next));
            return "SelectRange";
        case 26:
            if (CopiesTooManyRows(g)) return "CopySelection(skipped)";
            Grid_CopySelection(g);
            return "CopySelection";
        case 27:
            HostSetClipboardText(next(2) ? Text(next) : "a\tb\r\nc\t\td\r\n\x07x");
            Grid_PasteClipboard(g);
            return "Paste";
        case 42: {
            int columns[GRID_MAX_SORT_KEYS + 1], directions[GRID_MAX_SORT_KEYS + 1];
            int count = static_cast<int>(next(GRID_MAX_SORT_KEYS + 2));
            for (int k = 0; k < count; ++k) {
                columns[k] = Index(next);
                directions[k] = static_cast<int>(next(4)) - 1;
            }
            Grid_SortColumns(g, columns, directions, count);
            return "SortColumns";
        }
        case 43:
            return History(g, next);
        default:
            return "";
    }
}

// The grid's access, modes, headers, size, frozen panes, pictures and repaints.
std::string LookCall(OperationWorld& w, int g, uint32_t choice, const ByteSource& next) {
    switch (choice) {
        case 17:
            Grid_SetGridAccess(g, Pick(kAccess, next) + (next(8) == 0 ? 10 : 0));
            return "SetGridAccess";
        case 18:
            Grid_SetRedraw(g, next(3) ? 1 : -1);
            return "SetRedraw";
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
        case 21:
            Grid_SetDecimalChar(g, next(2) ? "." : ",");
            return "SetDecimalChar";
        case 23:
            // Sizes past the window's are cut, or every later paint of the grid would cost more.
            Grid_Resize(g, static_cast<int>(next(50)), static_cast<int>(next(50)),
                        Pick(kSizes, next) % kWindowWidth, Pick(kSizes, next) % kWindowHeight,
                        static_cast<int>(next(3)) - 1);
            return "Resize";
        case 36:
            Grid_Redraw(g);
            return "Redraw";
        case 40:
            return LoadPicture(w, g, next);
        case 41:
            Grid_SetFrozenColumns(g, next(4) == 0 ? Index(next) : static_cast<int>(next(4)));
            Grid_SetFrozenRows(g, next(4) == 0 ? Index(next) : static_cast<int>(next(4)));
            return "SetFrozen";
        default:
            return "";
    }
}

// CallOnGrid -> CellCall | ColumnCall | StructureCall | SelectionCall | LookCall, in turn until
// one takes the choice; a choice none takes sets a column's header.
std::string CallOnGrid(OperationWorld& w, int g, uint32_t choice, const ByteSource& next) {
    std::string name = CellCall(g, choice, next);
    if (name.empty()) name = ColumnCall(g, choice, next);
    if (name.empty()) name = StructureCall(w, g, choice, next);
    if (name.empty()) name = SelectionCall(g, choice, next);
    if (name.empty()) name = LookCall(w, g, choice, next);
    if (!name.empty()) return name;
    Grid_SetColumnHeader(g, Index(next), Text(next));
    return "SetColumnHeader";
}

// User events, gadgets freed behind the grids' backs and typing; none names a grid by itself.
std::string Event(OperationWorld& w, OperationStep& step, int g, uint32_t choice,
                  const ByteSource& next) {
    switch (choice) {
        case 22: {
            int activated = Grid(w, next);
            AddUnique(step.grids, activated);
            Grid_SetActiveGrid(activated, next(2) ? 1 : -1);
            return "SetActiveGrid";
        }
        case 28: {
            int key = Pick(kKeys, next);
            if (key == HOST_KEY_DELETE && ClearsTooManyRows(Grid_GetActiveGrid()))
                return "Key(skipped)";
            HeadlessPressKey(GridWindow, key);
            Drain(w, step);
            return "Key";
        }
        case 29:
            return MouseEvent(w, step, next, false);
        case 30:
            return MouseEvent(w, step, next, true);
        case 31:
            AddGridsACallMayChange(step.grids, g);
            return Scroll(w, step, g, next);
        case 32:
            AddGridsACallMayChange(step.grids, g);
            Perform(w, step, g, static_cast<int>(next(100)));
            return "PerformEvent";
        case 33:
            HeadlessTypeText(TypedText(Text(next)));
            return "TypeText";
        case 34:
            if (int32_t editor = EditorOf(g)) HostFree(editor);
            return "FreeEditor";
        case 35:
            if (next(16) == 0) HostFree(next(2) ? w.detailField : w.child);
            return "FreeRowGadget";
        case 45:
            return DoubleClickBorder(w, step, g, next);
        default:
            return Edit(w, step, next);
    }
}

// The virtual grid's source changes and the grid is told: rows come or go, cells change, reads
// or writes start or stop failing; or the grid is handed the source again (a freed and made
// anew grid holds stored cells).
std::string ChangeSource(OperationWorld& w, OperationStep& step, const ByteSource& next) {
    OracleSource& s = *w.source;
    int g = w.virtualGrid;
    AddGridsACallMayChange(step.grids, g);
    switch (next(5)) {
        case 0:
            s.SetRows(Pick(kSourceRowCounts, next));
            Grid_DataChanged(g, 0, -1);
            return "SourceRows";
        case 1: {
            int64_t first = s.rows() > 0 ? static_cast<int64_t>(next(64)) % s.rows() : 0;
            for (int64_t r = first; r < first + 4; ++r)
                s.Overwrite(static_cast<int>(next(kVirtualColumns)), r, Text(next));
            Grid_DataChanged(g, first, 4);
            return "SourceCells";
        }
        case 2:
            s.SetTexts(static_cast<OracleSource::Texts>(
                next(static_cast<uint32_t>(OracleSource::Texts::kCount))));
            s.throwOnRead = next(8) == 0;
            Grid_DataChanged(g, 0, -1);
            return "SourceTexts";
        case 3:
            s.throwOnWrite = next(8) == 0;
            s.sorts = next(4) != 0;
            s.refusedColumns.clear();
            if (next(2)) s.refusedColumns.insert(static_cast<int>(next(kVirtualColumns)));
            return "SourceRefusals";
        default:
            Grid_SetDataSource(g, next(4) ? w.source.get() : nullptr);
            return "SetDataSource";
    }
}

bool IsEvent(uint32_t choice) {
    return choice == 22 || (choice >= 28 && choice <= 35) || choice == 38 || choice == 45;
}

constexpr uint32_t kRead = 46;     // a screen reader's question, which changes no grid
constexpr uint32_t kRestart = 47;  // Grid_Init while grids live: rare, it starts the world over
constexpr uint32_t kChoices = 48;

}  // namespace

void AddGridsACallMayChange(std::vector<int>& grids, int grid) {
    AddChangeableGrids(RowLinks(), grids, grid);
}

OperationWorld SetUpWorld(bool withVirtualGrid) {
    if (!HostInstalled()) UseHeadlessHost();
    Grid_Init();
    GridWindow = 0;
    ActiveGrid = 0;
    HostOpenWindow(GridWindow, 0, 0, kWindowWidth, kWindowHeight, "soak");
    HostCreateGadgetList(GridWindow);
    OperationWorld w;
    if (withVirtualGrid) w.source = std::make_unique<OracleSource>(kVirtualRows);
    MakeGrids(w);
    return w;
}

void TearDownWorld(OperationWorld& w) {
    std::vector<int32_t> live;
    for (const auto& g : Model().grids)
        if (g->gadget != 0) live.push_back(g->gadget);
    for (int32_t grid : live) Grid_Free(grid);
    if (w.detailField != 0 && HostIsGadget(w.detailField)) HostFree(w.detailField);
    for (int32_t image : w.images) HostFreeImage(image);
    w.images.clear();
    HostSetClipboardText("");
    while (Headless().PendingEvents() > 0) HostWaitEvent();
    Grid_Init();
}

void DrawEveryText() {
    int grid = Grid_Create(-1, 0, 0, 400, 100, 2, 2);
    Grid_SetColumnType(grid, 1, GRID_TYPE_USER);
    Grid_SetColumnWidth(grid, 1, 20);  // too narrow for most numbers: the '#' fill
    for (const char* text : kTexts) {
        Grid_SetCellText(grid, 0, 0, text);
        Grid_SetCellText(grid, 1, 0, text);
    }
    for (char filler : kFillers) Grid_SetCellText(grid, 0, 0, std::string(40, filler));
    for (const char* mask : kMasks) Grid_SetColumnFormat(grid, 1, mask);
    Grid_SetCellText(grid, 0, 0, "\x80\xff");  // what malformed bytes show as
    Grid_Free(grid);
}

void RunOneOperation(OperationWorld& w, const ByteSource& next, OperationStep& step) {
    step.grids.clear();
    if (w.source && next(32) == 0) {
        step.name = ChangeSource(w, step, next);
        return;
    }
    int g = Grid(w, next);
    uint32_t choice = next(kChoices);
    if (IsEvent(choice)) {
        step.name = Event(w, step, g, choice, next);
    } else if (choice == kRead) {
        GridRecord* record = PeekGrid(g);
        step.name = AskLikeAScreenReader(g, record ? record->imageView : 0, next);
    } else if (choice == kRestart) {
        step.name = next(16) == 0 ? Restart(w, step) : "Init(skipped)";
    } else {
        AddGridsACallMayChange(step.grids, g);
        // Freeing a grid detaches it from the rows that held it and releases the grids its rows
        // held: those grids are addressed too.
        if (choice == kFreeAndRecreate) {
            Model().rows.ForEach([&](const RowRecord& r) {
                if (r.gadget == g && r.gadgetIsGrid == 1) AddUnique(step.grids, r.grid);
                if (r.grid == g && r.gadgetIsGrid == 1) AddUnique(step.grids, r.gadget);
            });
        }
        step.name = CallOnGrid(w, g, choice, next);
    }
}

}  // namespace gridgadget
