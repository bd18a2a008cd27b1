// What a backend may read of the grids to expose them to assistive technology (screen readers),
// without reaching into the grid's model: the core implements HostGridReader and installs it
// when the grids start; a backend asks HostInstalledGridReader() and gets nullptr before that.
// Grids are named by their container gadget number, columns and rows by the grid's own indexes
// (a hidden column keeps its index). Every read is a copy and changes nothing.
//
//   Grid_Init -> HostInstallGridReader(core's reader)
//   backend (accessibility) -> HostInstalledGridReader()->CellFacts(grid, column, row) ...
//   public call ends -> HostAccessibleChange(grid, HOST_ACCESSIBLE_..., column, row) -> backend
#pragma once

#include <cstdint>
#include <string>

// A rectangle in the pixels of the grid's image view.
struct HostCellRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// One cell as a screen reader reads it.
struct HostCellFacts {
    std::string text;     // the stored text
    std::string display;  // what the cell shows, in full (a number too wide shows '#'s)
    int8_t access = 0;    // the cell's GRID_ACCESS_... level
    int8_t type = 0;      // the column's GRID_TYPE_...
    bool selected = false;
    bool cursor = false;
};

class HostGridReader {
  public:
    virtual ~HostGridReader() = default;

    // The grid whose image view this gadget is; 0 when none.
    virtual int32_t GridOfImageView(int32_t imageView) const = 0;
    // The grid's image view gadget; 0 for an unknown grid.
    virtual int32_t ImageViewOf(int32_t grid) const = 0;
    // The name the application gave the grid for assistive technology; "" when none.
    virtual std::string Name(int32_t grid) const = 0;
    virtual int ColumnCount(int32_t grid) const = 0;
    virtual int RowCount(int32_t grid) const = 0;  // data rows, the totals row not counted
    virtual bool ColumnHidden(int32_t grid, int column) const = 0;
    // The cell; facts of an empty cell for indexes outside the grid.
    virtual HostCellFacts CellFacts(int32_t grid, int column, int row) const = 0;
    // The grid's own GRID_ACCESS_... level and whether it takes input and edits at all.
    virtual int GridAccess(int32_t grid) const = 0;
    virtual bool ColumnHeadersShown(int32_t grid) const = 0;
    virtual bool RowHeadersShown(int32_t grid) const = 0;
    virtual std::string ColumnHeader(int32_t grid, int column) const = 0;
    // The row header as it shows: its text, else the row's number counted from 1.
    virtual std::string RowHeader(int32_t grid, int row) const = 0;
    // Whether the totals row shows, and a column's total as it shows ("" for columns not summed).
    virtual bool TotalsShown(int32_t grid) const = 0;
    virtual std::string TotalText(int32_t grid, int column) const = 0;
    // The cursor cell; false when the grid has none.
    virtual bool Cursor(int32_t grid, int& column, int& row) const = 0;
    // The selection's corners, top-left and bottom-right; false when the grid has no cursor.
    virtual bool Selection(int32_t grid, int& column1, int& row1, int& column2,
                           int& row2) const = 0;
    // Whether the grid takes the keyboard (the window's keys go to it).
    virtual bool HasKeyboard(int32_t grid) const = 0;
    // Where a cell lies in the image view: row RowCount() is the totals row, column or row -1 a
    // header; false when it is not in view.
    virtual bool CellRect(int32_t grid, int column, int row, HostCellRect& rect) const = 0;
    // The cell under a point of the image view, numbered as CellRect numbers them; false when
    // none is there (a border, a detail area, past the last column or row).
    virtual bool CellAtPoint(int32_t grid, int x, int y, int& column, int& row) const = 0;
    // The gadget shown in the detail area under the row while it is expanded; 0 when none.
    virtual int32_t ExpandedDetailGadget(int32_t grid, int row) const = 0;
};

// The reader the core installed; nullptr before the grids start.
void HostInstallGridReader(const HostGridReader* reader);
const HostGridReader* HostInstalledGridReader();
