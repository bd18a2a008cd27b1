// A fresh headless host with the grids' window open, and an emptied grid model, for each test.
#pragma once

#include <gtest/gtest.h>

#include "api/public_entry.h"
#include "gridgadget/grid.h"
#include "host/headless/headless_backend.h"
#include "model/grid_registry.h"
#include "model/invariants.h"

namespace gridgadget {

class GridTest : public testing::Test {
  protected:
    void SetUp() override {
        UseHeadlessHost();
        Grid_Init();
        GridWindow = 0;
        ActiveGrid = 0;
        ASSERT_NE(HostOpenWindow(GridWindow, 0, 0, 800, 400, "TEST-Grid"), 0);
        HostCreateGadgetList(GridWindow);
    }
    // Whatever a test did, the records still fit together.
    void TearDown() override {
        EXPECT_EQ(CheckGridInvariants(), "");
        EXPECT_EQ(CheckOpenEditorsExist(), "");
    }
    // Looks the grid up and returns its record.
    static GridRecord& Record(int gadget) {
        EXPECT_EQ(FindGrid(gadget), 1);
        return CurrentGrid();
    }
};

// Runs internal steps as a public call runs them: the apply point at its end fits the views they
// moved and paints once.
template <class Steps>
void AsOnePublicCall(Steps steps) {
    ApplyChangesAtExit apply;
    steps();
}

}  // namespace gridgadget
