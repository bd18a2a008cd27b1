// The one place the last handled event concerned: the reactions note it (an edit stored, a row
// gadget toggled, a context menu asked for) and Grid_GetEventCell reads it back.
#pragma once

#include "model/records.h"

namespace gridgadget {

inline void NoteEventCell(const GridRecord& g, int kind, int column, int row) {
    Model().eventCell = {g.gadget, kind, column, row};
}
inline void ForgetEventCell() {
    Model().eventCell = {};
}

}  // namespace gridgadget
