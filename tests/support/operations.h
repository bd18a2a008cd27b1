// Random sequences of public grid calls and user events over a few grids (one a child grid),
// driven by any source of numbers: a seeded generator for the soak run, the input bytes for
// the operation fuzzer.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Numbers in [0, bound); a source may run dry, and then answers 0.
using ByteSource = std::function<uint32_t(uint32_t bound)>;

struct OperationWorld {
    std::vector<int> grids;  // gadget numbers in use, freed ones included
    int child = 0;           // the grid attached as row gadget of the first one
    int32_t detailField = 0; // a text field attached as row gadget of the second grid
};

// A fresh headless host with the grids' window and four grids.
OperationWorld SetUpWorld();
// Performs one operation or event chosen by the source; returns its name for the log.
std::string RunOneOperation(OperationWorld& world, const ByteSource& next);
