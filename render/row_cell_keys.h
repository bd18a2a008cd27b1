// Row cell keys kept between frames: a row band's cell keys are the same as last frame's when
// the frame key, the row (by id, at the same index), its colour and whether it is selected are,
// and none of its cells was written since. Writes are seen through the column stamps: a column
// whose stamp moved by exactly one single-cell write changed that row only; any other change of
// a shown column, a change of the row count or of any cell's access level, keys every row anew.
//
//   StartRowCellKeys once per frame -> per row band: TakeRowCellKeys, else hash and
//   KeepRowCellKeys
#pragma once

#include <cstdint>
#include <vector>

#include "model/records.h"
#include "render/visible_columns.h"

namespace gridgadget {

void StartRowCellKeys(GridRecord& g, const std::vector<ColumnPaint>& columns);
// Appends last frame's cell keys of the row to parts when they still hold; false otherwise.
bool TakeRowCellKeys(GridRecord& g, uint64_t frame, int row, uint32_t rowColor, bool selected,
                     std::vector<uint64_t>& parts);
// Keeps the row's cell keys, parts[first..], for the next frame.
void KeepRowCellKeys(GridRecord& g, uint64_t frame, int row, uint32_t rowColor, bool selected,
                     const std::vector<uint64_t>& parts, size_t first);

}  // namespace gridgadget
