// Forwards every host operation to the installed backend.
#include "host/host.h"

#include <cstdio>
#include <cstdlib>

namespace {
std::unique_ptr<HostBackend>& Slot() {
    static std::unique_ptr<HostBackend> backend;
    return backend;
}
}  // namespace

HostBackend& InstallHost(std::unique_ptr<HostBackend> backend) {
    Slot() = std::move(backend);
    return *Slot();
}

bool HostInstalled() { return Slot() != nullptr; }

void UninstallHost() { Slot().reset(); }

HostBackend& CurrentHost() {
    if (!Slot()) {
        std::fputs("grid host: no backend installed before the first host call\n", stderr);
        std::abort();
    }
    return *Slot();
}

int32_t HostOpenWindow(int32_t window, int x, int y, int width, int height,
                       const std::string& title, int32_t flags) {
    return CurrentHost().OpenWindow(window, x, y, width, height, title, flags);
}
void HostCreateGadgetList(int32_t window) { CurrentHost().CreateGadgetList(window); }
int32_t HostWaitEvent() { return CurrentHost().WaitEvent(); }
int32_t HostEventGadget() { return CurrentHost().EventGadget(); }
int32_t HostEventMenu() { return CurrentHost().EventMenu(); }
int32_t HostEventType() { return CurrentHost().EventType(); }
int HostWindowMouseX(int32_t window) { return CurrentHost().WindowMouseX(window); }
int HostWindowMouseY(int32_t window) { return CurrentHost().WindowMouseY(window); }
void HostAddShortcut(int32_t window, int32_t key, int32_t menu) {
    CurrentHost().AddShortcut(window, key, menu);
}
void HostRemoveShortcut(int32_t window, int32_t key) { CurrentHost().RemoveShortcut(window, key); }

int32_t HostCreateContainer(int32_t gadget, int x, int y, int width, int height) {
    return CurrentHost().CreateContainer(gadget, x, y, width, height);
}
void HostOpenGadgetList(int32_t gadget) { CurrentHost().OpenGadgetList(gadget); }
void HostCloseGadgetList() { CurrentHost().CloseGadgetList(); }
int32_t HostCreateImageView(int32_t gadget, int x, int y, int width, int height) {
    return CurrentHost().CreateImageView(gadget, x, y, width, height);
}
int32_t HostCreateScrollBar(int32_t gadget, int x, int y, int width, int height, int32_t minimum,
                            int32_t maximum, int32_t page, bool vertical) {
    return CurrentHost().CreateScrollBar(gadget, x, y, width, height, minimum, maximum, page,
                                         vertical);
}
int32_t HostCreateTextField(int32_t gadget, int x, int y, int width, int height,
                            const std::string& text) {
    return CurrentHost().CreateTextField(gadget, x, y, width, height, text);
}
int32_t HostCreateSpinField(int32_t gadget, int x, int y, int width, int height, int32_t minimum,
                            int32_t maximum, int32_t flags) {
    return CurrentHost().CreateSpinField(gadget, x, y, width, height, minimum, maximum, flags);
}
int32_t HostCreateComboBox(int32_t gadget, int x, int y, int width, int height, int32_t flags) {
    return CurrentHost().CreateComboBox(gadget, x, y, width, height, flags);
}
int32_t HostCreateDatePicker(int32_t gadget, int x, int y, int width, int height, int64_t date) {
    return CurrentHost().CreateDatePicker(gadget, x, y, width, height, date);
}
int32_t HostCreateIPAddressField(int32_t gadget, int x, int y, int width, int height) {
    return CurrentHost().CreateIPAddressField(gadget, x, y, width, height);
}
int32_t HostCreateTrackBar(int32_t gadget, int x, int y, int width, int height, int32_t minimum,
                           int32_t maximum, int32_t flags) {
    return CurrentHost().CreateTrackBar(gadget, x, y, width, height, minimum, maximum, flags);
}
int32_t HostCreateListView(int32_t gadget, int x, int y, int width, int height) {
    return CurrentHost().CreateListView(gadget, x, y, width, height);
}
int64_t HostGetState(int32_t gadget) { return CurrentHost().GetState(gadget); }
void HostSetState(int32_t gadget, int64_t state) { CurrentHost().SetState(gadget, state); }
std::string HostGetText(int32_t gadget) { return CurrentHost().GetText(gadget); }
void HostSetText(int32_t gadget, const std::string& text) { CurrentHost().SetText(gadget, text); }
void HostSetAttribute(int32_t gadget, int32_t attribute, int64_t value) {
    CurrentHost().SetAttribute(gadget, attribute, value);
}
int32_t HostCountItems(int32_t gadget) { return CurrentHost().CountItems(gadget); }
void HostAddItem(int32_t gadget, int32_t position, const std::string& text) {
    CurrentHost().AddItem(gadget, position, text);
}
void HostHide(int32_t gadget, bool hide) { CurrentHost().Hide(gadget, hide); }
void HostResize(int32_t gadget, int x, int y, int width, int height) {
    CurrentHost().Resize(gadget, x, y, width, height);
}
void HostFree(int32_t gadget) { CurrentHost().Free(gadget); }
bool HostIsGadget(int32_t gadget) { return CurrentHost().IsGadget(gadget); }
void HostSetFocus(int32_t gadget) { CurrentHost().SetFocus(gadget); }
int HostGadgetX(int32_t gadget) { return CurrentHost().GadgetX(gadget); }
int HostGadgetY(int32_t gadget) { return CurrentHost().GadgetY(gadget); }
int HostGadgetWidth(int32_t gadget) { return CurrentHost().GadgetWidth(gadget); }
int HostGadgetHeight(int32_t gadget) { return CurrentHost().GadgetHeight(gadget); }

int32_t HostCreateImage(int32_t image, int width, int height) {
    return CurrentHost().CreateImage(image, width, height);
}
int32_t HostLoadImage(int32_t image, const std::string& file) {
    return CurrentHost().LoadImage(image, file);
}
void HostFreeImage(int32_t image) { CurrentHost().FreeImage(image); }
bool HostIsImage(int32_t image) { return CurrentHost().IsImage(image); }
int64_t HostImageHandle(int32_t image) { return CurrentHost().ImageHandle(image); }
int HostImageWidth(int32_t image) { return CurrentHost().ImageWidth(image); }
int HostImageHeight(int32_t image) { return CurrentHost().ImageHeight(image); }

bool HostStartDrawing(int32_t image) { return CurrentHost().StartDrawing(image); }
void HostStopDrawing() { CurrentHost().StopDrawing(); }
void HostBox(int x, int y, int width, int height, uint32_t color) {
    CurrentHost().Box(x, y, width, height, color);
}
void HostLine(int x, int y, int width, int height, uint32_t color) {
    CurrentHost().Line(x, y, width, height, color);
}
int HostDrawText(int x, int y, std::string_view text) {
    HostBackend& host = CurrentHost();
    return host.DrawText(x, y, text, host.CurrentFrontColor());
}
int HostDrawText(int x, int y, std::string_view text, uint32_t color) {
    return CurrentHost().DrawText(x, y, text, color);
}
int HostTextWidth(std::string_view text) { return CurrentHost().TextWidth(text); }
void HostDrawingMode(int32_t mode) { CurrentHost().DrawingMode(mode); }
void HostFrontColor(uint32_t color) { CurrentHost().FrontColor(color); }
void HostDrawingFont(int64_t font) { CurrentHost().DrawingFont(font); }
void HostDrawImage(int64_t handle, int x, int y, int width, int height) {
    CurrentHost().DrawImage(handle, x, y, width, height);
}

void HostDrawingOrigin(int x, int y) { CurrentHost().DrawingOrigin(x, y); }
void HostClipOutput(int x, int y, int width, int height) {
    CurrentHost().ClipOutput(x, y, width, height);
}
void HostUnclipOutput() { CurrentHost().UnclipOutput(); }

std::string HostGetClipboardText() { return CurrentHost().GetClipboardText(); }
void HostSetClipboardText(const std::string& text) { CurrentHost().SetClipboardText(text); }
void HostSetClipboardCells(const std::string& marked, std::string_view plain,
                           const std::function<std::string()>& html) {
    CurrentHost().SetClipboardCells(marked, plain, html);
}
std::string HostFormatDate(const std::string& mask, int64_t date) {
    return CurrentHost().FormatDate(mask, date);
}
