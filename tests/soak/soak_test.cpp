// A long seeded random run of grid calls and user events over four stored grids, one a child
// grid, and a virtual grid over a source the checks know, with every check of support/oracles.h
// after every step and, now and then, every grid's frame compared with a repaint from scratch;
// each world, torn down, must leave no picture or gadget and only a bounded heap behind.
// GRID_SOAK_SEED replays a run, GRID_SOAK_STEPS changes its length. Steps have no CPU time bound
// here, as no test times what it tests; the operation fuzzer has one.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <random>

#include "support/oracles.h"
#include "support/paint_check.h"
#include "support/world_memory.h"

using namespace gridgadget;

namespace {

constexpr uint64_t kStepsPerWorld = kMaxWorldOperations;  // start over now and then

uint64_t EnvNumber(const char* name, uint64_t fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

TEST(Soak, RandomOperationsKeepTheModelConsistent) {
    uint64_t seed = EnvNumber(
        "GRID_SOAK_SEED",
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    uint64_t steps = EnvNumber("GRID_SOAK_STEPS", 200000);
    uint64_t paintEvery = EnvNumber("GRID_SOAK_PAINT_EVERY", 97);
    std::printf("soak: seed %llu, %llu steps (replay with GRID_SOAK_SEED=%llu)\n",
                static_cast<unsigned long long>(seed), static_cast<unsigned long long>(steps),
                static_cast<unsigned long long>(seed));
    std::mt19937_64 random(seed);
    ByteSource next = [&random](uint32_t bound) {
        return bound == 0 ? 0u : static_cast<uint32_t>(random() % bound);
    };
    WarmUpWorlds();
    WorldMark mark = MarkWorld();
    OperationWorld world = SetUpWorld(true);
    auto run = std::make_unique<CheckedRun>(world, 0);
    for (uint64_t step = 0; step < steps; ++step) {
        std::string broken = run->Step(next);
        if (broken.empty() && step % paintEvery == 0) broken = CheckBandsOfAllGrids();
        if (broken.empty() && (step % kStepsPerWorld == kStepsPerWorld - 1 || step + 1 == steps)) {
            run.reset();
            TearDownWorld(world);
            world = OperationWorld{};
            broken = CheckWorldLeftovers(mark);
            mark = MarkWorld();
            world = SetUpWorld(true);
            run = std::make_unique<CheckedRun>(world, 0);
        }
        ASSERT_TRUE(broken.empty()) << "seed " << seed << ", run step " << step << " ("
                                    << run->LastStep() << "): " << broken;
    }
    run.reset();
    TearDownWorld(world);
}

}  // namespace
