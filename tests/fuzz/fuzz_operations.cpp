// The input bytes decoded into a sequence of public grid calls and user events over several
// grids, a child grid among them, with the model's invariants checked after every step.
#include <cstdint>
#include <cstdio>

#include "model/invariants.h"
#include "support/operations.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    size_t at = 0;
    ByteSource next = [&](uint32_t bound) -> uint32_t {
        if (bound == 0 || at >= size) return 0;
        uint32_t value = data[at++];
        if (bound > 256 && at < size) value = value << 8 | data[at++];
        return value % bound;
    };
    OperationWorld world = SetUpWorld();
    for (int step = 0; at < size && step < 4000; ++step) {
        const std::string name = RunOneOperation(world, next);
        std::string broken = CheckGridInvariants();
        if (!broken.empty()) {
            std::fprintf(stderr, "after %s (step %d): %s\n", name.c_str(), step, broken.c_str());
            __builtin_trap();
        }
    }
    return 0;
}
