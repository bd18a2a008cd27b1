// Every check the soak run and the operation fuzzer make around each operation: the model's
// invariants, the grids the operation did not address (cells, access levels, column and row
// records, settings unchanged), where edits land, optionally the step's CPU time, and, through
// the watchdog, steps that never end or swallow the memory. support/world_memory.h checks what
// a whole world leaves behind.
#pragma once

#include <string>

#include "support/edit_oracle.h"
#include "support/grid_snapshot.h"
#include "support/operations.h"

namespace gridgadget {

class CheckedRun {
  public:
    // maxStepCpuMilliseconds 0: the steps' CPU time is not bounded.
    CheckedRun(OperationWorld& world, double maxStepCpuMilliseconds);
    CheckedRun(const CheckedRun&) = delete;
    CheckedRun& operator=(const CheckedRun&) = delete;
    ~CheckedRun();

    // Runs one operation chosen by next and checks it; "" or what broke, naming the step.
    std::string Step(const ByteSource& next);
    const std::string& LastStep() const { return last_; }

  private:
    std::string Check(const OperationStep& step, double cpuMilliseconds);

    OperationWorld& world_;
    double maxCpu_;
    EditOracle edits_;
    Fingerprints prints_;
    std::string last_ = "set-up";
    long steps_ = 0;
};

}  // namespace gridgadget
