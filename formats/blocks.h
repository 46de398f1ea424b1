// The two memory blocks the programs keep and their files carry as they are: the Frame
// block (one 28 x 28 picture) and the Palette block (DAC entries 1..255).
#pragma once

#include <cstddef>

namespace formats {

constexpr size_t kFrameBytes = 800;       // one Frame block
constexpr size_t kFramePixels = 784;      // bytes 0..783 hold the 28 x 28 picture, row by row
constexpr int kFrameSide = 28;            // pixels per row and rows per frame
constexpr size_t kPaletteBytes = 768;     // one Palette block: entries 1..255 in bytes 0..764
constexpr size_t kPaletteDacBytes = 765;  // the bytes of a Palette block that reach the DAC
constexpr int kMaxComponent = 63;         // DAC components are 6-bit

// Offset in a Palette block of DAC entry `entry` (1..255): its red byte.
constexpr size_t palette_offset(int entry) {
    return size_t(entry - 1) * 3;
}

}  // namespace formats
