// Scripted input on the headless host, the way a user gives it: clicks, releases, double
// clicks and keys, each handed to Grid_HandleEvent; every helper returns the grid event code.
#pragma once

#include "gridgadget/grid.h"
#include "host/headless/headless_backend.h"

namespace gridgadget {

// Takes every queued event through the dispatcher; the code of the last one.
inline int DispatchAll() {
    int code = GRID_EVENT_NONE;
    while (Headless().PendingEvents() > 0) {
        int event = HostWaitEvent();
        code = Grid_HandleEvent(event, HostEventMenu());
    }
    return code;
}

inline int Press(int32_t gadget, int x, int y) {
    HeadlessSetMouse(GridWindow, x, y);
    HeadlessPostEvent(HOST_EVENT_GADGET, gadget, HOST_EVENT_TYPE_LEFT_CLICK);
    return DispatchAll();
}

inline int Release(int x, int y) {
    HeadlessSetMouse(GridWindow, x, y);
    HeadlessPostEvent(HOST_EVENT_LEFT_BUTTON_UP, 0, HOST_EVENT_TYPE_NONE);
    return DispatchAll();
}

inline int Click(int32_t gadget, int x, int y) {
    Press(gadget, x, y);
    return Release(x, y);
}

inline int DoubleClick(int32_t gadget, int x, int y, int32_t modifiers = 0) {
    HeadlessSetMouse(GridWindow, x, y);
    HeadlessPostEvent(HOST_EVENT_GADGET, gadget, HOST_EVENT_TYPE_LEFT_DOUBLE_CLICK, modifiers);
    return DispatchAll();
}

// A key on the window: a bound key comes back as a menu event; an unbound one goes to the
// focused gadget and gives GRID_EVENT_NONE.
inline int Key(int32_t key) {
    HeadlessPressKey(GridWindow, key);
    return DispatchAll();
}

}  // namespace gridgadget
