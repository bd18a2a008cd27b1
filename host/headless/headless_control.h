// What an application or a test script needs of the in-memory backend: installing it, giving
// it input as a user would, and reading back what it shows. Events: HeadlessPostEvent and bound
// keys queue events; HostWaitEvent takes them in order and, once the queue is empty, answers
// HOST_EVENT_CLOSE_WINDOW, so that an event loop ends by itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/host.h"

namespace gridgadget {
class HeadlessHost;
}
using HeadlessHost = gridgadget::HeadlessHost;

// Installs a fresh headless backend as the current host and returns it.
HeadlessHost& UseHeadlessHost();

void HeadlessPostEvent(int32_t event, int32_t gadgetOrMenu, int32_t subType = HOST_EVENT_TYPE_NONE);
void HeadlessSetMouse(int32_t window, int x, int y);
// A bound key queues its menu event; an unbound one goes to the focused gadget.
void HeadlessPressKey(int32_t window, int32_t keyValue);
// Appends to the focused gadget's text.
void HeadlessTypeText(const std::string& text);
// A left click at window position (x, y): the mouse moves there, the gadget under it reports a
// click (sub-type 0, or 2 for a double click) and the button is released over the window.
void HeadlessClick(int32_t window, int x, int y, bool doubleClick = false);
uint32_t HeadlessPixel(int32_t image, int x, int y);  // 0x00BBGGRR; 0 outside the image
bool HeadlessSavePng(int32_t image, const std::string& path);
// The rectangles of its picture that an image view was told had changed since the last call.
std::vector<HostRect> HeadlessTakeChangedRects(int32_t imageView);
// What the window shows: every visible image view at its place, scroll bars and editors as shapes.
uint32_t HeadlessWindowPixel(int32_t window, int x, int y);
bool HeadlessSaveWindowPng(int32_t window, const std::string& path);
