// Entry point of the backend scenarios: Qt runs on its offscreen platform unless told otherwise.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "gridgadget/host.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);  // one application for every test; hosts come and go
    int result = RUN_ALL_TESTS();
    UninstallHost();
    return result;
}
