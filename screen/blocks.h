// Sizes of the memory blocks the screen routines take: frames, palettes, saved rectangles.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr size_t kFrameBytes = 800;       // one Frame block
constexpr size_t kFramePixels = 784;      // bytes 0..783 hold the 28 x 28 picture
constexpr int kFrameSide = 28;            // pixels per row and rows per frame
constexpr size_t kPaletteBytes = 768;     // one Palette block: entries 1..255 in bytes 0..764
constexpr size_t kPaletteDacBytes = 765;  // the bytes of a Palette block that reach the DAC
constexpr size_t kSavedRectHeader = 4;    // width word, height word

// Bytes a SavedRect of `width` x `height` needs.
constexpr size_t saved_rect_bytes(int width, int height) {
    return kSavedRectHeader + size_t(width) * size_t(height);
}

// Offset in a Palette block of DAC entry `entry` (1..255): its red byte.
constexpr size_t palette_offset(int entry) {
    return size_t(entry - 1) * 3;
}
