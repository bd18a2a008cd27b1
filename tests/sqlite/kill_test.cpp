// A program killed in the middle of a burst of edits: the database passes its integrity check
// and holds every edit the program was told had been written.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>

#include "gridgadget/sqlite_source.h"
#include "sqlite/sqlite_fixture.h"

using namespace gridgadget;

namespace {

constexpr int64_t kEditedRows = 50;
constexpr int kReportedBeforeKill = 300;

// Edits label of row i % kEditedRows to "edit i", i = 0, 1, ..., and writes i to the pipe
// after each edit the source accepted. Never returns.
[[noreturn]] void EditForever(const std::string& path, int report) {
    SqliteSource source(path, "t");
    for (int32_t i = 0;; ++i) {
        if (source.SetCellText(1, i % kEditedRows, "edit " + std::to_string(i)) &&
            write(report, &i, sizeof i) != sizeof i)
            _exit(1);
    }
}

TEST(SqliteKill, EveryReportedEditSurvivesAKill) {
    ScratchFolder folder;
    std::string path = folder.File("k.db");
    {
        RawDatabase raw(path);
        MakeNumberedTable(raw, 1000, false);
    }
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeEnds[0]);
        EditForever(path, pipeEnds[1]);
    }
    close(pipeEnds[1]);
    std::map<int64_t, int32_t> lastReported;  // row: the last edit reported for it
    int reported = 0;
    int32_t edit;
    while (reported < kReportedBeforeKill && read(pipeEnds[0], &edit, sizeof edit) == sizeof edit) {
        lastReported[edit % kEditedRows] = edit;
        ++reported;
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
    // Reports written before the kill are still in the pipe.
    while (read(pipeEnds[0], &edit, sizeof edit) == sizeof edit)
        lastReported[edit % kEditedRows] = edit;
    close(pipeEnds[0]);
    ASSERT_EQ(reported, kReportedBeforeKill);

    RawDatabase raw(path);
    EXPECT_EQ(raw.Text("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(raw.Integer("SELECT count(*) FROM t"), 1000);
    for (auto [row, last] : lastReported) {
        // The row holds its last reported edit or one written after it, never an older one.
        std::string label = raw.Text("SELECT label FROM t WHERE id = " + std::to_string(row + 1));
        ASSERT_EQ(label.rfind("edit ", 0), 0u) << label;
        EXPECT_GE(std::stoi(label.substr(5)), last) << "row " << row;
    }
}

}  // namespace
