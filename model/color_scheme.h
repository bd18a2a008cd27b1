// A grid's colour scheme: the colours of the slots the application has not set, either the
// defaults or those the system palette gives, and the palette's inks for what is drawn on them.
//   Grid_SetColorScheme, a palette change -> ApplyColorScheme(g, palette) -> g.colors,
//   g.paletteInks, g.paletteShown -> the painter (render/drawn_colors.h)
#pragma once

#include <array>
#include <cstdint>

#include "gridgadget/host.h"
#include "model/grid_record.h"

namespace gridgadget {

// The slots' own colours, in slot order, which the default scheme shows.
inline constexpr std::array<uint32_t, kColorSlots> kDefaultColors = {
    0x999999, 0xBBBBBB, 0xFFFFFF, 0x000000, 0xBBFFFF,
    0xFFFF00, 0xA0FFFF, 0xE0E0E0, 0xDFDF80, 0xFFFFDD};

// The slots as the palette fills them.
std::array<uint32_t, kColorSlots> PaletteColors(const HostPalette& palette);
PaletteInks PaletteInksOf(const HostPalette& palette);

// Fills the slots the application has not set from the grid's scheme: the system scheme with a
// palette (nullptr: the host has none) takes the palette's, else the defaults. True when
// anything the grid draws with changed.
bool ApplyColorScheme(GridRecord& g, const HostPalette* palette);

}  // namespace gridgadget
