// A long seeded random run of grid calls and user events over four grids, one a child grid,
// with the model's invariants checked after every step and, now and then, every grid's frame
// compared with a repaint from scratch. GRID_SOAK_SEED replays a run,
// GRID_SOAK_STEPS changes its length.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <deque>
#include <random>

#include "model/invariants.h"
#include "support/operations.h"
#include "support/paint_check.h"

namespace {

uint64_t EnvNumber(const char* name, uint64_t fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

TEST(Soak, RandomOperationsKeepTheModelConsistent) {
    uint64_t seed = EnvNumber(
        "GRID_SOAK_SEED",
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    uint64_t steps = EnvNumber("GRID_SOAK_STEPS", 200000);
    std::printf("soak: seed %llu, %llu steps (replay with GRID_SOAK_SEED=%llu)\n",
                static_cast<unsigned long long>(seed), static_cast<unsigned long long>(steps),
                static_cast<unsigned long long>(seed));
    std::mt19937_64 random(seed);
    ByteSource next = [&random](uint32_t bound) {
        return bound == 0 ? 0u : static_cast<uint32_t>(random() % bound);
    };
    OperationWorld world = SetUpWorld();
    std::deque<std::string> recent;  // the last steps, for the report
    for (uint64_t step = 0; step < steps; ++step) {
        recent.push_back(RunOneOperation(world, next));
        if (recent.size() > 12) recent.pop_front();
        std::string broken = CheckGridInvariants();
        if (broken.empty() && step % EnvNumber("GRID_SOAK_PAINT_EVERY", 97) == 0)
            broken = CheckBandsOfAllGrids();
        if (!broken.empty()) {
            std::string log;
            for (const std::string& name : recent) log += " " + name;
            FAIL() << "step " << step << " of seed " << seed << ": " << broken
                   << "\nlast steps:" << log;
        }
        if (step % 5000 == 4999) world = SetUpWorld();  // start over now and then
    }
}

}  // namespace
