// libFuzzer's set-up hook for the targets that read their input through fuzz_input.h.
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gridgadget::PrepareFuzzTarget();
    return 0;
}
