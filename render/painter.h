// Painting the whole visible part of a grid into its backing image.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/grid_record.h"
#include "model/records.h"
#include "render/drawn_colors.h"
#include "render/visible_columns.h"

namespace gridgadget {

// force 1 paints even while the grid's redraw switch is off; true when it painted.
bool PaintGrid(GridRecord& g, int force);
// A totals cell of a column the frame shows, at x, y, in the frame's colours.
void DrawTotalsCell(GridRecord& g, int x, int y, const ColumnPaint& p, const DrawnColors& d);
void DrawSortMarker(const GridRecord& g, int x, int y, int width, int8_t direction, uint32_t color);
// The header marks of column's sort key at x: its direction (in mark), and its rank from 1 (in
// text) when the last sort had more than one key.
void DrawSortKeyMarks(const GridRecord& g, int x, int width, int column, uint32_t text,
                      uint32_t mark);
void DrawRowExpander(const GridRecord& g, int x, int y, int width, int8_t state, uint32_t color);
// The sum of the column's cell values (NumberValueOf): exact for plain decimals of up to six
// decimals, rounded once to a double; also kept in the column's sumValue. Recomputed only when
// the column's cells changed since the last sum.
double ColumnSum(GridRecord& g, int column);
// The digits of the column's sum, which its totals cell shows through the column's mask.
std::string SumDigits(GridRecord& g, int column);
// Brings the sums of the columns up to date before they are read one by one: the columns whose
// cells all need reading are read together, in one pass over the rows.
void RefreshColumnSums(GridRecord& g, const std::vector<int>& columns);

}  // namespace gridgadget
