// The input bytes decoded into a sequence of public grid calls and user events over several
// grids, a child grid among them, with every check of support/oracles.h after every step, a
// bound on each step's CPU time, every grid's frame compared with a repaint from scratch once
// the input's steps are done, and the check of what the input's world leaves behind.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_input.h"
#include "support/oracles.h"
#include "support/paint_check.h"
#include "support/world_memory.h"

using namespace gridgadget;

namespace {

// Far above what any step of these small grids needs under the sanitizers (well under a
// millisecond), far below a repaint that measures a megabyte of text.
constexpr double kMaxStepCpuMilliseconds = 100;
// An input is a short run from a fresh world (scripts/fuzz gives it at most 256 bytes, about
// seven a step): a world costs as much as twenty steps, and an input of a few dozen steps keeps
// a thousand inputs a second; the soak test runs a million steps in one world.
constexpr int kMaxSteps = 48;
// GRID_OPERATIONS_TRACE=1 lists the steps of a replayed input.
const bool kTrace = std::getenv("GRID_OPERATIONS_TRACE") != nullptr;

[[noreturn]] void Found(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    __builtin_trap();
}

}  // namespace

void gridgadget::PrepareFuzzTarget() {
    WarmUpWorlds();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    InputBytes bytes(data, size);
    ByteSource next = bytes.Source();
    WorldMark mark = MarkWorld();
    {
        OperationWorld world = SetUpWorld();
        {
            CheckedRun run(world, kMaxStepCpuMilliseconds);
            for (int step = 0; bytes.Left() && step < kMaxSteps; ++step) {
                std::string broken = run.Step(next);
                if (kTrace) std::fprintf(stderr, "step %d: %s\n", step, run.LastStep().c_str());
                if (!broken.empty()) Found(broken);
            }
            // Once per input: two paints of every grid cost more than most steps.
            std::string stale = CheckBandsOfAllGrids();
            if (!stale.empty()) Found("after " + run.LastStep() + ": " + stale);
        }
        TearDownWorld(world);
    }
    std::string left = CheckWorldLeftovers(mark);
    if (!left.empty()) Found(left);
    return 0;
}
