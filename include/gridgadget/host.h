// The toolkit boundary: every window, gadget, image, drawing, clipboard and date operation the
// grid library needs, as free functions that forward to the backend installed at run time.
//
//   program start -> HostInstallBackend(backend) -> Host*() calls -> HostCurrentBackend().<virtual>
//
// Numbers: windows, gadgets and images are plain integers; HOST_ANY (-1) asks the backend to
// allocate one and return it. Colours are 0x00BBGGRR everywhere (red in the low byte).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Window event kinds returned by HostWaitEvent.
inline constexpr int32_t HOST_EVENT_SIZE_WINDOW = 5;
inline constexpr int32_t HOST_EVENT_CLOSE_WINDOW = 16;
inline constexpr int32_t HOST_EVENT_CHARACTER = 258;   // a typed character: its code point as value
inline constexpr int32_t HOST_EVENT_MOUSE_MOVE = 512;  // the mouse moved over a window
inline constexpr int32_t HOST_EVENT_LEFT_BUTTON_UP = 514;
inline constexpr int32_t HOST_EVENT_MOUSE_WHEEL = 522;             // HostEventWheelDelta
inline constexpr int32_t HOST_EVENT_MOUSE_HORIZONTAL_WHEEL = 526;  // the same, sideways
inline constexpr int32_t HOST_EVENT_GADGET = 13100;
inline constexpr int32_t HOST_EVENT_MENU = 13101;

// Gadget event sub-types returned by HostEventType.
inline constexpr int32_t HOST_EVENT_TYPE_LEFT_CLICK = 0;
inline constexpr int32_t HOST_EVENT_TYPE_RIGHT_CLICK = 1;  // a press of the right button
inline constexpr int32_t HOST_EVENT_TYPE_LEFT_DOUBLE_CLICK = 2;
inline constexpr int32_t HOST_EVENT_TYPE_NONE = -1;

// Number arguments.
inline constexpr int32_t HOST_ANY = -1;  // allocate a new number
// Numbers from here up are reserved for the backends: HOST_ANY allocates windows, gadgets and
// images from this range, so a number an application picks below it never meets one of theirs.
inline constexpr int32_t HOST_FIRST_ALLOCATED = 0x40000000;
// The widest and tallest image HostCreateImage makes, so that a wild size cannot exhaust memory.
inline constexpr int HOST_MAX_IMAGE_SIDE = 16384;
inline constexpr int32_t HOST_KEEP = -65535;  // HostResize: keep this coordinate or size
inline constexpr int HOST_CHANGE_BLOCK = 32;  // HostCopyChangedRows compares this many columns

// One notch of a mouse wheel; a negative delta turns toward the end (down, or right sideways).
inline constexpr int32_t HOST_WHEEL_NOTCH = 120;

// Mouse cursor shapes for HostSetMouseCursor.
inline constexpr int32_t HOST_CURSOR_ARROW = 0;
inline constexpr int32_t HOST_CURSOR_SPLIT_HORIZONTAL = 1;  // a column border to drag

// Key values for shortcuts: Windows virtual-key codes, modifiers added on top.
inline constexpr int32_t HOST_KEY_BACK = 8;
inline constexpr int32_t HOST_KEY_TAB = 9;
inline constexpr int32_t HOST_KEY_RETURN = 13;
inline constexpr int32_t HOST_KEY_ESCAPE = 27;
inline constexpr int32_t HOST_KEY_SPACE = 32;
inline constexpr int32_t HOST_KEY_PAGE_UP = 33;
inline constexpr int32_t HOST_KEY_PAGE_DOWN = 34;
inline constexpr int32_t HOST_KEY_END = 35;
inline constexpr int32_t HOST_KEY_HOME = 36;
inline constexpr int32_t HOST_KEY_LEFT = 37;
inline constexpr int32_t HOST_KEY_UP = 38;
inline constexpr int32_t HOST_KEY_RIGHT = 39;
inline constexpr int32_t HOST_KEY_DOWN = 40;
inline constexpr int32_t HOST_KEY_DELETE = 46;
inline constexpr int32_t HOST_KEY_APPS = 93;  // the Menu key
inline constexpr int32_t HOST_KEY_A = 65;
inline constexpr int32_t HOST_KEY_C = 67;
inline constexpr int32_t HOST_KEY_V = 86;
inline constexpr int32_t HOST_KEY_F2 = 113;
inline constexpr int32_t HOST_KEY_F10 = 121;
inline constexpr int32_t HOST_KEY_Y = 89;
inline constexpr int32_t HOST_KEY_Z = 90;
inline constexpr int32_t HOST_MOD_SHIFT = 65536;
inline constexpr int32_t HOST_MOD_CONTROL = 131072;
inline constexpr int32_t HOST_KEY_CTRL_C = HOST_MOD_CONTROL + HOST_KEY_C;
inline constexpr int32_t HOST_KEY_CTRL_V = HOST_MOD_CONTROL + HOST_KEY_V;

// Drawing modes.
inline constexpr int32_t HOST_MODE_TRANSPARENT = 1;  // text without a background box
inline constexpr int32_t HOST_MODE_XOR = 2;          // inverting
inline constexpr int32_t HOST_MODE_OUTLINED = 4;     // HostBox draws only its border

// HostOpenWindow flags.
inline constexpr int32_t HOST_WINDOW_RESIZABLE = 4;  // the user may resize it (size events)

// Gadget creation flags.
inline constexpr int32_t HOST_COMBO_EDITABLE = 66;  // editable drop-down, horizontal auto scroll
inline constexpr int32_t HOST_SPIN_NUMERIC = 2;     // the arrows update the text as an integer
inline constexpr int32_t HOST_TRACKBAR_TICKS = 1;   // tick marks
inline constexpr int32_t HOST_DATE_MINIMUM = 1;     // HostSetAttribute of a date picker
inline constexpr int32_t HOST_DATE_MAXIMUM = 2;

// What changed in a grid, for assistive technology (HostAccessibleChange).
inline constexpr int32_t HOST_ACCESSIBLE_STRUCTURE =
    1;                                               // rows or columns added, removed, reordered
inline constexpr int32_t HOST_ACCESSIBLE_CELLS = 2;  // texts of a column (column; -1: all)
inline constexpr int32_t HOST_ACCESSIBLE_CELL_TEXT = 3;  // the text of one cell (column, row)
inline constexpr int32_t HOST_ACCESSIBLE_SELECTION = 4;  // the selection
inline constexpr int32_t HOST_ACCESSIBLE_CURSOR = 5;     // the cursor moved to (column, row)
// One key bound on a window (HostListShortcuts).
struct HostShortcut {
    int32_t key = 0, menu = 0;
};

// Makes the HTML table of a copied cell text, when a program asks for one.
using HostHtmlMaker = std::function<std::string(std::string_view marked)>;

// A rectangle of an image, in its pixels. As a change shown to an image view, movedBy nonzero
// says that the rectangle holds the pixels that stood movedBy rows higher (lower when negative)
// before: a view may move what it shows instead of drawing it again.
struct HostRect {
    int x = 0, y = 0, width = 0, height = 0;
    int movedBy = 0;
};

// The system's palette, 0x00BBGGRR each, by the role a colour plays in the toolkit's own views:
// what grids take whose colour scheme follows it (Grid_SetColorScheme).
struct HostPalette {
    uint32_t base = 0;             // background of views and text fields
    uint32_t alternateBase = 0;    // every other row of a view
    uint32_t text = 0;             // text on base
    uint32_t highlight = 0;        // selected items
    uint32_t highlightedText = 0;  // text on highlight
    uint32_t button = 0;           // buttons and header sections
    uint32_t buttonText = 0;       // text on button
    uint32_t mid = 0;              // lines and frames, between button and dark
    uint32_t dark = 0;             // shadows, darker than button
    uint32_t toolTipBase = 0;      // tooltips
    uint32_t toolTipText = 0;      // text on toolTipBase
    uint32_t disabledBase = 0;     // base of a control that takes no input
    uint32_t disabledText = 0;     // its text
};

// The operations a backend provides. The free functions below forward to the installed one.
class HostBackend {
  public:
    virtual ~HostBackend() = default;

    // Windows and events.
    virtual int32_t OpenWindow(int32_t window, int x, int y, int width, int height,
                               const std::string& title, int32_t flags) = 0;
    virtual void CreateGadgetList(int32_t window) = 0;
    virtual int32_t WaitEvent() = 0;
    virtual int32_t EventGadget() = 0;
    virtual int32_t EventMenu() = 0;
    virtual int32_t EventType() = 0;
    virtual int32_t EventWheelDelta() = 0;
    virtual int32_t EventModifiers() = 0;
    virtual int WindowMouseX(int32_t window) = 0;
    virtual int WindowMouseY(int32_t window) = 0;
    virtual void AddShortcut(int32_t window, int32_t key, int32_t menu) = 0;
    virtual void RemoveShortcut(int32_t window, int32_t key) = 0;
    // The keys bound on the window, in ascending order; a backend that cannot tell lists none.
    virtual std::vector<HostShortcut> ListShortcuts(int32_t window) {
        (void)window;
        return {};
    }
    // The window's client size; 0 for a window the backend does not know.
    virtual int WindowWidth(int32_t window) {
        (void)window;
        return 0;
    }
    virtual int WindowHeight(int32_t window) {
        (void)window;
        return 0;
    }

    // Gadgets.
    virtual int32_t CreateContainer(int32_t gadget, int x, int y, int width, int height) = 0;
    virtual void OpenGadgetList(int32_t gadget) = 0;
    virtual void CloseGadgetList() = 0;
    // Makes the window's own gadget list current until the next CloseGadgetList, as
    // OpenGadgetList does for a container; the list that was current before comes back then.
    virtual void OpenWindowGadgetList(int32_t window) = 0;
    virtual int32_t CreateImageView(int32_t gadget, int x, int y, int width, int height) = 0;
    virtual int32_t CreateScrollBar(int32_t gadget, int x, int y, int width, int height,
                                    int32_t minimum, int32_t maximum, int32_t page,
                                    bool vertical) = 0;
    virtual int32_t CreateTextField(int32_t gadget, int x, int y, int width, int height,
                                    const std::string& text) = 0;
    virtual int32_t CreateSpinField(int32_t gadget, int x, int y, int width, int height,
                                    int32_t minimum, int32_t maximum, int32_t flags) = 0;
    virtual int32_t CreateComboBox(int32_t gadget, int x, int y, int width, int height,
                                   int32_t flags) = 0;
    virtual int32_t CreateDatePicker(int32_t gadget, int x, int y, int width, int height,
                                     int64_t date) = 0;
    virtual int32_t CreateIPAddressField(int32_t gadget, int x, int y, int width, int height) = 0;
    virtual int32_t CreateTrackBar(int32_t gadget, int x, int y, int width, int height,
                                   int32_t minimum, int32_t maximum, int32_t flags) = 0;
    virtual int32_t CreateListView(int32_t gadget, int x, int y, int width, int height) = 0;
    virtual int64_t GetState(int32_t gadget) = 0;
    virtual void SetState(int32_t gadget, int64_t state) = 0;
    virtual std::string GetText(int32_t gadget) = 0;
    virtual void SetText(int32_t gadget, const std::string& text) = 0;
    virtual void SetAttribute(int32_t gadget, int32_t attribute, int64_t value) = 0;
    virtual int32_t CountItems(int32_t gadget) = 0;
    virtual void AddItem(int32_t gadget, int32_t position, const std::string& text) = 0;
    virtual void Hide(int32_t gadget, bool hide) = 0;
    virtual void Resize(int32_t gadget, int x, int y, int width, int height) = 0;
    virtual void Free(int32_t gadget) = 0;
    virtual bool IsGadget(int32_t gadget) = 0;
    virtual void SetFocus(int32_t gadget) = 0;
    virtual int GadgetX(int32_t gadget) = 0;
    virtual int GadgetY(int32_t gadget) = 0;
    virtual int GadgetWidth(int32_t gadget) = 0;
    virtual int GadgetHeight(int32_t gadget) = 0;
    virtual void SetMouseCursor(int32_t gadget, int32_t shape) = 0;
    virtual void SetToolTip(int32_t gadget, const std::string& text) = 0;
    // An image view shows the image with the handle, of which only the changed rectangles differ
    // from what it showed before (with another handle everything changed). A backend that
    // cannot redraw parts shows the whole image.
    virtual void ShowChangedImage(int32_t gadget, int64_t handle,
                                  const std::vector<HostRect>& changed) {
        (void)changed;
        SetState(gadget, handle);
    }

    // Images.
    virtual int32_t CreateImage(int32_t image, int width, int height) = 0;
    virtual int32_t LoadImage(int32_t image, const std::string& file) = 0;
    virtual void FreeImage(int32_t image) = 0;
    virtual bool IsImage(int32_t image) = 0;
    virtual int64_t ImageHandle(int32_t image) = 0;
    virtual int ImageWidth(int32_t image) = 0;
    virtual int ImageHeight(int32_t image) = 0;
    // Moves rows top .. top + height of an image by dy rows (down when positive); the rows it
    // moves from keep their pixels where nothing moved over them.
    virtual void MoveImageRows(int32_t image, int top, int height, int dy) = 0;
    // The same move for a caller that draws the rows it uncovers again: what they hold after it
    // is left to the backend, which may turn the rows in place instead of copying pixels.
    virtual void ScrollImageRows(int32_t image, int top, int height, int dy) {
        MoveImageRows(image, top, height, dy);
    }
    // Whether a move by dy rows keeps every row on whole pixels of the image's storage; a backend
    // that stores images at a fractional device pixel ratio answers false for some, and the
    // caller then draws the rows at their new place instead of moving them.
    virtual bool MovesRowsExactly(int32_t /*image*/, int /*dy*/) { return true; }
    // Copies rows fromTop .. fromTop + height, columns x .. x + width, of image from into the
    // same columns of the rows from toTop on of image to (both as wide), only where they differ,
    // in blocks of HOST_CHANGE_BLOCK columns; appends the rectangle of to from the first block it
    // copied to the last, if any.
    virtual void CopyChangedRows(int32_t from, int fromTop, int32_t to, int toTop, int height,
                                 int x, int width, std::vector<HostRect>& changed) = 0;

    // Drawing on one image at a time.
    virtual bool StartDrawing(int32_t image) = 0;
    virtual void StopDrawing() = 0;
    virtual void Box(int x, int y, int width, int height, uint32_t color) = 0;
    virtual void Line(int x, int y, int width, int height, uint32_t color) = 0;
    virtual int DrawText(int x, int y, std::string_view text, uint32_t color) = 0;
    virtual int TextWidth(std::string_view text) = 0;
    // For cutting a text: widths[k] of text.substr(0, cuts[k]) when fromStart, else of
    // text.substr(cuts[k]), each cut at a grapheme cluster boundary. A backend that shapes may
    // answer from one layout of the whole text, where a piece may differ from its width alone
    // by what the cut changes (a joining form, a kerning pair across it): a caller takes the
    // width of the piece it keeps from TextWidth unless the answer is true, which says that
    // every width is the piece's own. The default measures each piece.
    virtual bool PieceWidths(std::string_view text, const std::vector<size_t>& cuts, bool fromStart,
                             std::vector<int>& widths) {
        widths.clear();
        for (size_t cut : cuts)
            widths.push_back(TextWidth(fromStart ? text.substr(0, cut) : text.substr(cut)));
        return true;
    }
    virtual void DrawingMode(int32_t mode) = 0;
    virtual void FrontColor(uint32_t color) = 0;
    virtual uint32_t CurrentFrontColor() = 0;
    virtual void DrawingFont(int64_t font) = 0;
    virtual void DrawImage(int64_t handle, int x, int y, int width, int height) = 0;
    virtual void DrawingOrigin(int x, int y) = 0;
    virtual void ClipOutput(int x, int y, int width, int height) = 0;
    virtual void UnclipOutput() = 0;

    // Clipboard and dates.
    virtual std::string GetClipboardText() = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
    virtual void SetClipboardCells(std::string& marked, size_t plainFrom,
                                   const HostHtmlMaker& html) = 0;
    virtual std::string FormatDate(const std::string& mask, int64_t date) = 0;

    // Assistive technology: a change of a grid (container gadget number) that a screen reader
    // should hear of, one HOST_ACCESSIBLE_... each.
    virtual void AccessibleChange(int32_t grid, int32_t change, int column, int row) = 0;

    // The system palette; false when the backend has none (the default), and grids that follow
    // it keep their own colours. A backend that has one calls HostPaletteChanged when it changes.
    virtual bool SystemPalette(HostPalette& palette) {
        (void)palette;
        return false;
    }
};

// Installs a backend; the previous one is destroyed. Returns the new one.
HostBackend& HostInstallBackend(std::unique_ptr<HostBackend> backend);
// Destroys the installed backend; a program whose toolkit must shut down in order (Qt) calls it
// before leaving main.
void UninstallHost();
// The installed backend. A program installs one before its first host call.
HostBackend& HostCurrentBackend();
bool HostInstalled();

// Windows and events.
int32_t HostOpenWindow(int32_t window, int x, int y, int width, int height,
                       const std::string& title, int32_t flags = 0);
void HostCreateGadgetList(int32_t window);
int32_t HostWaitEvent();
int32_t HostEventGadget();
int32_t HostEventMenu();
int32_t HostEventType();
// The wheel event's delta: HOST_WHEEL_NOTCH a notch, negative toward the end.
int32_t HostEventWheelDelta();
// HOST_MOD_SHIFT and HOST_MOD_CONTROL as held at the event (clicks, wheel).
int32_t HostEventModifiers();
int HostWindowMouseX(int32_t window);
int HostWindowMouseY(int32_t window);
void HostAddShortcut(int32_t window, int32_t key, int32_t menu);
void HostRemoveShortcut(int32_t window, int32_t key);
std::vector<HostShortcut> HostListShortcuts(int32_t window);
// The client area's size in pixels; 0 for an unknown window.
int HostWindowWidth(int32_t window);
int HostWindowHeight(int32_t window);

// Gadgets.
int32_t HostCreateContainer(int32_t gadget, int x, int y, int width, int height);
void HostOpenGadgetList(int32_t gadget);
void HostCloseGadgetList();
// New gadgets go into the window itself until the next HostCloseGadgetList, which brings back
// the list that was current.
void HostOpenWindowGadgetList(int32_t window);
int32_t HostCreateImageView(int32_t gadget, int x, int y, int width, int height);
int32_t HostCreateScrollBar(int32_t gadget, int x, int y, int width, int height, int32_t minimum,
                            int32_t maximum, int32_t page, bool vertical);
int32_t HostCreateTextField(int32_t gadget, int x, int y, int width, int height,
                            const std::string& text);
int32_t HostCreateSpinField(int32_t gadget, int x, int y, int width, int height, int32_t minimum,
                            int32_t maximum, int32_t flags);
int32_t HostCreateComboBox(int32_t gadget, int x, int y, int width, int height, int32_t flags);
int32_t HostCreateDatePicker(int32_t gadget, int x, int y, int width, int height, int64_t date);
int32_t HostCreateIPAddressField(int32_t gadget, int x, int y, int width, int height);
int32_t HostCreateTrackBar(int32_t gadget, int x, int y, int width, int height, int32_t minimum,
                           int32_t maximum, int32_t flags);
int32_t HostCreateListView(int32_t gadget, int x, int y, int width, int height);
int64_t HostGetState(int32_t gadget);
void HostSetState(int32_t gadget, int64_t state);
std::string HostGetText(int32_t gadget);
void HostSetText(int32_t gadget, const std::string& text);
void HostSetAttribute(int32_t gadget, int32_t attribute, int64_t value);
int32_t HostCountItems(int32_t gadget);
void HostAddItem(int32_t gadget, int32_t position, const std::string& text);
void HostHide(int32_t gadget, bool hide);
void HostResize(int32_t gadget, int x, int y, int width, int height);
void HostFree(int32_t gadget);
bool HostIsGadget(int32_t gadget);
void HostSetFocus(int32_t gadget);
int HostGadgetX(int32_t gadget);
int HostGadgetY(int32_t gadget);
int HostGadgetWidth(int32_t gadget);
int HostGadgetHeight(int32_t gadget);
// The mouse cursor's shape over the gadget (HOST_CURSOR_...).
void HostSetMouseCursor(int32_t gadget, int32_t shape);
// The tooltip the gadget shows under the mouse; an empty text shows none.
void HostSetToolTip(int32_t gadget, const std::string& text);
// Shows the image in the image view as HostSetState does, naming the rectangles that changed
// since the view showed it last; the view may redraw only those.
void HostShowChangedImage(int32_t gadget, int64_t handle, const std::vector<HostRect>& changed);

// Images.
int32_t HostCreateImage(int32_t image, int width, int height);
int32_t HostLoadImage(int32_t image, const std::string& file);
void HostFreeImage(int32_t image);
bool HostIsImage(int32_t image);
int64_t HostImageHandle(int32_t image);
int HostImageWidth(int32_t image);
int HostImageHeight(int32_t image);
void HostMoveImageRows(int32_t image, int top, int height, int dy);
void HostScrollImageRows(int32_t image, int top, int height, int dy);
bool HostMovesRowsExactly(int32_t image, int dy);
void HostCopyChangedRows(int32_t from, int fromTop, int32_t to, int toTop, int height, int x,
                         int width, std::vector<HostRect>& changed);

// Drawing, between HostStartDrawing and HostStopDrawing.
bool HostStartDrawing(int32_t image);
void HostStopDrawing();
void HostBox(int x, int y, int width, int height, uint32_t color);
void HostLine(int x, int y, int width, int height, uint32_t color);
int HostDrawText(int x, int y, std::string_view text);  // in the front colour
int HostDrawText(int x, int y, std::string_view text, uint32_t color);
int HostTextWidth(std::string_view text);
bool HostPieceWidths(std::string_view text, const std::vector<size_t>& cuts, bool fromStart,
                     std::vector<int>& widths);
void HostDrawingMode(int32_t mode);
void HostFrontColor(uint32_t color);
void HostDrawingFont(int64_t font);
void HostDrawImage(int64_t handle, int x, int y, int width, int height);
// Later coordinates are taken relative to (x, y) of the image; (0, 0) at the start of drawing.
void HostDrawingOrigin(int x, int y);
// Drawing stays inside the rectangle (in coordinates relative to the origin) until unclipped.
void HostClipOutput(int x, int y, int width, int height);
void HostUnclipOutput();

// Clipboard and dates. The text is the grid's own cell text when the clipboard holds one.
std::string HostGetClipboardText();
void HostSetClipboardText(const std::string& text);
// Copied cells: the grid's text with its header mark, and for other programs the same from
// plainFrom on (without the mark) and an HTML table, which html makes from the marked text when
// a program asks for it; a backend offers what its clipboard can hold. The backend takes the
// text over (host/clipboard_memory.h) and leaves in marked memory for the next copy to write
// into; what marked holds then is of no meaning.
void HostSetClipboardCells(std::string& marked, size_t plainFrom, const HostHtmlMaker& html);
// date: seconds since 1970-01-01 00:00:00 UTC. Tokens %yyyy %yy %mm %dd %hh %ii %ss.
std::string HostFormatDate(const std::string& mask, int64_t date);

// Assistive technology. The core reports changes only while a backend watches: a backend
// switches watching on once something reads the grids (gridgadget/grid_reader.h).
void HostWatchAccessibility(bool on);
bool HostAccessibilityWatched();
void HostAccessibleChange(int32_t grid, int32_t change, int column, int row);

// The system palette (HostBackend::SystemPalette); false when the backend has none.
bool HostSystemPalette(HostPalette& palette);
// The core installs what a palette change does (grids that follow the palette take it anew and
// repaint); a backend calls HostPaletteChanged when the system palette changed. Nothing happens
// before one is installed; nullptr removes it.
using HostPaletteListener = void (*)();
void HostInstallPaletteListener(HostPaletteListener listener);
void HostPaletteChanged();
// A backend whose device pixel ratio changed makes its images anew (blank, at the new ratio) and
// calls HostRepaintAll: every grid is painted again. The core installs the function when the
// grids start; before that HostRepaintAll does nothing.
void HostInstallRepaintAll(void (*repaint)());
void HostRepaintAll();
