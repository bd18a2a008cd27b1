// Where tests write files worth looking at (PNG snapshots).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace gridgadget {

inline std::string TestOutputPath(const std::string& name) {
    const char* dir = std::getenv("GRID_TEST_OUTPUT");
    std::filesystem::path base = dir ? dir : std::filesystem::temp_directory_path();
    std::filesystem::create_directories(base);
    return (base / name).string();
}

}  // namespace gridgadget
