// The control functions that tests and scripted runs use to drive the headless backend.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "host/headless/headless_backend.h"
#include "host/image_codec.h"

using namespace gridgadget;

HeadlessHost& UseHeadlessHost() {
    return static_cast<HeadlessHost&>(HostInstallBackend(std::make_unique<HeadlessHost>()));
}

// The cast is checked on each call because another host may have been installed since. A mismatch
// aborts instead of returning null, so callers use the result without a test.
HeadlessHost& gridgadget::Headless() {
    auto* host = dynamic_cast<HeadlessHost*>(&HostCurrentBackend());
    if (!host) {
        std::fputs("headless control called while another host is installed\n", stderr);
        std::abort();
    }
    return *host;
}

// WaitEvent calls idle while the queue is empty and stops once it returns false. A callback that
// keeps returning true without posting an event keeps WaitEvent from returning.
void HeadlessSetIdle(std::function<bool()> idle) {
    Headless().SetIdle(std::move(idle));
}

void HeadlessPostEvent(int32_t event, int32_t gadgetOrMenu, int32_t subType, int32_t modifiers) {
    Headless().Post(event, gadgetOrMenu, subType, 0, modifiers);
}

void HeadlessSetMouse(int32_t window, int x, int y) {
    Headless().SetMouse(window, x, y);
}
void HeadlessPressKey(int32_t window, int32_t keyValue) {
    Headless().PressKey(window, keyValue);
}
void HeadlessTypeText(const std::string& text) {
    Headless().TypeText(text);
}

namespace {

// The mouse position belongs to the window, not to the queued event. A handler that reads it sees
// the latest one, so drain the queue between two clicks at different places. Where no gadget lies
// under the point, only the mouse moves.
void Press(int32_t window, int x, int y, int32_t subType, int32_t modifiers) {
    HeadlessHost& host = Headless();
    host.SetMouse(window, x, y);
    int32_t gadget = host.GadgetAt(window, x, y);
    if (gadget != 0) host.Post(HOST_EVENT_GADGET, gadget, subType, 0, modifiers);
}

}  // namespace

// A double click queues one gadget event with the double-click sub-type and no single click before
// it. The release follows even when the press hit no gadget.
void HeadlessClick(int32_t window, int x, int y, bool doubleClick, int32_t modifiers) {
    Press(window, x, y,
          doubleClick ? HOST_EVENT_TYPE_LEFT_DOUBLE_CLICK : HOST_EVENT_TYPE_LEFT_CLICK, modifiers);
    Headless().Post(HOST_EVENT_LEFT_BUTTON_UP, 0, HOST_EVENT_TYPE_NONE);
}

void HeadlessRightClick(int32_t window, int x, int y, int32_t modifiers) {
    Press(window, x, y, HOST_EVENT_TYPE_RIGHT_CLICK, modifiers);
}

// No release is queued, so a drag is this call, then HeadlessMoveMouse, then HeadlessReleaseMouse.
void HeadlessPressMouse(int32_t window, int x, int y, int32_t modifiers) {
    Press(window, x, y, HOST_EVENT_TYPE_LEFT_CLICK, modifiers);
}

void HeadlessReleaseMouse(int32_t window, int x, int y) {
    Headless().SetMouse(window, x, y);
    Headless().Post(HOST_EVENT_LEFT_BUTTON_UP, 0, HOST_EVENT_TYPE_NONE);
}

void HeadlessMoveMouse(int32_t window, int x, int y) {
    Headless().SetMouse(window, x, y);
    Headless().Post(HOST_EVENT_MOUSE_MOVE, 0, HOST_EVENT_TYPE_NONE);
}

// The event names no gadget (its value is 0); the receiver has to find the target from the mouse
// position set just before.
void HeadlessWheel(int32_t window, int x, int y, int32_t delta, bool horizontal,
                   int32_t modifiers) {
    Headless().SetMouse(window, x, y);
    Headless().Post(horizontal ? HOST_EVENT_MOUSE_HORIZONTAL_WHEEL : HOST_EVENT_MOUSE_WHEEL, 0,
                    HOST_EVENT_TYPE_NONE, delta, modifiers);
}

std::string HeadlessToolTip() {
    return Headless().LastToolTip();
}

int32_t HeadlessMouseCursor(int32_t gadget) {
    const HeadlessGadget* g = Headless().FindGadget(gadget);
    return g ? g->cursorShape : HOST_CURSOR_ARROW;
}

namespace {

// The device pixel under the middle of logical pixel (x, y) of a picture at ratio.
uint32_t PixelAt(const Image32& picture, double ratio, int x, int y) {
    if (x < 0 || y < 0) return 0;
    // At ratio 1.5, x = 1 gives 2.25 and so column 2, while x = 2 gives 3.75 and so column 3.
    int dx = static_cast<int>(std::floor((x + 0.5) * ratio));
    int dy = static_cast<int>(std::floor((y + 0.5) * ratio));
    if (dx >= picture.width || dy >= picture.height) return 0;
    return picture.Row(dy)[dx] & 0xFFFFFFu;
}

}  // namespace

bool HeadlessSetDevicePixelRatio(double ratio) {
    return Headless().SetDevicePixelRatio(ratio);
}

double HeadlessDevicePixelRatio() {
    return Headless().DevicePixelRatio();
}

// An image is read at its own ratio, a window at the device's. An unknown image gives 0, the same
// answer as a black pixel.
uint32_t HeadlessPixel(int32_t image, int x, int y) {
    const Image32* picture = Headless().FindImage(image);
    return picture ? PixelAt(*picture, Headless().ImageRatio(image), x, y) : 0;
}

std::vector<HostRect> HeadlessTakeChangedRects(int32_t imageView) {
    return Headless().TakeChangedRects(imageView);
}

bool HeadlessSavePng(int32_t image, const std::string& path) {
    const Image32* picture = Headless().FindImage(image);
    return picture && SavePngFile(*picture, path);
}

// Each call composes the whole window anew, so checking many points costs one full composition
// apiece.
uint32_t HeadlessWindowPixel(int32_t window, int x, int y) {
    Image32 canvas;
    if (!Headless().ComposeWindow(window, canvas)) return 0;
    return PixelAt(canvas, Headless().DevicePixelRatio(), x, y);
}

bool HeadlessSaveWindowPng(int32_t window, const std::string& path) {
    Image32 canvas;
    return Headless().ComposeWindow(window, canvas) && SavePngFile(canvas, path);
}

void HeadlessRecordAccessibleChanges(bool on) {
    Headless().RecordAccessibleChanges(on);
    HostWatchAccessibility(on);
}
std::vector<HeadlessAccessibleChange> HeadlessTakeAccessibleChanges() {
    return Headless().TakeAccessibleChanges();
}

// The palette is set before HostPaletteChanged runs, so that code reacting to the change can read
// the new colours.
void HeadlessSetPalette(const HostPalette& palette) {
    Headless().SetPalette(palette);
    HostPaletteChanged();
}
