// Every check the soak run and the operation fuzzer make around each operation: the model's
// invariants, a virtual grid's cells against its source (support/oracle_source.h), the grids the
// operation did not address (cells, access levels, column and row records, settings unchanged),
// where edits land, and, through the watchdog, steps that never end, swallow the memory or,
// optionally, use more than a bound of CPU time. support/world_memory.h checks what a whole world
// leaves behind.
#pragma once

#include <string>

#include "support/edit_oracle.h"
#include "support/grid_snapshot.h"
#include "support/operations.h"

namespace gridgadget {

class CheckedRun {
  public:
    // A step that uses more than maxStepCpuMilliseconds of CPU time aborts the process on its
    // own stack (the watchdog's report); 0: the steps' CPU time is not bounded.
    CheckedRun(OperationWorld& world, double maxStepCpuMilliseconds);
    CheckedRun(const CheckedRun&) = delete;
    CheckedRun& operator=(const CheckedRun&) = delete;
    ~CheckedRun();

    // Runs one operation chosen by next and checks it; "" or what broke, naming the step.
    std::string Step(const ByteSource& next);
    const std::string& LastStep() const { return last_; }

  private:
    std::string Check(const OperationStep& step);

    OperationWorld& world_;
    double maxCpu_;
    EditOracle edits_;
    OperationStep step_;
    Fingerprints prints_, after_;  // before and after the step; their room is kept
    std::string last_ = "set-up";
    long steps_ = 0;
};

}  // namespace gridgadget
