// A fresh headless host with the grids' window open, and an emptied grid model, for each test.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "api/public_entry.h"
#include "gridgadget/grid.h"
#include "gridgadget/headless_host.h"
#include "host/headless/headless_backend.h"
#include "host/raster.h"
#include "model/grid_registry.h"
#include "model/invariants.h"
#include "support/ratio_name.h"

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

// The same tests at 1 and at 2 device pixels per logical pixel (INSTANTIATE_AT_BOTH_RATIOS): a
// test that reads pixels by logical coordinates (HeadlessPixel) runs unchanged at either; one
// that reads the picture's own pixels maps its coordinates with Device.
class RatioGridTest : public GridTest, public testing::WithParamInterface<double> {
  protected:
    void SetUp() override {
        GridTest::SetUp();
        ASSERT_TRUE(HeadlessSetDevicePixelRatio(GetParam()));
    }
    static double Ratio() { return GetParam(); }
    // A logical coordinate or length in the picture's device pixels, rounded as the grid draws.
    static int Device(int v) { return static_cast<int>(ToDevice(v, GetParam())); }
    // A snapshot's file name at this ratio: as given at 1, "name_x2.png" at 2.
    static std::string AtThisRatio(const std::string& file) {
        if (GetParam() == 1.0) return file;
        size_t dot = file.rfind('.');
        return file.substr(0, dot) + "_x" + std::to_string(static_cast<int>(GetParam())) +
               file.substr(dot);
    }
};

#define INSTANTIATE_AT_BOTH_RATIOS(suite) \
    INSTANTIATE_TEST_SUITE_P(AtRatio, suite, testing::Values(1.0, 2.0), RatioName)

// Runs internal steps as a public call runs them: the apply point at its end fits the views they
// moved and paints once.
template <class Steps>
void AsOnePublicCall(Steps steps) {
    ApplyChangesAtExit apply;
    steps();
}

}  // namespace gridgadget
