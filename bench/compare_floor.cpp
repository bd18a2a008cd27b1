// What no design beats, in plain C++ on the same cells as std::strings: a row of 127 fresh cells
// pushed into a deque of rows and taken out again; one tight pass copying every cell into reused
// memory plus the hand-over copy of the result; parsing the summed columns once.
#include <charconv>
#include <deque>
#include <string>
#include <vector>

#include "bench/compare_sides.h"

namespace compare {

Samples MeasureFloors() {
    Samples s;
    int rows = Size().rows;
    std::vector<std::vector<std::string>> cells(static_cast<size_t>(rows));
    char buffer[32];
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < kColumns; ++c) cells[r].emplace_back(CellChars(r, c, buffer));
    std::deque<std::vector<std::string>> deque(cells.begin(), cells.begin() + 100);
    s.lines[kInsertDelete] = TimePerCall([&] {
        deque.pop_front();
        deque.push_front(std::vector<std::string>(kColumns));
    });
    std::string text, handedOver;
    s.lines[kCopyUntyped] = Time([&] {
        text.clear();
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < kColumns; ++c) {
                if (c) text += '\t';
                text += cells[r][c];
            }
            if (r + 1 < rows) text += "\r\n";
        }
        handedOver = text;
    });
    s.lines[kTotals] = Time([&] {
        volatile double total = 0;
        for (int c = 0; c < kSummed; ++c) {
            double sum = 0;
            for (int r = 0; r < rows; ++r) sum += ValueOf(cells[r][c]);
            total = total + sum;
        }
    });
    return s;
}

}  // namespace compare
