// Rows whose cells were not written since the last frame take that frame's cell keys instead of
// hashing their cells again. Each kind of write a row's cells can see, alone or several between
// two frames, must still show: the frame after it equals a repaint of every band.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "gridgadget/host.h"
#include "support/grid_fixture.h"
#include "support/paint_check.h"

using namespace gridgadget;

namespace {

// Checks that a grid frame drawn after writes matches a full repaint. A table pairs a name with a
// function that writes to the grid, and the loop at the end runs them in turn: build a fresh grid
// that has already been drawn, apply the writes, then compare its bands. The fixture holds the
// grid's number, which the writes reach through the reference they are given.
constexpr int kColumns = 5, kRows = 40;

class RowCellKeys : public GridTest {
  public:
    // A fresh grid, drawn twice: the second frame takes its rows' keys from the first.
    void MakeGrid() {
        if (grid != 0) Grid_Free(grid);
        grid = Grid_Create(-1, 0, 0, 500, 300, kColumns, kRows);
        // The text r * 10 + c is different in every cell, as c stays below 10, so a moved or stale
        // row can be told from its neighbours. Column 2 of row 3 holds "32", the text that "same
        // text again" writes back.
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c)
                Grid_SetCellText(grid, c, r, std::to_string(r * 10 + c));
        Grid_SetColumnType(grid, 1, GRID_TYPE_NUMBER);
        // A sum makes one cell's text matter outside its own row: column 1 adds up to 7840, and
        // "99" in place of row 4's "41" makes it 7898.
        Grid_SetColumnSum(grid, 1, 1);
        Grid_SetActiveGrid(grid, 1);
        Grid_SetCursor(grid, 0, 0);
        Grid_Redraw(grid);
        Grid_Redraw(grid);
    }
    // Several writes with no frame between them.
    void Unpainted(const std::function<void()>& writes) {
        // With redraw on, the first write could get a frame of its own, and the case would test no
        // more than single writes.
        Grid_SetRedraw(grid, 0);
        writes();
        Grid_SetRedraw(grid, 1);
    }
    // 0 until the first MakeGrid, which is why that skips the free then.
    int grid = 0;
};

TEST_F(RowCellKeys, EveryKindOfWriteShowsInTheNextFrame) {
    struct Case {
        const char* name;
        // Takes the fixture, not a grid number: the table is built before any grid exists, so the
        // number must be read when the write runs.
        std::function<void(RowCellKeys&)> write;
    };
    const Case cases[] = {
        {"text of a shown cell", [](RowCellKeys& t) { Grid_SetCellText(t.grid, 2, 3, "new"); }},
        {"text of a summed cell", [](RowCellKeys& t) { Grid_SetCellText(t.grid, 1, 4, "99"); }},
        {"the cursor cell's text", [](RowCellKeys& t) { Grid_SetCursorText(t.grid, "cursor"); }},
        {"same text again", [](RowCellKeys& t) { Grid_SetCellText(t.grid, 2, 3, "32"); }},
        {"two rows of one column, no frame between",
         [](RowCellKeys& t) {
             t.Unpainted([&] {
                 Grid_SetCellText(t.grid, 2, 3, "a");
                 // Keeping only the latest write of a column would lose row 3 here.
                 Grid_SetCellText(t.grid, 2, 5, "b");
             });
         }},
        {"one cell twice, no frame between",
         [](RowCellKeys& t) {
             t.Unpainted([&] {
                 Grid_SetCellText(t.grid, 2, 3, "a");
                 Grid_SetCellText(t.grid, 2, 3, "b");
             });
         }},
        {"two columns of two rows, no frame between",
         [](RowCellKeys& t) {
             t.Unpainted([&] {
                 Grid_SetCellText(t.grid, 0, 2, "a");
                 Grid_SetCellText(t.grid, 3, 6, "b");
             });
         }},
        {"access of a shown cell", [](RowCellKeys& t) { Grid_SetCellAccess(t.grid, 2, 3, -1); }},
        {"the cursor cell's access", [](RowCellKeys& t) { Grid_SetCursorAccess(t.grid, -16); }},
        {"access, then text elsewhere, no frame between",
         [](RowCellKeys& t) {
             t.Unpainted([&] {
                 // The later text write in row 7 must not hide the access change in row 2.
                 Grid_SetCellAccess(t.grid, 3, 2, -1);
                 Grid_SetCellText(t.grid, 0, 7, "x");
             });
         }},
        {"paste",
         [](RowCellKeys& t) {
             HostSetClipboardText("p\tq\r\nr\ts");
             Grid_SetCursor(t.grid, 1, 2);
             Grid_PasteClipboard(t.grid);
         }},
        {"undo and redo of an edit",
         [](RowCellKeys& t) {
             Grid_SetCursor(t.grid, 1, 2);
             HostSetClipboardText("7");
             Grid_PasteClipboard(t.grid);
             Grid_Undo(t.grid);
             // Without a frame here, undo and redo could cancel out before the undone state is
             // drawn.
             Grid_Redraw(t.grid);
             Grid_Redo(t.grid);
         }},
        {"sort", [](RowCellKeys& t) { Grid_SortColumn(t.grid, 2, -1); }},
        {"insert a row above", [](RowCellKeys& t) { Grid_InsertRowText(t.grid, 0, "i\nj"); }},
        {"delete a row above", [](RowCellKeys& t) { Grid_DeleteRow(t.grid, 0); }},
        {"insert a column", [](RowCellKeys& t) { Grid_InsertColumnText(t.grid, 1, "c\nd"); }},
        {"delete a column", [](RowCellKeys& t) { Grid_DeleteColumn(t.grid, 1); }},
        {"delete a column and insert one in its room",
         [](RowCellKeys& t) {
             Grid_DeleteColumn(t.grid, 2);
             // The column count is back at 5, so the count alone can't reveal the change.
             Grid_InsertColumnText(t.grid, 2, "e\nf");
         }},
        {"row colour", [](RowCellKeys& t) { Grid_SetRowColor(t.grid, 3, 0x00FF00); }},
        {"column colour", [](RowCellKeys& t) { Grid_SetColumnColor(t.grid, 2, 0x0000FF); }},
        {"selected rows", [](RowCellKeys& t) { Grid_SelectRange(t.grid, 0, 2, 3, 4); }},
        {"column type", [](RowCellKeys& t) { Grid_SetColumnType(t.grid, 3, GRID_TYPE_CHECKBOX); }},
        {"clear the rows", [](RowCellKeys& t) { Grid_ClearRows(t.grid); }},
        {"a row written while scrolled out of view",
         [](RowCellKeys& t) {
             Grid_SetCursor(t.grid, 0, kRows - 1);
             // Row 1 is out of view now, so its last drawn keys predate this text when the cursor
             // brings it back.
             Grid_SetCellText(t.grid, 2, 1, "away");
             Grid_SetCursor(t.grid, 0, 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeGrid();
        c.write(*this);
        EXPECT_EQ(CheckBandsOfGrid(Record(grid)), "");
    }
}

}  // namespace
