// CheckedRun::Step -> StepWatchdog::Begin -> RunOneOperation (EditOracle hooked into every
// event) -> StepWatchdog::End -> Check: invariants, CPU time, unaddressed grids, edits.
#include "support/oracles.h"

#include "model/invariants.h"
#include "support/step_budget.h"

namespace gridgadget {

// Runs operations one at a time and reports the first rule each one broke. The fingerprints taken
// after one step are the baseline for the next, so a change is blamed on the step that made it.
// The hooks capture this object and replace those already in the world, which must outlive the
// run.
CheckedRun::CheckedRun(OperationWorld& world, double maxStepCpuMilliseconds)
    : world_(world), maxCpu_(maxStepCpuMilliseconds), prints_(FingerprintGrids()) {
    world_.hooks.before = [this] { edits_.BeforeEvent(); };
    world_.hooks.after = [this](const EventReport& report) { edits_.AfterEvent(report); };
    world_.hooks.starting = [this](const std::string& name) {
        StepWatchdog::Name("step " + std::to_string(steps_) + " (" + name + ")");
    };
}

CheckedRun::~CheckedRun() {
    // The lambdas hold this, so an event after the run would otherwise call into a destroyed
    // object.
    world_.hooks = EventHooks{};
}

std::string CheckedRun::Step(const ByteSource& next) {
    StepWatchdog::Begin("step " + std::to_string(steps_) + ", after " + last_);
    double start = ThreadCpuMilliseconds();
    OperationStep step = RunOneOperation(world_, next);
    double used = ThreadCpuMilliseconds() - start;
    // Ended before Check, so that the checks' own time and heap don't count against the step.
    StepWatchdog::End();
    last_ = step.name;
    std::string broken = Check(step, used);
    ++steps_;
    return broken.empty() ? ""
                          : "step " + std::to_string(steps_ - 1) + " (" + last_ + "): " + broken;
}

std::string CheckedRun::Check(const OperationStep& step, double cpuMilliseconds) {
    std::string broken = CheckGridInvariants();
    if (broken.empty() && maxCpu_ > 0 && cpuMilliseconds > maxCpu_)
        broken = "took " + std::to_string(static_cast<long>(cpuMilliseconds)) + " ms of CPU time";
    Fingerprints after = FingerprintGrids();
    if (broken.empty()) broken = CompareUnaddressed(prints_, after, step.grids);
    // Replaced even after a failure, so the next step isn't blamed for the same change.
    prints_ = std::move(after);
    edits_.AfterStep();
    std::string edit = edits_.TakeFinding();
    return broken.empty() ? edit : broken;
}

}  // namespace gridgadget
