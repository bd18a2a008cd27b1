// What an application or a test script needs of the in-memory backend: installing it, giving
// it input as a user would, and reading back what it shows. Events: HeadlessPostEvent and bound
// keys queue events; HostWaitEvent takes them in order and, once the queue is empty, answers
// HOST_EVENT_CLOSE_WINDOW, so that an event loop ends by itself.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gridgadget/host.h"

namespace gridgadget {
class HeadlessHost;
}
using HeadlessHost = gridgadget::HeadlessHost;

// Installs a fresh headless backend as the current host and returns it.
HeadlessHost& UseHeadlessHost();

// modifiers: the HOST_MOD_... keys held, for clicks.
// Called whenever the event queue runs dry, before HostWaitEvent answers the close event: it
// may post more events (a script of key presses and clicks) and answers false when it has
// nothing more to give. An empty function removes it.
void HeadlessSetIdle(std::function<bool()> idle);
void HeadlessPostEvent(int32_t event, int32_t gadgetOrMenu, int32_t subType = HOST_EVENT_TYPE_NONE,
                       int32_t modifiers = 0);
void HeadlessSetMouse(int32_t window, int x, int y);
// A bound key queues its menu event; an unbound one goes to the focused gadget.
void HeadlessPressKey(int32_t window, int32_t keyValue);
// Appends to the focused gadget's text when it takes text; otherwise each character becomes a
// character event (HOST_EVENT_CHARACTER) of the window.
void HeadlessTypeText(const std::string& text);
// A left click at window position (x, y): the mouse moves there, the gadget under it reports a
// click (sub-type 0, or 2 for a double click) and the button is released over the window.
// modifiers: HOST_MOD_SHIFT, HOST_MOD_CONTROL held during the click.
void HeadlessClick(int32_t window, int x, int y, bool doubleClick = false, int32_t modifiers = 0);
// A press of the right button at (x, y): the mouse moves there and the gadget under it reports
// it (sub-type HOST_EVENT_TYPE_RIGHT_CLICK).
void HeadlessRightClick(int32_t window, int x, int y, int32_t modifiers = 0);
// The two halves of a click, for drags: the press at (x, y), and the release where it ends.
void HeadlessPressMouse(int32_t window, int x, int y, int32_t modifiers = 0);
void HeadlessReleaseMouse(int32_t window, int x, int y);
// The mouse moves to (x, y) and the window reports it (HOST_EVENT_MOUSE_MOVE).
void HeadlessMoveMouse(int32_t window, int x, int y);
// The wheel turns at (x, y) by delta (HOST_WHEEL_NOTCH a notch, negative toward the end);
// horizontal for a sideways wheel.
void HeadlessWheel(int32_t window, int x, int y, int32_t delta, bool horizontal = false,
                   int32_t modifiers = 0);
// The last tooltip text a gadget was given ("" when the last one was taken away), and the
// mouse cursor shape of a gadget (HOST_CURSOR_...).
std::string HeadlessToolTip();
int32_t HeadlessMouseCursor(int32_t gadget);
// Device pixels per logical pixel (fractions too; 1 at the start) for every image and
// window from now on: images made before are made anew and every grid paints again. Coordinates,
// sizes and events stay in logical pixels. False, and nothing changes, for a ratio outside
// 0.5 .. 4.
bool HeadlessSetDevicePixelRatio(double ratio);
double HeadlessDevicePixelRatio();
// The colour at logical (x, y): the device pixel under that pixel's middle.
uint32_t HeadlessPixel(int32_t image, int x, int y);  // 0x00BBGGRR; 0 outside the image
// PNG files hold the device pixels.
bool HeadlessSavePng(int32_t image, const std::string& path);
// The rectangles of its picture that an image view was told had changed since the last call.
std::vector<HostRect> HeadlessTakeChangedRects(int32_t imageView);
// What the window shows: every visible image view at its place, scroll bars and editors as shapes.
uint32_t HeadlessWindowPixel(int32_t window, int x, int y);
bool HeadlessSaveWindowPng(int32_t window, const std::string& path);

// What the core reported for assistive technology (HostAccessibleChange), recorded while on;
// switching it on also lets the core watch for changes.
struct HeadlessAccessibleChange {
    int32_t grid = 0, change = 0;
    int column = 0, row = 0;
    // Spelled out so that the header also compiles as C++17.
    bool operator==(const HeadlessAccessibleChange& o) const {
        return grid == o.grid && change == o.change && column == o.column && row == o.row;
    }
};
void HeadlessRecordAccessibleChanges(bool on);
// The changes recorded since the last call, in order.
std::vector<HeadlessAccessibleChange> HeadlessTakeAccessibleChanges();

// The system palette the host answers from now on (it has none before), and the palette change
// it tells the grids of (HostPaletteChanged), as a desktop's switch to a dark theme does.
void HeadlessSetPalette(const HostPalette& palette);
