// CheckedRun::Step -> StepWatchdog::Begin (hang, burst of heap, CPU time) -> RunOneOperation
// (EditOracle hooked into every event) -> StepWatchdog::End -> Check: invariants, the virtual
// grid's cells against its source, unaddressed grids, edits.
#include "support/oracles.h"

#include <utility>

#include "model/invariants.h"
#include "model/virtual_rows.h"
#include "support/step_budget.h"

namespace gridgadget {

// The fingerprints taken here are what the first step's grids are compared with.
CheckedRun::CheckedRun(OperationWorld& world, double maxStepCpuMilliseconds)
    : world_(world), maxCpu_(maxStepCpuMilliseconds), prints_(FingerprintGrids()) {
    // The hooks capture this, so the run must stay at its address while they are set; the
    // destructor clears them.
    world_.hooks.before = [this] { edits_.BeforeEvent(); };
    world_.hooks.after = [this](const EventReport& report) { edits_.AfterEvent(report); };
    world_.hooks.starting = [this](const std::string& name) { StepWatchdog::Name(steps_, name); };
}

CheckedRun::~CheckedRun() {
    world_.hooks = EventHooks{};
}

std::string CheckedRun::Step(const ByteSource& next) {
    // The operation is not chosen yet, so the watchdog gets the previous one's name; the starting
    // hook passes the new name.
    StepWatchdog::Begin(steps_, last_, maxCpu_);
    RunOneOperation(world_, next, step_);
    StepWatchdog::End();
    last_ = step_.name;
    // Runs after End, so the checks do not count towards the step's budget.
    std::string broken = Check(step_);
    ++steps_;
    return broken.empty() ? ""
                          : "step " + std::to_string(steps_ - 1) + " (" + last_ + "): " + broken;
}

std::string CheckedRun::Check(const OperationStep& step) {
    std::string broken = CheckGridInvariants();
    // The grid may be gone or no longer virtual by now; either skips the comparison.
    if (broken.empty() && world_.source)
        if (GridRecord* g = PeekGrid(world_.virtualGrid); g && IsVirtual(*g))
            broken = CheckVirtualGrid(*g, *world_.source);
    // Taken even after a failure, so that the next step is compared with this state.
    FingerprintGrids(after_);
    if (broken.empty()) broken = CompareUnaddressed(prints_, after_, step.grids);
    std::swap(prints_, after_);
    edits_.AfterStep();
    std::string edit = edits_.TakeFinding();
    // An edit finding is reported only when nothing else broke.
    return broken.empty() ? edit : broken;
}

}  // namespace gridgadget
