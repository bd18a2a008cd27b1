// Test entry point: every test program starts on a fresh headless host.
#include <gtest/gtest.h>

#include "host/headless/headless_backend.h"

using namespace gridgadget;

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    UseHeadlessHost();
    return RUN_ALL_TESTS();
}
