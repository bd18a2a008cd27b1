// The cells of a virtual grid, as the application (or a database) gives them: the grid asks for
// the cells it draws, measures, copies or edits, and for nothing else, so a source of a billion
// rows costs what a source of a hundred does. Grid_SetDataSource in <gridgadget/grid.h> hands one
// to a grid; the grid does not own it, and it must outlive the grid or be replaced first.
//
// Rows are numbered from 0 to RowCount() - 1; columns are the grid's own. Texts are in the stored
// form Grid_SetCellText takes (numbers with "." as the decimal point) and are formatted through
// the column's type as stored cells are. A call that throws counts as an empty text, a refused
// write or a refused sort; text that is not UTF-8 is shown with U+FFFD for its bad bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct GridDataSource {
    virtual ~GridDataSource() = default;
    // How many rows there are now; the grid asks again after Grid_DataChanged(grid, first, -1).
    virtual int64_t RowCount() = 0;
    // The text of the cell into text (which the grid hands over empty).
    virtual void CellText(int column, int64_t row, std::string& text) = 0;
    // Writes a cell a person edited or pasted; false refuses the text (the cell keeps its own).
    virtual bool SetCellText(int column, int64_t row, std::string_view text) {
        (void)column;
        (void)row;
        (void)text;
        return false;
    }
    // Orders the rows by count keys, the first deciding first; directions are GRID_SORT_ASCENDING
    // (1) or GRID_SORT_DESCENDING (-1). False: the source cannot sort, and the rows stay.
    virtual bool Sort(const int* columns, const int* directions, int count) {
        (void)columns;
        (void)directions;
        (void)count;
        return false;
    }
};
