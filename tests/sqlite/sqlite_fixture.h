// Databases made for the tests in a scratch folder, and a second connection of the test's own.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace gridgadget {

// A folder of its own, removed with whatever the test left in it.
class ScratchFolder {
  public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    std::string File(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

// A connection beside the source's: makes tables, changes rows, holds locks, checks.
class RawDatabase {
  public:
    explicit RawDatabase(const std::string& path);
    ~RawDatabase();
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;
    // Runs the statements; a failure fails the test and answers false.
    bool Run(const std::string& sql);
    // The first column of the first row as text ("" for NULL or no row).
    std::string Text(const std::string& sql);
    int64_t Integer(const std::string& sql);

  private:
    sqlite3* db_ = nullptr;
};

// A table t(id INTEGER PRIMARY KEY, label TEXT, amount REAL, n INTEGER) of rows with
// ids 1..count, or, gapped, ids 3i + i % 3 (i = 1..count); label "row ID", amount ID / 4,
// n ID * 37 % 1000.
void MakeNumberedTable(RawDatabase& db, int64_t count, bool gapped);
int64_t NumberedId(int64_t row, bool gapped);

}  // namespace gridgadget
