// TypeIntoCell -> (editor open: append) | (the column takes the character) -> EditCursorCell(1)
//              -> HostSetText with the character
#include "interact/type_to_edit.h"

#include <string>

#include "gridgadget/grid_constants.h"
#include "gridgadget/host.h"
#include "host/utf8.h"
#include "interact/editors.h"
#include "model/attribute_store.h"

namespace gridgadget {

namespace {

bool IsNumberCharacter(char32_t code) {
    return (code >= '0' && code <= '9') || code == '+' || code == '-' || code == '.' || code == ',';
}

// Editors whose value is a date, an address, a position or a picked item take no typed text.
bool EditorTakesText(int kind, bool hasItems) {
    if (kind == GRID_EDITOR_DATE || kind == GRID_EDITOR_IPADDRESS || kind == GRID_EDITOR_TRACKBAR)
        return false;
    bool listView = kind > 31 && kind != GRID_EDITOR_COMBO && hasItems;
    return !listView;
}

bool ColumnTakes(const GridRecord& g, int column, char32_t code) {
    int8_t type = ColumnTypeOf(g, column);
    if (type == GRID_TYPE_CHECKBOX || type == GRID_TYPE_IMAGE) return false;
    if (type > 0 && !IsNumberCharacter(code)) return false;
    return EditorTakesText(ColumnEditorOf(g, column), !ColumnItemsOf(g, column).empty());
}

}  // namespace

int TypeIntoCell(GridRecord& g, char32_t code) {
    // Control characters, and values without a UTF-8 form, which no cell text may hold.
    if (code < 0x20 || code == 0x7F || !IsScalarValue(code)) return GRID_EVENT_NONE;
    if (g.editing > 0) {
        if (g.editorGadget != 0 && HostIsGadget(g.editorGadget))
            HostSetText(g.editorGadget, HostGetText(g.editorGadget) + Utf8Of(code));
        return GRID_EVENT_NONE;
    }
    if (g.cursorColumn < 0 || g.cursorRow < 0 || !ColumnTakes(g, g.cursorColumn, code))
        return GRID_EVENT_NONE;
    if (EditCursorCell(g, 1) != 1) return GRID_EVENT_EDIT_REFUSED;
    HostSetText(g.editorGadget, Utf8Of(code));
    return GRID_EVENT_EDIT_STARTED;
}

}  // namespace gridgadget
