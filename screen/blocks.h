// Sizes of the memory blocks the screen routines take: frames, palettes, saved rectangles.
#pragma once

#include <cstddef>
#include <cstdint>

#include "formats/blocks.h"

// The Frame and Palette blocks are laid out as the files carry them.
using formats::kFrameBytes;
using formats::kFramePixels;
using formats::kFrameSide;
using formats::kPaletteBytes;
using formats::kPaletteDacBytes;
using formats::palette_offset;

constexpr size_t kSavedRectHeader = 4;  // width word, height word

// Bytes a SavedRect of `width` x `height` needs.
constexpr size_t saved_rect_bytes(int width, int height) {
    return kSavedRectHeader + size_t(width) * size_t(height);
}
