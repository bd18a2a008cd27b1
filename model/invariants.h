// A check of the invariants that tie the records of every grid together, for tests and fuzzers
// to run after each operation.
#pragma once

#include <string>

namespace gridgadget {

// "" when every invariant holds, otherwise a description of the first one broken.
std::string CheckGridInvariants();
// Every open editor's gadget still exists. The library never leaves it otherwise, but an
// application may free the gadget under an open editor (the commit then stores nothing), so
// random operation runs, which do that on purpose, do not check it.
std::string CheckOpenEditorsExist();

}  // namespace gridgadget
