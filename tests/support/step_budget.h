// What one step of a run may cost: CPU time of the calling thread, heap bytes in use, and a
// watchdog for the steps that never end or swallow the memory, which no check after the step
// could see.
#pragma once

#include <cstddef>
#include <string>

namespace gridgadget {

// Milliseconds of CPU time the calling thread has used; a loaded machine does not add to it.
double ThreadCpuMilliseconds();
// Heap bytes in use: the sanitizer allocator's count in sanitizer builds, glibc's otherwise.
size_t HeapBytesInUse();

// A thread that aborts the process on the watched thread, so that the report shows that
// thread's stack, when a step runs for kHangSeconds of wall time (blocked in a read, say) or
// holds kBurstBytes more heap than when it began.
class StepWatchdog {
  public:
    static constexpr int kHangSeconds = 30;
    // A step of this library holds a few megabytes at most: texts of a megabyte copied a few
    // times, a clipboard of all cells, the grids' images. A decoded 8192 x 8192 picture (256 MB)
    // or a read of an endless file is far past it.
    static constexpr size_t kBurstBytes = size_t{192} << 20;

    // Starts watching the calling thread; label names the step for the report.
    static void Begin(const std::string& label);
    // A better label, once the step knows what it does.
    static void Name(const std::string& label);
    static void End();
};

}  // namespace gridgadget
