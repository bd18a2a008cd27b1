// The set-up before any input of the targets that start each input on a fresh host
// (fuzz_world.h): the headless host and its window, made once.
#include "fuzz/fuzz_input.h"
#include "fuzz/fuzz_world.h"

void gridgadget::PrepareFuzzTarget() {
    FreshHost();
}
