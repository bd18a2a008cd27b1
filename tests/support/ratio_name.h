// Names of the cases of a test run at several device pixel ratios.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace gridgadget {

// "x1", "x2", "x1_5".
inline std::string RatioName(const testing::TestParamInfo<double>& info) {
    char name[16];
    std::snprintf(name, sizeof name, "x%g", info.param);
    std::string text = name;
    for (char& c : text)
        if (c == '.') c = '_';
    return text;
}

}  // namespace gridgadget
