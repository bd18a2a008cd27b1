// The visible window onto the table: how far it reaches, the scroll bars that move it, and the
// backing image sized to the space the shown bars leave.
#pragma once

#include "model/records.h"

#include <cstdint>

namespace gridgadget {

void ComputeLastVisible(GridRecord& g);
// Moves and sizes grid g (16 bits each); flag 0 or below also fits its scroll bars and image.
void ResizeGrid(GridRecord& g, int x, int y, int width, int height, int flag);
// Applies a scroll bar position; vertical 1 for the vertical bar, 0 for the horizontal one.
void ScrollGridTo(GridRecord& g, int position, int vertical);
// The largest first visible row of g: the vertical bar's maximum and the bound of scrolling.
int VerticalScrollMaximum(const GridRecord& g);
// How far the wheel and drags may scroll g down: to the vertical bar's end while g needs the
// bar, else nowhere past its first visible row.
int LastFirstVisibleRow(const GridRecord& g);
// rebuild 1 recreates the bars with new ranges. The viewport is fitted before the vertical bar
// is made or given a new range, so that its range is that of the image it ends up beside; then
// the grid is marked for a repaint.
void UpdateScrollBars(GridRecord& g, int rebuild);
void ResizeViewport(GridRecord& g, int hideHorizontal, int hideVertical, int force);

inline constexpr int kScrollBarThickness = 20;
inline constexpr int kReservedStrip = 23;
inline constexpr int kEdgeAllowance = 3;

}  // namespace gridgadget
