// The one hit test: columns and rows are found in the layout with the edge rules of the header.
#include "layout/grid_hits.h"

#include <cstdint>

namespace gridgadget {

namespace {

// The visible column whose span holds x (image coordinates), walking as the edge rules say.
int ColumnAt(const GridLayout& layout, int x, int& walkedTo) {
    walkedTo = layout.rowStart;
    for (const ColumnSpan& span : layout.columns) {
        if (span.x >= x) break;
        if (span.x <= x && x <= span.x + span.width) return span.column;
        walkedTo = span.x + span.width;
    }
    return kWholeLine;
}

// The grab zone: the first column reached whose left edge lies at most two pixels left of x;
// the border belongs to the column drawn left of it (past the freeze line, the last frozen one).
// Columns of width 0 lie on that border, and the rightmost of them takes it, as in a
// spreadsheet, so that a column dragged or set to nothing can be dragged open again.
int BorderAt(const GridLayout& layout, int x) {
    const std::vector<ColumnSpan>& columns = layout.columns;
    int left = -2;
    for (size_t i = 0; i < columns.size(); ++i) {
        const ColumnSpan& span = columns[i];
        if (span.x >= x) break;
        if (x <= span.x + 2) {
            int border = left == -2 ? span.column - 1 : left;
            for (size_t k = i; k < columns.size() && columns[k].x == span.x; ++k)
                if (columns[k].width == 0) border = columns[k].column;
            return border;
        }
        left = span.column;
    }
    return -2;
}

}  // namespace

GridOrigin OriginOf(const GridRecord& g) {
    if (g.windowX >= 0 && g.windowY >= 0) return {g.windowX, g.windowY};
    return {g.x, g.y};
}

GridHit HitTest(const GridRecord& g, const GridLayout& layout, int mx, int my) {
    GridOrigin o = OriginOf(g);
    // A position far outside the grid would overflow int on its way to image coordinates.
    int64_t x = int64_t{mx} - o.x, y = int64_t{my} - o.y;
    if (x < 0 || x > g.imageWidth || y < 0 || y > g.imageHeight) return {};
    return HitTestImage(g, layout, static_cast<int>(x), static_cast<int>(y));
}

GridHit HitTestImage(const GridRecord& g, const GridLayout& layout, int x, int y) {
    GridHit hit;
    if (x < 0 || x > g.imageWidth || y < 0 || y > g.imageHeight) return hit;
    int walkedTo = 0;
    hit.column = ColumnAt(layout, x, walkedTo);
    if (hit.column == kWholeLine && x > walkedTo) hit.column = kPastEnd;
    bool inHeader = y <= layout.headerHeight;
    if (g.columnHeaderVisible == 1 && g.columnResize == 1 && inHeader) {
        int border = BorderAt(layout, x);
        if (border != -2) {
            hit.place = GridPlace::kColumnBorder;
            hit.border = border;
            return hit;
        }
    }
    int rowsEnd = layout.headerHeight;
    for (const RowSpan& span : layout.rows) {
        if (span.y >= y) break;
        if (y <= span.y + span.height) {
            hit.row = span.row;
            break;
        }
        if (span.detail > 0 && y <= span.y + span.height + span.detail) {
            hit.place = GridPlace::kDetailArea;
            hit.row = span.row;
            return hit;
        }
        rowsEnd = span.Bottom();
    }
    if (hit.row == kWholeLine && y > rowsEnd) hit.row = kPastEnd;
    bool wholeColumn = hit.column == kWholeLine, wholeRow = hit.row == kWholeLine;
    if (hit.column == kPastEnd || hit.row == kPastEnd) {
        bool onTotals = layout.totalsShown && y > layout.rowsEnd &&
                        y <= layout.rowsEnd + g.defaultRowHeight && hit.column >= 0;
        hit.place = onTotals ? GridPlace::kTotals : GridPlace::kBeyond;
    } else if (wholeColumn && wholeRow) {
        hit.place = GridPlace::kCorner;
    } else if (wholeRow) {
        hit.place = GridPlace::kColumnHeader;
    } else if (wholeColumn) {
        hit.place = GridPlace::kRowHeader;
    } else {
        hit.place = GridPlace::kCell;
    }
    return hit;
}

}  // namespace gridgadget
