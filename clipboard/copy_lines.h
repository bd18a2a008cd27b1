// The text a copy puts on the clipboard: the selection's cells as display texts, an optional
// header line after the mark 7, fields separated by TAB, lines by CR LF and none after the last.
#pragma once

#include "clipboard/copy_buffer.h"
#include "model/records.h"

namespace gridgadget {

// Writes the copied text of g's selection (which lies inside the grid) into out, which then
// holds exactly that text. False when a virtual grid's text would be longer than
// GRID_MAX_COPY_BYTES: out is then empty and holds no memory.
bool WriteCopiedLines(GridRecord& g, CopyBuffer& out);

}  // namespace gridgadget
