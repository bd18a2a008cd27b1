// The one walk over the drawn columns and rows that hit tests share with the painter's layout:
// from the first visible column (row) at a start position, while inside the drawn area and
// left of (above) the mouse.
#pragma once

#include "model/attribute_store.h"
#include "model/records.h"

struct GridOrigin {
    int x, y;
};

// The grid's origin in window coordinates: the window position when both parts are set.
inline GridOrigin OriginOf(const GridRecord& g) {
    if (g.windowX >= 0 && g.windowY >= 0) return {g.windowX, g.windowY};
    return {g.x, g.y};
}

inline int FirstColumnX(const GridRecord& g, GridOrigin o) {
    return o.x + (g.rowHeaderVisible == 1 ? g.rowHeaderWidth : 0);
}
inline int FirstRowY(const GridRecord& g, GridOrigin o) {
    return o.y + (g.columnHeaderVisible == 1 ? g.defaultRowHeight : 0);
}

// Calls visit(column, x, width) for each walked column until it returns true; x ends where the
// walk stopped (the stopping column's left edge). Returns the column the walk stopped at.
template <class Visit>
int WalkColumns(const GridRecord& g, int& x, int xLimit, int mouseX, int lastColumn, Visit visit) {
    int c = g.firstVisibleColumn;
    for (; c < g.columnCount && c <= lastColumn && x < xLimit && x < mouseX; ++c) {
        int w = ColumnWidthOf(c);
        if (visit(c, x, w)) return c;
        x += w;
    }
    return c;
}
