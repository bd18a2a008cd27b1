// The grids as Qt accessibility sees them: each grid's image view is an accessible table whose
// cells, headers and totals row come from the core's HostGridReader, and the core's change
// reports become Qt accessibility events that the platform bridge (AT-SPI on Linux) passes on.
//
//   QtHost -> InstallGridAccessibility(gadget number of a widget)
//   screen reader -> QAccessible::queryAccessibleInterface(view) -> factory -> GridTable
//                    -> GridTable::cellAt / child -> GridCell (cached, registered with Qt)
//   public call ends -> HostAccessibleChange -> NotifyGridAccessible(view, change, column, row)
//   a table made, a client (Qt's activation observer) or an observer comes or goes
//                    -> HostWatchAccessibility: the core watches its calls only while heard
#pragma once

#include <cstdint>
#include <functional>

class QAccessibleEvent;
class QObject;
class QWidget;

namespace gridgadget {

// Installs the factory once; gadgetOf answers the gadget number of a host widget, 0 for others.
void InstallGridAccessibility(std::function<int32_t(const QObject*)> gadgetOf);
// Turns one HOST_ACCESSIBLE_... report of the grid shown by view into accessibility events.
void NotifyGridAccessible(QWidget* view, int32_t change, int column, int row);
// Hands every event NotifyGridAccessible sends to observe as well (nullptr: no more), also while
// Qt has no accessibility client and drops them: for tests on platforms without a bridge.
void ObserveGridAccessibleEvents(std::function<void(QAccessibleEvent*)> observe);
// The grid's view takes the focus with Tab and hands it on with Ctrl+Tab (back: Ctrl+Shift+Tab).
void MakeGridViewFocusable(QWidget* view);

}  // namespace gridgadget
