// A check of the invariants that tie the records of every grid together, for tests and fuzzers
// to run after each operation.
#pragma once

#include <string>

namespace gridgadget {

// "" when every invariant holds, otherwise a description of the first one broken.
std::string CheckGridInvariants();

}  // namespace gridgadget
