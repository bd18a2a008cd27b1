// What a screen reader asks of the grids, through the reader the core installs on the host: one
// question of any kind about any grid, image view, cell or point, with indexes and points far
// outside the grids. A read changes nothing, so the checks after it expect every grid as it was.
#pragma once

#include <cstdint>
#include <string>

#include "support/operations.h"

namespace gridgadget {

// Asks the installed reader one question chosen by next about grid, whose image view is
// imageView (0 when it has none); its name for the log, "Read(none)" when no reader is installed.
std::string AskLikeAScreenReader(int grid, int32_t imageView, const ByteSource& next);

}  // namespace gridgadget
