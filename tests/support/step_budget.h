// What one step of a run may cost: CPU time of the calling thread, heap bytes in use, and a
// watchdog for the steps that never end, swallow the memory or run too long on the CPU, which
// no check after the step could see (or could see only by reading the thread's CPU clock twice
// a step, a system call each).
#pragma once

#include <cstddef>
#include <string>

namespace gridgadget {

// Milliseconds of CPU time the calling thread has used; a loaded machine does not add to it.
double ThreadCpuMilliseconds();
// Heap bytes in use: the sanitizer allocator's count in sanitizer builds, glibc's otherwise.
size_t HeapBytesInUse();

// A thread that aborts the process on the watched thread, so that the report shows that
// thread's stack, when a step runs for kHangSeconds of wall time (blocked in a read, say), holds
// kBurstBytes more heap than when it began, or uses more CPU time than its budget.
class StepWatchdog {
  public:
    static constexpr int kHangSeconds = 30;
    // A step of this library holds a few megabytes at most: texts of a megabyte copied a few
    // times, a clipboard of all cells, the grids' images. A decoded 8192 x 8192 picture (256 MB)
    // or a read of an endless file is far past it.
    static constexpr size_t kBurstBytes = size_t{192} << 20;
    // How often the watchdog looks; the CPU time a step used before the watchdog first saw it
    // running is not counted, so a step is reported once it used its budget plus at most this.
    static constexpr int kPollMilliseconds = 20;

    // Starts watching the calling thread for step number step, which follows the step named
    // after; maxCpuMilliseconds 0 leaves the step's CPU time unbounded.
    static void Begin(long step, const std::string& after, double maxCpuMilliseconds = 0);
    // A better label, once the step knows what it does.
    static void Name(long step, const std::string& name);
    static void End();
};

}  // namespace gridgadget
