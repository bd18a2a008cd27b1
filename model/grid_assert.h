// GRID_ASSERT(condition, why): where the code relies on something it does not check. Debug and
// sanitizer builds (GRID_CHECKED) stop the program with the reason when it does not hold, so a
// test or fuzz run names the broken assumption; optimised builds pay nothing.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace gridgadget {

#ifdef GRID_CHECKED
#define GRID_ASSERT(condition, why)                                                         \
    do {                                                                                    \
        if (!(condition)) {                                                                 \
            std::fprintf(stderr, "%s:%d: %s (%s does not hold)\n", __FILE__, __LINE__, why, \
                         #condition);                                                       \
            std::abort();                                                                   \
        }                                                                                   \
    } while (0)
#else
#define GRID_ASSERT(condition, why) ((void)0)
#endif

}  // namespace gridgadget
