// Our grid against Qt's item views on the same machine, each side doing the same work, in one
// table: our grid on the headless host and on the Qt host, Qt on its best path (a model over
// packed 16-byte cells, bench/compare_packed.cpp), the item-based Qt variants beside it
// (bench/compare_items.cpp) and plain C++ floors of a few lines. The last column is the best
// Qt variant doing the same work against ours.
//
// Every side runs in a fresh process of its own, one per side and round, and the rounds take the
// sides in opposite orders, so that no side is measured on a heap another side left behind. A
// figure is the median of every timed run of all rounds. Window lines draw into a window on both
// sides: they compare our Qt host with Qt, never the headless grid (which has no window). Every
// side's copies must be the same bytes as ours, or the run fails.
//
//   bench_compare [rows [rounds]] [--size WIDTHxHEIGHT] [--window-only]
//     (127 columns; 32767 rows, 2 rounds and 1900x1000 views unless given; --window-only
//      measures the window lines alone, for runs under an X server)
//   bench_compare --side NAME ...   (one side, as the driver starts it; prints its samples)
//
//   main -> RunSide (child) | Drive -> per round and side: RunChild (pools the child's samples)
//                                   -> CheckCopies -> PrintTable -> PrintRounds
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/compare_sides.h"

using namespace compare;

namespace {

struct Side {
    std::string name;   // as the child is told
    std::string title;  // as the table shows it
    bool qt = false;    // a Qt variant: a candidate for the best Qt figure
    bool ours = false;
    bool window = false;  // draws into a window
};

std::vector<Side> AllSides() {
    std::vector<Side> sides = {{"ours-headless", "ours, headless", false, true, false},
                               {"ours-qt", "ours, Qt host", false, true, true}};
    const std::map<std::string, std::string> titles = {{"packed", "packed cells"},
                                                       {"qstring-expert", "QString rows, expert"},
                                                       {"qstring-rows", "QString rows"},
                                                       {"standard-items", "QStandardItemModel"},
                                                       {"table-widget", "QTableWidget"}};
    for (const std::string& name : QtVariantNames())
        sides.push_back({name, titles.at(name), true, false, true});
    sides.push_back({"floor", "plain C++ floor", false, false, false});
    return sides;
}

// Under an X server only the sides worth a window run: ours, the best Qt path, the expert's
// QString rows and QTableView on its default path.
bool MeasuredUnderWindowOnly(const std::string& name) {
    return name == "ours-qt" || name == "packed" || name == "qstring-expert" ||
           name == "standard-items";
}

struct Options {
    RunSize size;
    int rounds = 2;
    std::string side;  // a child's side; empty for the driver
};

Options Parse(int argc, char** argv) {
    Options o;
    int positional = 0;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--side" && i + 1 < argc) {
            o.side = argv[++i];
        } else if (a == "--window-only") {
            o.size.windowOnly = true;
        } else if (a == "--size" && i + 1 < argc) {
            std::sscanf(argv[++i], "%dx%d", &o.size.width, &o.size.height);
        } else if (a[0] != '-') {
            int v = std::atoi(a.c_str());
            if (positional == 0) o.size.rows = std::max(100, std::min(v, 32767));
            if (positional == 1) o.rounds = std::max(1, v);
            ++positional;
        }
    }
    return o;
}

int RunSide(const std::string& side, int argc, char** argv) {
    Samples samples;
    if (side == "ours-headless" || side == "ours-qt")
        samples = MeasureOurs(side == "ours-qt", argc, argv);
    else if (side == "floor")
        samples = MeasureFloors();
    else
        samples = MeasureQtVariant(side, argc, argv);
    Report(samples);
    // Item models take long to destroy millions of items, and Qt's shutdown order does not
    // matter to a process that has reported: it ends here.
    _exit(0);
}

std::string SelfPath() {
    char path[4096];
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return "bench_compare";
    path[n] = 0;
    return path;
}

// Every sample of every line and round, and the copy digests, of one side.
struct Pooled {
    std::array<std::vector<double>, kLineCount> lines;
    std::vector<std::array<double, kLineCount>> roundMedians;
    std::array<std::string, 2> digests;
};

bool RunChild(const Side& side, const Options& o, Pooled& pooled) {
    char command[8192];
    std::snprintf(command, sizeof command, "'%s' --side %s %d --size %dx%d%s", SelfPath().c_str(),
                  side.name.c_str(), o.size.rows, o.size.width, o.size.height,
                  o.size.windowOnly ? " --window-only" : "");
    FILE* child = popen(command, "r");
    if (!child) return false;
    std::array<double, kLineCount> medians;
    medians.fill(-1);
    char line[1 << 16];
    while (std::fgets(line, sizeof line, child)) {
        std::istringstream in(line);
        std::string kind;
        int index = -1;
        in >> kind >> index;
        if (kind == "S" && index >= 0 && index < kLineCount) {
            std::vector<double> samples;
            for (double v; in >> v;) samples.push_back(v);
            medians[index] = Median(samples);
            pooled.lines[index].insert(pooled.lines[index].end(), samples.begin(), samples.end());
        } else if (kind == "D" && index >= 0 && index < 2) {
            in >> pooled.digests[index];
        }
    }
    pooled.roundMedians.push_back(medians);
    return pclose(child) == 0;
}

const char* const kCopyKinds[2] = {"untyped", "typed"};

// Every side's copies are the same bytes as our headless grid's.
bool CheckCopies(const std::vector<Side>& sides, const std::vector<Pooled>& pooled) {
    bool same = true;
    const Pooled* ours = nullptr;
    for (size_t i = 0; i < sides.size(); ++i)
        if (sides[i].ours && !pooled[i].digests[0].empty() && !ours) ours = &pooled[i];
    if (!ours) return true;
    for (size_t i = 0; i < sides.size(); ++i)
        for (int kind = 0; kind < 2; ++kind) {
            const std::string& d = pooled[i].digests[kind];
            if (d.empty() || d == ours->digests[kind]) continue;
            std::fprintf(stderr,
                         "compare: FAILED: the %s copy of %s is not the same bytes as ours "
                         "(size:hash %s against %s); set GRID_BENCH_DUMP=dir to see both\n",
                         kCopyKinds[kind], sides[i].title.c_str(), d.c_str(),
                         ours->digests[kind].c_str());
            same = false;
        }
    return same;
}

std::string Figure(double v) {
    char text[32];
    if (v < 0) return "-";
    if (v >= 1000)
        std::snprintf(text, sizeof text, "%.0f", v);
    else if (v >= 0.01)
        std::snprintf(text, sizeof text, "%.3g", v);
    else
        std::snprintf(text, sizeof text, "%.2g", v);
    return text;
}

std::string Ratio(double qt, double ours) {
    if (qt < 0 || ours <= 0) return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.2fx", qt / ours);
    return text;
}

// One line per workload; the last column is the best Qt figure over ours (headless / Qt host;
// window lines the Qt host only), with the variant it came from.
void PrintTable(const std::vector<Side>& sides, const std::vector<Pooled>& pooled) {
    std::printf("\n| workload (127 x %d, medians) |", Size().rows);
    for (const Side& s : sides) std::printf(" %s |", s.title.c_str());
    std::printf(" best Qt / ours |\n|---|");
    for (size_t i = 0; i <= sides.size(); ++i) std::printf("---|");
    std::printf("\n");
    for (int line = 0; line < kLineCount; ++line) {
        std::vector<double> figures;
        bool any = false;
        for (const Pooled& p : pooled) {
            figures.push_back(Median(p.lines[line]));
            any = any || !p.lines[line].empty();
        }
        if (!any) continue;
        std::printf("| %s |", InfoOf(line).name);
        double best = -1;
        std::string bestName;
        for (size_t i = 0; i < sides.size(); ++i) {
            std::printf(" %s |", Figure(figures[i]).c_str());
            if (sides[i].qt && figures[i] >= 0 && (best < 0 || figures[i] < best)) {
                best = figures[i];
                bestName = sides[i].title;
            }
        }
        std::string ratios;
        for (size_t i = 0; i < sides.size(); ++i) {
            if (!sides[i].ours || (InfoOf(line).window && !sides[i].window)) continue;
            if (!ratios.empty()) ratios += " / ";
            ratios += Ratio(best, figures[i]);
        }
        std::printf(" %s (%s) |\n", ratios.c_str(), best < 0 ? "-" : bestName.c_str());
    }
}

// The medians of each round for ours and the best Qt path, to show how far the rounds agree.
void PrintRounds(const std::vector<Side>& sides, const std::vector<Pooled>& pooled,
                 const std::vector<std::vector<std::string>>& orders) {
    std::vector<size_t> shown;
    for (size_t i = 0; i < sides.size(); ++i)
        if (sides[i].ours || sides[i].name == "packed") shown.push_back(i);
    for (size_t round = 0; round < orders.size(); ++round) {
        std::string order;
        for (const std::string& name : orders[round]) order += (order.empty() ? "" : ", ") + name;
        std::printf("\nround %zu in the order %s:\n\n| workload |", round + 1, order.c_str());
        for (size_t i : shown) std::printf(" %s |", sides[i].title.c_str());
        std::printf("\n|---|");
        for (size_t k = 0; k < shown.size(); ++k) std::printf("---|");
        std::printf("\n");
        for (int line = 0; line < kLineCount; ++line) {
            bool any = false;
            for (size_t i : shown)
                any = any || (round < pooled[i].roundMedians.size() &&
                              pooled[i].roundMedians[round][line] >= 0);
            if (!any) continue;
            std::printf("| %s |", InfoOf(line).name);
            for (size_t i : shown)
                std::printf(" %s |", round < pooled[i].roundMedians.size()
                                         ? Figure(pooled[i].roundMedians[round][line]).c_str()
                                         : "-");
            std::printf("\n");
        }
    }
}

int Drive(const Options& o) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::vector<Side> sides;
    for (const Side& s : AllSides())
        if (!o.size.windowOnly || MeasuredUnderWindowOnly(s.name)) sides.push_back(s);
    std::vector<Pooled> pooled(sides.size());
    std::vector<std::vector<std::string>> orders;
    for (int round = 0; round < o.rounds; ++round) {
        std::vector<size_t> order(sides.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        if (round % 2 == 1) std::reverse(order.begin(), order.end());
        orders.emplace_back();
        for (size_t i : order) {
            orders.back().push_back(sides[i].name);
            std::fprintf(stderr, "compare: round %d, %s\n", round + 1, sides[i].name.c_str());
            if (!RunChild(sides[i], o, pooled[i])) {
                std::fprintf(stderr, "compare: FAILED: the side %s did not finish\n",
                             sides[i].name.c_str());
                return 1;
            }
        }
    }
    if (!CheckCopies(sides, pooled)) return 1;
    PrintTable(sides, pooled);
    PrintRounds(sides, pooled, orders);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o = Parse(argc, argv);
    Size() = o.size;
    if (!o.side.empty()) return RunSide(o.side, argc, argv);
    return Drive(o);
}
