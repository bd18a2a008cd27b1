// A virtual grid: a billion rows of a ledger computed on demand. The grid asks its source only
// for the cells it draws, so it opens, pages and jumps to the last row as fast as a grid of a
// hundred rows, in the same memory. Edits go back to the source, which keeps them in a map.
// Writes a picture of the window at the last row to the first argument (virtual_grid.png).
#include <gridgadget/data_source.h>
#include <gridgadget/grid.h>
#include <gridgadget/headless_host.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>

// Row r: an entry number, an amount computed from it, and a note a person may edit.
class Ledger : public GridDataSource {
  public:
    int64_t RowCount() override { return 1000000000; }
    void CellText(int column, int64_t row, std::string& text) override {
        auto edited = notes_.find(row);
        if (column == 0) text = "Entry " + std::to_string(row + 1);
        if (column == 1) text = std::to_string(row * 7919 % 100000) + ".25";
        if (column == 2) text = edited != notes_.end() ? edited->second : "";
    }
    bool SetCellText(int column, int64_t row, std::string_view text) override {
        if (column != 2) return false;  // entries and amounts are computed: only notes change
        notes_[row] = std::string(text);
        return true;
    }

  private:
    std::map<int64_t, std::string> notes_;
};

int main(int argc, char** argv) {
    const char* picture = argc > 1 ? argv[1] : "virtual_grid.png";
    UseHeadlessHost();
    Grid_Init();
    GridWindow = 0;
    HostOpenWindow(GridWindow, 0, 0, 460, 220, "Ledger");
    HostCreateGadgetList(GridWindow);
    int grid = Grid_Create(-1, 10, 10, 440, 200, 3, 0);
    Grid_SetColumnHeaderVisible(grid, 1);
    Grid_SetRowHeaderVisible(grid, 1);
    Grid_SetRowHeaderWidth(grid, 90);  // room for "1000000000"
    const char* headers[] = {"Entry", "Amount", "Note"};
    for (int c = 0; c < 3; ++c) Grid_SetColumnHeader(grid, c, headers[c]);
    Grid_SetColumnWidth(grid, 0, 130);
    Grid_SetColumnType(grid, 1, GRID_TYPE_NUMBER);
    Ledger ledger;
    Grid_SetDataSource(grid, &ledger);

    const int64_t last = ledger.RowCount() - 1;
    Grid_SetCursor64(grid, 2, last);  // the last row, as Ctrl+End goes there
    bool refused = Grid_SetCellText(grid, 0, 5, "x") == -1;
    Grid_SetCellText(grid, 2, static_cast<int>(last), "checked");
    bool saved = HeadlessSaveWindowPng(GridWindow, picture);
    std::string note = Grid_GetCellText(grid, 2, static_cast<int>(last));
    std::printf("%s %s: %d rows, cursor on row %lld, note \"%s\"\n",
                saved ? "wrote" : "could not write", picture, Grid_GetRowCount(grid),
                static_cast<long long>(Grid_GetCursorRow64(grid)), note.c_str());
    bool ok = saved && refused && note == "checked" && Grid_GetCursorRow64(grid) == last &&
              Grid_GetFirstVisibleRow64(grid) > last - 20;
    Grid_SetDataSource(grid, nullptr);  // the grid must not outlive what it reads
    UninstallHost();
    return ok ? 0 : 1;
}
