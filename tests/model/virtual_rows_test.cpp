// A virtual grid's window after a write the source took: it holds what the source keeps, which
// a source may store in its own form (a database column of integers keeps "007" as 7).
#include <gtest/gtest.h>

#include "interact/shortcuts.h"
#include "support/virtual_fixture.h"

namespace gridgadget {
namespace {

// Keeps a number without its leading zeros and any other text as given.
class NumberKeepingSource : public CountingSource {
  public:
    using CountingSource::CountingSource;
    bool SetCellText(int column, int64_t row, std::string_view text) override {
        size_t zeros = text.find_first_not_of('0');
        bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
        if (digits) text = zeros == std::string_view::npos ? "0" : text.substr(zeros);
        return CountingSource::SetCellText(column, row, text);
    }
};

class VirtualWrite : public VirtualGrid {
  protected:
    void SetUp() override {
        VirtualGrid::SetUp();
        Open(100);
        Grid_SetDataSource(grid, nullptr);
        source = std::make_unique<NumberKeepingSource>(100);
        Grid_SetDataSource(grid, source.get());
        Grid_Redraw(grid);  // the shown cells are fetched
    }
};

TEST_F(VirtualWrite, TheWindowHoldsWhatTheSourceKept) {
    struct Case {
        const char* written;
        const char* kept;
    };
    for (const Case& c : {Case{"007", "7"}, {"000", "0"}, {"x07", "x07"}, {"", ""}}) {
        ASSERT_EQ(Grid_SetCellText(grid, 1, 2, c.written), 0) << c.written;
        EXPECT_EQ(source->edits.at({1, 2}), c.kept);
        EXPECT_EQ(Grid_GetCellText(grid, 1, 2), c.kept) << "written " << c.written;
    }
}

TEST_F(VirtualWrite, AnEditorCommitShowsWhatTheSourceKept) {
    Grid_SetCursor(grid, 2, 3);
    HeadlessTypeText("0042");  // typed over the cell: the editor opens with it
    DispatchAll();
    ASSERT_EQ(Menu(GRID_MENU_ENTER), GRID_EVENT_EDIT_COMMITTED);
    EXPECT_EQ(Grid_GetCellText(grid, 2, 3), "42");
    ASSERT_EQ(Grid_Undo(grid), 1);
    EXPECT_EQ(Grid_GetCellText(grid, 2, 3), CountingSource::Computed(2, 3));
}

}  // namespace
}  // namespace gridgadget
