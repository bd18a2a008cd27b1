// Fitting the view: the scroll bars that move it and the backing image sized to the space the
// shown bars leave. Only the apply point (api/public_entry.cpp) calls these, once per grid
// whose view a call marked stale (layout/view_position.h), before it paints.
#pragma once

#include "model/records.h"

#include <cstdint>

namespace gridgadget {

// rebuild 1 recreates the bars with new ranges. The viewport is fitted before the vertical bar
// is made or given a new range, so that its range is that of the image it ends up beside; then
// the grid is marked for a repaint.
void UpdateScrollBars(GridRecord& g, int rebuild);
void ResizeViewport(GridRecord& g, int hideHorizontal, int hideVertical, int force);
// After the grid itself was resized: the bars are chosen by what the new size shows, not the
// old one, first with the image the bars shown now leave, then once more when showing or hiding
// a bar changed it.
void FitResizedGrid(GridRecord& g);

inline constexpr int kScrollBarThickness = 20;
inline constexpr int kReservedStrip = 23;
inline constexpr int kEdgeAllowance = 3;

}  // namespace gridgadget
