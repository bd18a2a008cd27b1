// The watchdog polls every kPollMilliseconds; a step that trips it gets SIGABRT on its own
// thread, where the sanitizers and libFuzzer print the stack of what it was doing. Steps are
// told apart by a count the watched thread bumps: a step seen running on two polls is read on
// the watched thread's CPU clock from the first of them on.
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

constexpr size_t kLabelBytes = 200;

struct Watch {
    std::atomic<bool> active{false};
    std::atomic<long> sequence{0};  // bumped by every Begin
    std::atomic<int64_t> startNs{0};
    std::atomic<size_t> startBytes{0};
    std::atomic<int64_t> maxCpuNs{0};  // 0: unbounded
    pthread_t watched{};
    clockid_t watchedCpu{};
    std::mutex nameLock;
    char label[kLabelBytes] = "";
};

int64_t WallNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int64_t ClockNs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return int64_t{t.tv_sec} * 1000000000 + t.tv_nsec;
}

void Trip(Watch& w, const char* what) {
    {
        std::lock_guard<std::mutex> hold(w.nameLock);
        std::fprintf(stderr, "%s: %s\n", w.label, what);
    }
    w.active = false;
    pthread_kill(w.watched, SIGABRT);
}

void Poll(Watch& w) {
    long seen = -1;         // the step running at the last poll
    int64_t seenCpuNs = 0;  // the watched thread's CPU clock then
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(StepWatchdog::kPollMilliseconds));
        if (!w.active) continue;
        long sequence = w.sequence;
        int64_t cpu = ClockNs(w.watchedCpu);
        if (sequence != seen) {
            seen = sequence;
            seenCpuNs = cpu;
        }
        if (WallNs() - w.startNs > int64_t{StepWatchdog::kHangSeconds} * 1000000000)
            Trip(w, "no end after the hang limit of wall time");
        else if (HeapBytesInUse() > w.startBytes + StepWatchdog::kBurstBytes)
            Trip(w, "heap grew past the step's burst limit");
        else if (w.maxCpuNs > 0 && cpu - seenCpuNs > w.maxCpuNs && w.active && w.sequence == seen)
            Trip(w, "used more CPU time than the step's budget");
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
    return static_cast<double>(ClockNs(CLOCK_THREAD_CPUTIME_ID)) / 1e6;
}

size_t HeapBytesInUse() {
    if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
    struct mallinfo2 info = mallinfo2();
    // glibc counts blocks it got through mmap, as large ones usually are, apart from those in its
    // arenas.
    return info.uordblks + info.hblkhd;
}

void StepWatchdog::Name(long step, const std::string& name) {
    Watch& w = TheWatch();
    std::lock_guard<std::mutex> hold(w.nameLock);
    std::snprintf(w.label, kLabelBytes, "step %ld (%s)", step, name.c_str());
}

void StepWatchdog::Begin(long step, const std::string& after, double maxCpuMilliseconds) {
    Watch& w = TheWatch();
    {
        std::lock_guard<std::mutex> hold(w.nameLock);
        std::snprintf(w.label, kLabelBytes, "step %ld, after %s", step, after.c_str());
    }
    pthread_t self = pthread_self();
    if (!pthread_equal(self, w.watched) || w.sequence == 0) {
        w.watched = self;
        pthread_getcpuclockid(self, &w.watchedCpu);
    }
    w.maxCpuNs = static_cast<int64_t>(maxCpuMilliseconds * 1e6);
    w.startNs = WallNs();
    w.startBytes = HeapBytesInUse();
    ++w.sequence;
    w.active = true;
}

void StepWatchdog::End() {
    TheWatch().active = false;
}

}  // namespace gridgadget
