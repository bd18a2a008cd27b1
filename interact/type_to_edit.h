// Typing on a grid without an open editor: the cursor cell's editor opens with the typed
// character in place of the cell's content.
#pragma once

#include <cstdint>

#include "model/records.h"

namespace gridgadget {

// code: the typed character's code point; control characters, surrogates and values past
// U+10FFFF are none and answer GRID_EVENT_NONE. A number column takes digits, signs and separators;
// check-box and image columns, and editors that take no typed text (date, address, track bar,
// list), take nothing. While the editor is open a character is added to its text (characters
// typed before the editor had the focus). Returns a grid event code:
// GRID_EVENT_EDIT_STARTED, GRID_EVENT_EDIT_REFUSED for a cell that may not be edited, or
// GRID_EVENT_NONE when the character does not start an edit.
int TypeIntoCell(GridRecord& g, char32_t code);

}  // namespace gridgadget
