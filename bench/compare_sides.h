// The sides of the comparison, each measured in a process of its own: our grid on the headless
// host or on the Qt host (bench/compare_ours.cpp), and the Qt variants (bench/compare_qt.cpp).
// Every side runs the same steps in the same order, so that what each copies at the end is the
// same text: fill, copy, the sorts, a row deleted and inserted, the window lines, the sums, the
// edits of a summed cell, the typed copy.
#pragma once

#include <string>
#include <vector>

#include "bench/compare_common.h"

class QWidget;

namespace compare {

Samples MeasureOurs(bool qtHost, int& argc, char** argv);

// Every Qt side draws with the same style and font: Fusion, DejaVu Sans 12 px.
void StyleQtApplication();
// Marks a window and every widget in it for painting again, as when it was uncovered.
void RepaintWholeWindow(QWidget* window);
// Lets the event loop paint what the views marked dirty.
void PaintWindows();

// The Qt variants by name, best first; whether one is measured under this name.
const std::vector<std::string>& QtVariantNames();
Samples MeasureQtVariant(const std::string& name, int& argc, char** argv);

// Plain C++ floors of a few lines, on the same cells as std::strings.
Samples MeasureFloors();

}  // namespace compare
