// The core's side of the host's palette changes: installed on the host when the grids start
// (Grid_Init), it hands a changed palette to every grid that follows it.
#pragma once

namespace gridgadget {

void InstallPaletteListener();

}  // namespace gridgadget
