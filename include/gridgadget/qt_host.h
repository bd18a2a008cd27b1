// The Qt 6 Widgets backend: real windows, native editor widgets, the system clipboard and Qt's
// fonts for text; images and all other drawing go through the shared rasterizer.
//
// Input: a filter on the application turns mouse presses on image views into gadget events
// (sub-type 0, 2 for a double click), a left release anywhere in a window into event 514, and
// keys bound as shortcuts into menu events before any widget sees them. A grid inside the
// application's own widgets is a gridgadget::GridWidget (gridgadget/qt_grid_widget.h).
#pragma once

#include <cstdint>
#include <string>

#include "gridgadget/host.h"

class QWidget;

// Creates the QApplication when there is none and installs a Qt backend as the current host.
HostBackend& UseQtHost(int& argc, char** argv);

// Control side for tests and scripts.
size_t QtPendingEvents();                 // after letting Qt deliver what is waiting
QWidget* QtWindowWidget(int32_t window);  // the window's widget, nullptr when unknown
QWidget* QtGadgetWidget(int32_t gadget);
