// The checks of support/oracles.h on scripted operations: what a call may change by design
// passes, so that a long run stops only at a fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <chrono>
#include <thread>

#include "gridgadget/grid.h"
#include "support/oracles.h"
#include "support/step_budget.h"

using namespace gridgadget;

namespace {

// Answers the numbers given, in order, then 0.
ByteSource Script(std::vector<uint32_t> answers) {
    return [answers, at = size_t{0}](uint32_t bound) mutable -> uint32_t {
        uint32_t value = at < answers.size() ? answers[at++] : 0;
        return bound == 0 ? 0 : value % bound;
    };
}

bool Has(const std::vector<int>& grids, int grid) {
    return std::find(grids.begin(), grids.end(), grid) != grids.end();
}

class OracleTest : public testing::Test {
  protected:
    // Three grids nested in each other's expanded rows, each entered: the world's first grid
    // shows its child grid in row 2, the child shows the world's second grid in its row 0, and
    // that one shows its detail text field in row 1.
    void SetUp() override {
        world_ = SetUpWorld();
        parent_ = world_.grids[0];
        child_ = world_.child;
        inner_ = world_.grids[1];
        Grid_SetRowGadgetMode(child_, 1);
        Grid_SetRowGadget(child_, 0, inner_, 40, 1);
        for (auto [grid, row] : {std::pair{inner_, 1}, {child_, 0}, {parent_, 2}}) {
            Grid_SetCursor(grid, 0, row);
            ASSERT_EQ(Grid_PerformEvent(grid, GRID_EVENT_ROW_EXPANDED), 1);
        }
        ASSERT_EQ(Grid_GetActiveGrid(), child_);
    }
    void TearDown() override { TearDownWorld(world_); }

    OperationWorld world_;
    int parent_ = 0, child_ = 0, inner_ = 0;
};

// A cursor move in the parent collapses the row showing the child, and first every row
// expanded inside the child and inside the grid the child shows.
TEST_F(OracleTest, CursorMoveInTheParentMayCollapseTheRowsOfItsNestedGrids) {
    CheckedRun run(world_, 0);
    // Not "no grid", the first grid, Grid_SetCursor, column 1, row 4.
    std::string broken = run.Step(Script({1, 0, 15, 1, 1, 1, 4}));
    ASSERT_EQ(run.LastStep(), "SetCursor");
    EXPECT_EQ(broken, "");
    EXPECT_EQ(Grid_GetActiveGrid(), parent_);
}

// Which grids count as addressed: the nested ones from the outside in, the parent from an
// entered child, never a grid beside them.
TEST_F(OracleTest, ACallMayChangeTheGridsInsideItAndTheParentOfAnEnteredChild) {
    int beside = world_.grids[2];
    struct Case {
        int grid;
        std::vector<int> may, mayNot;
    };
    for (const Case& c : {Case{parent_, {parent_, child_, inner_}, {beside}},
                          Case{child_, {child_, inner_, parent_}, {beside}},
                          Case{inner_, {inner_, child_}, {parent_, beside}},
                          Case{beside, {beside}, {parent_, child_, inner_}}}) {
        std::vector<int> grids;
        AddGridsACallMayChange(grids, c.grid);
        for (int grid : c.may) EXPECT_TRUE(Has(grids, grid)) << c.grid << " may change " << grid;
        for (int grid : c.mayNot)
            EXPECT_FALSE(Has(grids, grid)) << c.grid << " may not change " << grid;
    }
}

// The operation that fits a column by a double click lands in the grab zone right of a
// column's left edge in the header, which fits the column left of it.
TEST(OperationTest, DoubleClickInTheGrabZoneFitsTheColumnLeftOfIt) {
    OperationWorld world = SetUpWorld();
    int grid = world.grids[0];
    Grid_SetCellText(grid, 0, 0, "a text far wider than the column");
    Grid_SetColumnWidth(grid, 0, 20);  // the second column shows in the small grid
    {
        CheckedRun run(world, 0);
        // Not "no grid", the first grid, the double click, the second column drawn, one pixel
        // right of its left edge, five pixels down the header.
        EXPECT_EQ(run.Step(Script({1, 0, 45, 1, 1, 5})), "");
        ASSERT_EQ(run.LastStep(), "DoubleClickBorder");
    }
    // The click before the double click drags the border a pixel; fitting takes the text.
    EXPECT_GT(Grid_GetColumnWidth(grid, 0), 40);
    TearDownWorld(world);
}

// The watchdog counts the CPU time of a step, not its wall time: a step that waits passes, one
// that computes past its budget stops the run on its own stack.
TEST(StepWatchdogDeathTest, AStepPastItsCpuBudgetAborts) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    constexpr double kBudget = 30;
    StepWatchdog::Begin(1, "Wait", kBudget);
    std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(4 * kBudget)));
    StepWatchdog::End();
    EXPECT_DEATH(
        {
            StepWatchdog::Begin(2, "SetCursor", kBudget);
            double start = ThreadCpuMilliseconds();
            while (ThreadCpuMilliseconds() - start < 20 * kBudget) {
            }
            StepWatchdog::End();
        },
        "step 2, after SetCursor: used more CPU time than the step's budget");
}

}  // namespace
