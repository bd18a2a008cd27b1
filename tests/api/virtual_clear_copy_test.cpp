// Delete and copy of a virtual grid's selection reach every selected source row, not only the
// rows its window holds, and refuse a selection too large to clear or a text too long to put on
// the clipboard with nothing changed.
#include <gtest/gtest.h>

#include <string>

#include "interact/shortcuts.h"
#include "support/virtual_fixture.h"

namespace gridgadget {
namespace {

constexpr int kFar = 500000000;
constexpr int64_t kBillion = 1000000000;

// Cells of column 0 a megabyte long each: a few hundred rows make a copy too long.
class LongTextSource : public CountingSource {
  public:
    using CountingSource::CountingSource;
    static constexpr size_t kCellBytes = size_t{1} << 20;
    void CellText(int column, int64_t row, std::string& text) override {
        CountingSource::CellText(column, row, text);
        if (column == 0) text.assign(kCellBytes, 'x');
    }
};

class VirtualClearCopy : public VirtualGrid {
  protected:
    void SetUp() override {
        VirtualGrid::SetUp();
        Open(kBillion);
        Grid_SetCursor64(grid, 1, kFar);
    }
    // Another source of the same rows in place of the fixture's.
    void UseSource(std::unique_ptr<CountingSource> other) {
        Grid_SetDataSource(grid, other.get());
        source = std::move(other);
    }
    bool Cleared(int column, int64_t row) {
        auto edit = source->edits.find({column, row});
        return edit != source->edits.end() && edit->second.empty();
    }
};

TEST_F(VirtualClearCopy, DeleteClearsTheSelectedCellsInTheSourceAsOneStep) {
    struct Case {
        const char* name;
        int c1, r1, c2, r2;
        int refusedColumn;  // -1: the source takes every write
        int answer;
        int64_t cleared;  // cells emptied in the source
    };
    const Case cases[] = {
        {"inside the window", 1, kFar, 2, kFar + 2, -1, GRID_EVENT_CELLS_CLEARED, 6},
        {"rows far past the window", 3, kFar - 15000, 3, kFar + 15000, -1, GRID_EVENT_CELLS_CLEARED,
         30001},
        {"a column the source refuses", 1, kFar, 3, kFar + 1, 2, GRID_EVENT_EDIT_REFUSED, 4},
        {"more cells than a clear takes", 0, kFar, 1, kFar + int{GRID_MAX_CLEAR_CELLS / 2}, -1,
         GRID_EVENT_EDIT_REFUSED, 0},
        {"every row", 0, 0, 0, kBillion - 1, -1, GRID_EVENT_EDIT_REFUSED, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        source->edits.clear();
        source->refusedColumns.clear();
        if (c.refusedColumn >= 0) source->refusedColumns.insert(c.refusedColumn);
        Grid_ClearUndo(grid);
        Grid_SelectRange(grid, c.c1, c.r1, c.c2, c.r2);
        source->ResetCounts();
        EXPECT_EQ(Menu(GRID_MENU_DELETE), c.answer);
        EXPECT_EQ(static_cast<int64_t>(source->edits.size()), c.cleared);
        for (int col = c.c1; col <= c.c2; ++col) {
            for (int64_t row = c.r1; c.cleared > 0 && row <= c.r2; ++row)
                ASSERT_EQ(Cleared(col, row), col != c.refusedColumn) << col << "/" << row;
        }
        if (c.cleared == 0) {
            EXPECT_EQ(source->writes, 0) << "a refused clear writes nothing";
            EXPECT_EQ(Grid_CanUndo(grid), 0);
            continue;
        }
        ASSERT_EQ(Grid_Undo(grid), 1) << "one step undoes the whole clear";
        EXPECT_EQ(Grid_CanUndo(grid), 0);
        for (const auto& [cell, text] : source->edits)
            ASSERT_EQ(text, CountingSource::Computed(cell.first, cell.second));
    }
}

// Cells already empty are left alone: the source is not written for them.
TEST_F(VirtualClearCopy, DeleteWritesOnlyCellsThatHoldText) {
    source->edits[{1, kFar}] = "";
    Grid_SelectRange(grid, 1, kFar, 1, kFar + 1);
    source->ResetCounts();
    EXPECT_EQ(Menu(GRID_MENU_DELETE), GRID_EVENT_CELLS_CLEARED);
    EXPECT_EQ(source->writes, 1);
    EXPECT_EQ(Menu(GRID_MENU_DELETE), GRID_EVENT_NONE);
}

TEST_F(VirtualClearCopy, ACopyTooLongForTheClipboardIsRefusedWithNothingPut) {
    struct Case {
        const char* name;
        bool longTexts;
        int c1, r1, c2, r2;
        int answer;
        int64_t mostReads;  // cells the copy may read before it knows
    };
    const Case cases[] = {
        {"a few rows", false, 1, kFar, 2, kFar + 2, 0, 6},
        {"rows far past the window", false, 0, kFar - 20000, 5, kFar + 20000, 0, 240006},
        {"a billion rows", false, 0, 0, 5, kBillion - 1, -1, 0},
        {"a billion rows of one column", false, 3, 0, 3, kBillion - 1, -1, 0},
        {"long cells", true, 0, 0, 1, 399, -1, 2 * 257},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.longTexts) UseSource(std::make_unique<LongTextSource>(kBillion));
        HostSetClipboardText("before");
        Grid_SelectRange(grid, c.c1, c.r1, c.c2, c.r2);
        source->ResetCounts();
        EXPECT_EQ(Grid_CopySelection(grid), c.answer);
        EXPECT_LE(source->reads, c.mostReads);
        std::string clipboard = HostGetClipboardText();
        if (c.answer == 0) {
            EXPECT_NE(clipboard.find(CountingSource::Computed(c.c2, c.r2)), std::string::npos);
        } else {
            EXPECT_EQ(clipboard, "before");
            EXPECT_LT(Record(grid).copyText.capacity(), size_t{1} << 20)
                << "a refused copy holds no memory for its text";
        }
    }
}

}  // namespace
}  // namespace gridgadget
