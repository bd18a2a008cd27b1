// Forwards every host operation to the installed backend.
#include "gridgadget/host.h"

#include "gridgadget/grid_reader.h"

#include <cstdio>
#include <cstdlib>

namespace {
// The single owner of the backend. A static inside a function is built on the first call, so a
// host call made while another file's globals are being set up still finds a valid, empty pointer.
// The reference lets install and uninstall replace what it holds.
std::unique_ptr<HostBackend>& Slot() {
    static std::unique_ptr<HostBackend> backend;
    return backend;
}
// Borrowed, never deleted here. Like the two callbacks below, it is not touched when a backend is
// installed or uninstalled, so it carries over from one backend to the next.
const HostGridReader* installedReader = nullptr;
void (*installedRepaintAll)() = nullptr;
// Belongs to the current backend: installing and uninstalling both clear it.
bool accessibilityWatched = false;
HostPaletteListener paletteListener = nullptr;
}  // namespace

// Takes ownership and destroys the backend held before, if any. The argument must not be null,
// since it is dereferenced for the result. The returned reference is good only until the next
// install or uninstall. The flag is cleared on entry, so watching switched on earlier, say while
// the new backend was being constructed, is lost and has to be switched on after this call.
HostBackend& HostInstallBackend(std::unique_ptr<HostBackend> backend) {
    accessibilityWatched = false;  // the new backend watches when it wants to
    // Move assignment stores the new pointer before it deletes the old object, so a host call made
    // from the old backend's destructor already reaches the new one.
    Slot() = std::move(backend);
    return *Slot();
}

// Asks without the abort in HostCurrentBackend, so it can be called at any time.
bool HostInstalled() {
    return Slot() != nullptr;
}

// Destroys the backend; with none installed it does no harm. The slot is already empty while the
// destructor runs, so a forwarded host call made from there aborts. The grid reader, palette
// listener and repaint function stay installed.
void UninstallHost() {
    accessibilityWatched = false;
    Slot().reset();
}

// Every forwarded call passes through here and looks the backend up afresh, so a replacement takes
// effect with the next call. Callers should not keep the reference across an install or uninstall.
HostBackend& HostCurrentBackend() {
    if (!Slot()) {
        // Calling through an empty slot would be undefined behaviour. This stops at the first such
        // call and says why; stderr is not fully buffered, so the message is not left behind by
        // abort, which need not flush streams.
        std::fputs("grid host: no backend installed before the first host call\n", stderr);
        std::abort();
    }
    return *Slot();
}

int32_t HostOpenWindow(int32_t window, int x, int y, int width, int height,
                       const std::string& title, int32_t flags) {
    return HostCurrentBackend().OpenWindow(window, x, y, width, height, title, flags);
}
void HostCreateGadgetList(int32_t window) {
    HostCurrentBackend().CreateGadgetList(window);
}
int32_t HostWaitEvent() {
    return HostCurrentBackend().WaitEvent();
}
// Neither this nor the event queries after it take an event argument: the backend answers from its
// own state.
int32_t HostEventGadget() {
    return HostCurrentBackend().EventGadget();
}
int32_t HostEventMenu() {
    return HostCurrentBackend().EventMenu();
}
int32_t HostEventType() {
    return HostCurrentBackend().EventType();
}
int32_t HostEventWheelDelta() {
    return HostCurrentBackend().EventWheelDelta();
}
int32_t HostEventModifiers() {
    return HostCurrentBackend().EventModifiers();
}
int HostWindowMouseX(int32_t window) {
    return HostCurrentBackend().WindowMouseX(window);
}
int HostWindowMouseY(int32_t window) {
    return HostCurrentBackend().WindowMouseY(window);
}
void HostAddShortcut(int32_t window, int32_t key, int32_t menu) {
    HostCurrentBackend().AddShortcut(window, key, menu);
}
void HostRemoveShortcut(int32_t window, int32_t key) {
    HostCurrentBackend().RemoveShortcut(window, key);
}
// The list comes back by value, so the caller may add or remove shortcuts while walking through
// it.
std::vector<HostShortcut> HostListShortcuts(int32_t window) {
    return HostCurrentBackend().ListShortcuts(window);
}
int HostWindowWidth(int32_t window) {
    return HostCurrentBackend().WindowWidth(window);
}
int HostWindowHeight(int32_t window) {
    return HostCurrentBackend().WindowHeight(window);
}

int32_t HostCreateContainer(int32_t gadget, int x, int y, int width, int height) {
    return HostCurrentBackend().CreateContainer(gadget, x, y, width, height);
}
void HostOpenGadgetList(int32_t gadget) {
    HostCurrentBackend().OpenGadgetList(gadget);
}
// Names no gadget, so which list is closed is up to the backend's state.
void HostCloseGadgetList() {
    HostCurrentBackend().CloseGadgetList();
}
void HostOpenWindowGadgetList(int32_t window) {
    HostCurrentBackend().OpenWindowGadgetList(window);
}
int32_t HostCreateImageView(int32_t gadget, int x, int y, int width, int height) {
    return HostCurrentBackend().CreateImageView(gadget, x, y, width, height);
}
int32_t HostCreateScrollBar(int32_t gadget, int x, int y, int width, int height, int32_t minimum,
                            int32_t maximum, int32_t page, bool vertical) {
    return HostCurrentBackend().CreateScrollBar(gadget, x, y, width, height, minimum, maximum, page,
                                                vertical);
}
int32_t HostCreateTextField(int32_t gadget, int x, int y, int width, int height,
                            const std::string& text) {
    return HostCurrentBackend().CreateTextField(gadget, x, y, width, height, text);
}
int32_t HostCreateSpinField(int32_t gadget, int x, int y, int width, int height, int32_t minimum,
                            int32_t maximum, int32_t flags) {
    return HostCurrentBackend().CreateSpinField(gadget, x, y, width, height, minimum, maximum,
                                                flags);
}
int32_t HostCreateComboBox(int32_t gadget, int x, int y, int width, int height, int32_t flags) {
    return HostCurrentBackend().CreateComboBox(gadget, x, y, width, height, flags);
}
int32_t HostCreateDatePicker(int32_t gadget, int x, int y, int width, int height, int64_t date) {
    return HostCurrentBackend().CreateDatePicker(gadget, x, y, width, height, date);
}
int32_t HostCreateIPAddressField(int32_t gadget, int x, int y, int width, int height) {
    return HostCurrentBackend().CreateIPAddressField(gadget, x, y, width, height);
}
int32_t HostCreateTrackBar(int32_t gadget, int x, int y, int width, int height, int32_t minimum,
                           int32_t maximum, int32_t flags) {
    return HostCurrentBackend().CreateTrackBar(gadget, x, y, width, height, minimum, maximum,
                                               flags);
}
int32_t HostCreateListView(int32_t gadget, int x, int y, int width, int height) {
    return HostCurrentBackend().CreateListView(gadget, x, y, width, height);
}
int64_t HostGetState(int32_t gadget) {
    return HostCurrentBackend().GetState(gadget);
}
void HostSetState(int32_t gadget, int64_t state) {
    HostCurrentBackend().SetState(gadget, state);
}
std::string HostGetText(int32_t gadget) {
    return HostCurrentBackend().GetText(gadget);
}
void HostSetText(int32_t gadget, const std::string& text) {
    HostCurrentBackend().SetText(gadget, text);
}
void HostSetAttribute(int32_t gadget, int32_t attribute, int64_t value) {
    HostCurrentBackend().SetAttribute(gadget, attribute, value);
}
int32_t HostCountItems(int32_t gadget) {
    return HostCurrentBackend().CountItems(gadget);
}
void HostAddItem(int32_t gadget, int32_t position, const std::string& text) {
    HostCurrentBackend().AddItem(gadget, position, text);
}
void HostHide(int32_t gadget, bool hide) {
    HostCurrentBackend().Hide(gadget, hide);
}
void HostResize(int32_t gadget, int x, int y, int width, int height) {
    HostCurrentBackend().Resize(gadget, x, y, width, height);
}
void HostFree(int32_t gadget) {
    HostCurrentBackend().Free(gadget);
}
bool HostIsGadget(int32_t gadget) {
    return HostCurrentBackend().IsGadget(gadget);
}
void HostSetFocus(int32_t gadget) {
    HostCurrentBackend().SetFocus(gadget);
}
int HostGadgetX(int32_t gadget) {
    return HostCurrentBackend().GadgetX(gadget);
}
int HostGadgetY(int32_t gadget) {
    return HostCurrentBackend().GadgetY(gadget);
}
int HostGadgetWidth(int32_t gadget) {
    return HostCurrentBackend().GadgetWidth(gadget);
}
int HostGadgetHeight(int32_t gadget) {
    return HostCurrentBackend().GadgetHeight(gadget);
}

void HostSetMouseCursor(int32_t gadget, int32_t shape) {
    HostCurrentBackend().SetMouseCursor(gadget, shape);
}
void HostSetToolTip(int32_t gadget, const std::string& text) {
    HostCurrentBackend().SetToolTip(gadget, text);
}
// Takes a 64-bit handle, as HostImageHandle returns, not a 32-bit image number. The compiler would
// accept a number here without complaint, so the two are easily mixed up.
void HostShowChangedImage(int32_t gadget, int64_t handle, const std::vector<HostRect>& changed) {
    HostCurrentBackend().ShowChangedImage(gadget, handle, changed);
}

int32_t HostCreateImage(int32_t image, int width, int height) {
    return HostCurrentBackend().CreateImage(image, width, height);
}
int32_t HostLoadImage(int32_t image, const std::string& file) {
    return HostCurrentBackend().LoadImage(image, file);
}
void HostFreeImage(int32_t image) {
    HostCurrentBackend().FreeImage(image);
}
bool HostIsImage(int32_t image) {
    return HostCurrentBackend().IsImage(image);
}
int64_t HostImageHandle(int32_t image) {
    return HostCurrentBackend().ImageHandle(image);
}
int HostImageWidth(int32_t image) {
    return HostCurrentBackend().ImageWidth(image);
}
int HostImageHeight(int32_t image) {
    return HostCurrentBackend().ImageHeight(image);
}

void HostMoveImageRows(int32_t image, int top, int height, int dy) {
    HostCurrentBackend().MoveImageRows(image, top, height, dy);
}
void HostScrollImageRows(int32_t image, int top, int height, int dy) {
    HostCurrentBackend().ScrollImageRows(image, top, height, dy);
}
bool HostMovesRowsExactly(int32_t image, int dy) {
    return HostCurrentBackend().MovesRowsExactly(image, dy);
}

// The backend reports through the caller's vector, in the same form that HostShowChangedImage
// takes.
void HostCopyChangedRows(int32_t from, int fromTop, int32_t to, int toTop, int height, int x,
                         int width, std::vector<HostRect>& changed) {
    HostCurrentBackend().CopyChangedRows(from, fromTop, to, toTop, height, x, width, changed);
}

// The drawing calls below name no image, so their target is state of the backend. The result is
// passed on as it is and has to be checked by the caller.
bool HostStartDrawing(int32_t image) {
    return HostCurrentBackend().StartDrawing(image);
}
void HostStopDrawing() {
    HostCurrentBackend().StopDrawing();
}
void HostBox(int x, int y, int width, int height, uint32_t color) {
    HostCurrentBackend().Box(x, y, width, height, color);
}
void HostLine(int x, int y, int width, int height, uint32_t color) {
    HostCurrentBackend().Line(x, y, width, height, color);
}
// Without a colour argument, the text takes the backend's front colour as it is at this moment.
// The backend is looked up once, so the colour and the drawing come from the same one.
int HostDrawText(int x, int y, std::string_view text) {
    HostBackend& host = HostCurrentBackend();
    return host.DrawText(x, y, text, host.CurrentFrontColor());
}
// The colour given is used for this call and the front colour is not read.
int HostDrawText(int x, int y, std::string_view text, uint32_t color) {
    return HostCurrentBackend().DrawText(x, y, text, color);
}
int HostTextWidth(std::string_view text) {
    return HostCurrentBackend().TextWidth(text);
}
bool HostPieceWidths(std::string_view text, const std::vector<size_t>& cuts, bool fromStart,
                     std::vector<int>& widths) {
    return HostCurrentBackend().PieceWidths(text, cuts, fromStart, widths);
}
void HostDrawingMode(int32_t mode) {
    HostCurrentBackend().DrawingMode(mode);
}
void HostFrontColor(uint32_t color) {
    HostCurrentBackend().FrontColor(color);
}
void HostDrawingFont(int64_t font) {
    HostCurrentBackend().DrawingFont(font);
}
void HostDrawImage(int64_t handle, int x, int y, int width, int height) {
    HostCurrentBackend().DrawImage(handle, x, y, width, height);
}

void HostDrawingOrigin(int x, int y) {
    HostCurrentBackend().DrawingOrigin(x, y);
}
void HostClipOutput(int x, int y, int width, int height) {
    HostCurrentBackend().ClipOutput(x, y, width, height);
}
void HostUnclipOutput() {
    HostCurrentBackend().UnclipOutput();
}

std::string HostGetClipboardText() {
    return HostCurrentBackend().GetClipboardText();
}
void HostSetClipboardText(const std::string& text) {
    HostCurrentBackend().SetClipboardText(text);
}
// The marked text is passed by non-const reference, unlike in HostSetClipboardText, so the backend
// may change the caller's string; don't count on its contents afterwards.
void HostSetClipboardCells(std::string& marked, size_t plainFrom, const HostHtmlMaker& html) {
    HostCurrentBackend().SetClipboardCells(marked, plainFrom, html);
}
std::string HostFormatDate(const std::string& mask, int64_t date) {
    return HostCurrentBackend().FormatDate(mask, date);
}

// Keeps the pointer, not a copy: the reader must outlive its use here, or be replaced first. Null
// removes it. No backend is needed.
void HostInstallGridReader(const HostGridReader* reader) {
    installedReader = reader;
}
// Null when no reader is installed, so callers must check.
const HostGridReader* HostInstalledGridReader() {
    return installedReader;
}
// Only records the wish; the backend is not told.
void HostWatchAccessibility(bool on) {
    accessibilityWatched = on;
}
bool HostAccessibilityWatched() {
    return accessibilityWatched;
}
// Forwards whether or not accessibility is watched. A caller that wants to spare the work asks
// HostAccessibilityWatched first.
void HostAccessibleChange(int32_t grid, int32_t change, int column, int row) {
    HostCurrentBackend().AccessibleChange(grid, change, column, row);
}

bool HostSystemPalette(HostPalette& palette) {
    return HostCurrentBackend().SystemPalette(palette);
}
// There is one place for a listener: a second call replaces the first, and null removes it.
void HostInstallPaletteListener(HostPaletteListener listener) {
    paletteListener = listener;
}
// Runs against the usual direction, calling out to the listener instead of into the backend. The
// listener runs before this returns, and without one nothing happens.
void HostPaletteChanged() {
    if (paletteListener) paletteListener();
}
void HostInstallRepaintAll(void (*repaint)()) {
    installedRepaintAll = repaint;
}
// Does nothing until a function is installed, and works without a backend, though host calls made
// by that function still need one.
void HostRepaintAll() {
    if (installedRepaintAll) installedRepaintAll();
}
