// Each question is asked as a backend asks it, with the answers read the way it reads them
// (texts copied, rectangles and cells taken), so that the sanitizers see every byte handed out.
#include "support/screen_reader.h"

#include <climits>
#include <cstdint>
#include <initializer_list>

#include "gridgadget/grid_reader.h"

namespace gridgadget {

namespace {

// Points of the image view: inside small grids, at their edges, and far outside, to the ends of
// an int.
constexpr int kFarthest = INT_MAX;
constexpr int kPoints[] = {INT_MIN, -kFarthest, -65536, -1,  0,     1,     7,
                           30,      60,         100,    149, 32767, 65536, kFarthest};
constexpr int kIndexes[] = {-2, -1, 0, 1, 2, 3, 7, 11, 12, 126, 127, 128, 32767, 32768, INT_MAX};

template <class T, size_t N>
T Pick(const T (&table)[N], const ByteSource& next) {
    return table[next(N)];
}

int Index(const ByteSource& next) {
    return next(2) ? static_cast<int>(next(8)) : Pick(kIndexes, next);
}

int Point(const ByteSource& next) {
    return next(2) ? static_cast<int>(next(160)) - 5 : Pick(kPoints, next);
}

// Keeps the compiler from dropping what is read.
volatile uint64_t sink = 0;

void Keep(std::initializer_list<int64_t> values) {
    for (int64_t v : values) sink = sink + static_cast<uint64_t>(v);
}

void Keep(const std::string& text) {
    Keep({static_cast<int64_t>(text.size()), text.empty() ? 0 : text.back()});
}

}  // namespace

std::string AskLikeAScreenReader(int grid, int32_t imageView, const ByteSource& next) {
    const HostGridReader* reader = HostInstalledGridReader();
    if (!reader) return "Read(none)";
    int column = 0, row = 0, column2 = 0, row2 = 0;
    HostCellRect rect;
    switch (next(12)) {
        case 0:
            Keep({reader->GridOfImageView(next(2) ? imageView : grid), reader->ImageViewOf(grid)});
            Keep(reader->Name(grid));
            return "ReadGrid";
        case 1:
            Keep({reader->ColumnCount(grid), reader->RowCount(grid), reader->GridAccess(grid),
                  reader->ColumnHidden(grid, Index(next)), reader->ColumnHeadersShown(grid),
                  reader->RowHeadersShown(grid), reader->TotalsShown(grid),
                  reader->HasKeyboard(grid)});
            return "ReadCounts";
        case 2:
        case 3: {
            HostCellFacts facts = reader->CellFacts(grid, Index(next), Index(next));
            Keep(facts.text);
            Keep(facts.display);
            Keep({facts.access, facts.type, facts.selected, facts.cursor});
            return "ReadCell";
        }
        case 4:
            Keep(reader->ColumnHeader(grid, Index(next)));
            Keep(reader->RowHeader(grid, Index(next)));
            return "ReadHeaders";
        case 5:
            Keep(reader->TotalText(grid, Index(next)));
            return "ReadTotal";
        case 6:
            Keep({reader->Cursor(grid, column, row), column, row,
                  reader->Selection(grid, column, row, column2, row2), column, row, column2, row2});
            return "ReadCursor";
        case 7:
        case 8:
            Keep({reader->CellRect(grid, Index(next), Index(next), rect), rect.x, rect.y,
                  rect.width, rect.height});
            return "ReadCellRect";
        case 9:
        case 10:
            Keep({reader->CellAtPoint(grid, Point(next), Point(next), column, row), column, row});
            return "ReadCellAtPoint";
        default:
            Keep({reader->ExpandedDetailGadget(grid, Index(next))});
            return "ReadDetailGadget";
    }
}

}  // namespace gridgadget
