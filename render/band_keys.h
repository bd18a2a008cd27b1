// Keys of what each band of a frame draws: the header row, a data row, the totals row. Two
// bands with equal keys draw the same pixels. A row that shows pictures has no key (the painter
// passes 0, always drawn): a picture can change without anything a key sees.
#pragma once

#include <cstdint>
#include <vector>

#include "model/records.h"
#include "render/visible_columns.h"

namespace gridgadget {

// Everything every band depends on: the backing image, colours, font, layout, the visible
// columns and the selection's columns.
uint64_t FrameKey(const GridRecord& g, const std::vector<ColumnPaint>& columns);
uint64_t HeaderBandKey(uint64_t frame, const std::vector<ColumnPaint>& columns);
// Not its place: a row band that moved draws the same pixels at its new place. parts gets the
// keys of what the band's parts draw, each alone: the row header, then each column's cell.
// The cells' keys of a row none of whose cells changed since the last frame are that frame's
// (render/row_cell_keys.h).
uint64_t RowBandKey(uint64_t frame, GridRecord& g, const std::vector<ColumnPaint>& columns, int row,
                    int height, std::vector<uint64_t>& parts);
// The totals cells from startX on; reads the column sums, which it brings up to date. parts
// gets the keys of what the band's parts draw, each alone: the room left of the cells, then
// each column's totals cell.
uint64_t TotalsBandKey(GridRecord& g, uint64_t frame, const std::vector<ColumnPaint>& columns,
                       int startX, int y, int height, std::vector<uint64_t>& parts);

}  // namespace gridgadget
