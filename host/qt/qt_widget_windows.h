// An application's widget as a window of the Qt host, for the grids it holds: gadgets made in
// its gadget list are its children, the mouse is read relative to it, keys are bound on it and
// arrive only while the focus is inside it, and its events wait in a queue of its own, which
// the widget empties inside the application's event loop instead of HostWaitEvent.
//
//   GridWidget -> QtAddWidgetWindow(widget, waiting) -> window number
//   a press, key, wheel or move inside it -> queued -> waiting() (through Qt's queue)
//     -> QtWindowEventScope: Next() makes each event current -> Grid_HandleEvent
#pragma once

#include <array>
#include <cstdint>
#include <functional>

class QWidget;

namespace gridgadget {

// Whether the installed backend is the Qt host.
bool QtHostInstalled();
// Installs a Qt host for an application that only lays grid widgets into its own windows: the
// application's QApplication and style stay as they are.
void UseQtHostForWidgets();

// The widget becomes a window of the installed Qt host; waiting is called (from Qt's event
// queue, never inside another call) when events come to wait for it. 0 without a Qt host.
int32_t QtAddWidgetWindow(QWidget* widget, std::function<void()> waiting);
// Forgets the window and the gadgets in it (their widgets stay the application widget's
// children) and drops its waiting events.
void QtRemoveWidgetWindow(int32_t window);

// While it lives, the host's current event (HostEventType, HostEventMenu, ...) is one of the
// window's; the event that was current before comes back when it ends.
class QtWindowEventScope {
  public:
    explicit QtWindowEventScope(int32_t window);
    ~QtWindowEventScope();
    QtWindowEventScope(const QtWindowEventScope&) = delete;
    QtWindowEventScope& operator=(const QtWindowEventScope&) = delete;
    // Takes the window's next waiting event as the current one, its kind into event (as
    // HostWaitEvent answers it); false when none waits.
    bool Next(int32_t& event);

  private:
    int32_t window_;
    std::array<int32_t, 5> saved_{};
};

}  // namespace gridgadget
