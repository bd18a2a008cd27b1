// The core's side of gridgadget/grid_reader.h: what a backend reads of the grids for assistive
// technology, installed on the host when the grids start (Grid_Init).
#pragma once

namespace gridgadget {

void InstallGridReader();

}  // namespace gridgadget
