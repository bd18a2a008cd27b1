// The demo program: a window with two grids, on the Qt host when a display is there and on the
// headless host otherwise, where it writes a picture of the window when its input runs out.
//   demo                                   Qt if a display is there, else headless + demo.png
//   demo --headless [--snapshot FILE] [--keys "Down Return text:abc click:120,60 ..."]
// FILE is taken relative to the folder the demo was started from.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "demo/demo_grids.h"
#include "demo/demo_script.h"
#include "gridgadget/grid.h"
#include "gridgadget/headless_host.h"
#ifdef GRID_HAVE_QT
#include "gridgadget/qt_host.h"

using namespace gridgadget;
#endif

namespace {

struct Options {
    bool headless = false;
    std::string snapshot = "demo.png";
    std::string keys;
};

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--headless")
            options.headless = true;
        else if (arg == "--snapshot" && i + 1 < argc)
            options.snapshot = argv[++i], options.headless = true;
        else if (arg == "--keys" && i + 1 < argc)
            options.keys = argv[++i], options.headless = true;
        else
            return false;
    }
    return true;
}

// test.bmp next to the program (the build copies it there), else in the demo's source folder.
std::string PicturePath() {
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    std::filesystem::path beside = self.parent_path() / "test.bmp";
    if (!error && std::filesystem::is_regular_file(beside, error)) return beside.string();
    return std::string(GRID_DEMO_DIR) + "/test.bmp";
}

bool DisplayAvailable() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

int RunHeadless(const Options& options) {
    UseHeadlessHost();
    std::vector<ScriptStep> steps;
    std::string bad;
    if (!ParseScript(options.keys, steps, bad)) {
        std::fprintf(stderr, "demo: unknown script word \"%s\"\n", bad.c_str());
        return 2;
    }
    DemoGrids demo;
    demo.picture = PicturePath();
    if (!BuildDemo(demo)) {
        std::fputs("demo: the window could not be opened\n", stderr);
        return 1;
    }
    HeadlessPostEvent(HOST_EVENT_SIZE_WINDOW, 0);  // a window that opens is sized once
    InstallScript(std::move(steps));
    RunDemoLoop(demo);
    if (!HeadlessSaveWindowPng(GridWindow, options.snapshot)) {
        std::fprintf(stderr, "demo: could not write %s\n", options.snapshot.c_str());
        return 1;
    }
    std::printf("demo: headless run done; the window is in %s\n", options.snapshot.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fputs("usage: demo [--headless] [--snapshot FILE] [--keys \"WORDS\"]\n", stderr);
        return 2;
    }
#ifdef GRID_HAVE_QT
    if (!options.headless && DisplayAvailable()) {
        UseQtHost(argc, argv);
        DemoGrids demo;
        demo.picture = PicturePath();
        if (!BuildDemo(demo)) {
            std::fputs("demo: the window could not be opened\n", stderr);
            return 1;
        }
        RunDemoLoop(demo);
        UninstallHost();  // closes Qt down while it is still whole
        return 0;
    }
#endif
    if (!options.headless && DisplayAvailable())
        std::puts("demo: built without Qt; running headless");
    return RunHeadless(options);
}
