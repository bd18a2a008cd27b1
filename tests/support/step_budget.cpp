// The watchdog polls every kPollMilliseconds; a step that trips it gets SIGABRT on its own
// thread, where the sanitizers and libFuzzer print the stack of what it was doing.
#include "support/step_budget.h"

#include <malloc.h>
#include <pthread.h>
#include <signal.h>
#include <time.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>

namespace gridgadget {

// Measures CPU time and heap use, and has one background thread abort a step that exceeds its
// limits. All steps share a single Watch, so only one can be watched at a time. The weak symbol is
// null unless a sanitizer runtime defines it, and HeapBytesInUse tests that to choose its counter.
extern "C" size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

namespace {

constexpr int kPollMilliseconds = 20;

struct Watch {
    std::atomic<bool> active{false};
    std::atomic<int64_t> startNs{0};
    std::atomic<size_t> startBytes{0};
    pthread_t watched{};
    std::mutex nameLock;
    std::string label;
};

int64_t WallNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void Trip(Watch& w, const char* what) {
    {
        std::lock_guard<std::mutex> hold(w.nameLock);
        std::fprintf(stderr, "%s: %s\n", w.label.c_str(), what);
    }
    // Cleared before the signal, so a later poll doesn't trip again while the stack is still being
    // printed.
    w.active = false;
    pthread_kill(w.watched, SIGABRT);
}

void Poll(Watch& w) {
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(kPollMilliseconds));
        if (!w.active) continue;
        // Widened to 64 bits first: 30 * 1000000000 doesn't fit in a 32-bit int.
        if (WallNs() - w.startNs > int64_t{StepWatchdog::kHangSeconds} * 1000000000)
            Trip(w, "no end after the hang limit of wall time");
        else if (HeapBytesInUse() > w.startBytes + StepWatchdog::kBurstBytes)
            Trip(w, "heap grew past the step's burst limit");
    }
}

Watch& TheWatch() {
    static Watch* watch = [] {
        auto* w = new Watch;  // lives as long as the process, as its thread does
        std::thread(Poll, std::ref(*w)).detach();
        return w;
    }();
    return *watch;
}

}  // namespace

double ThreadCpuMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

size_t HeapBytesInUse() {
    if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
    struct mallinfo2 info = mallinfo2();
    // glibc counts blocks it got through mmap, as large ones usually are, apart from those in its
    // arenas.
    return info.uordblks + info.hblkhd;
}

void StepWatchdog::Name(const std::string& label) {
    Watch& w = TheWatch();
    std::lock_guard<std::mutex> hold(w.nameLock);
    w.label = label;
}

void StepWatchdog::Begin(const std::string& label) {
    Watch& w = TheWatch();
    Name(label);
    w.watched = pthread_self();
    w.startNs = WallNs();
    w.startBytes = HeapBytesInUse();
    // Set last: this atomic store publishes the plain field watched and the new starting values to
    // the polling thread.
    w.active = true;
}

void StepWatchdog::End() {
    TheWatch().active = false;
}

}  // namespace gridgadget
