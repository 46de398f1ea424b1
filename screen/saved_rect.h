// Saved rectangles: a width word, a height word, then the rows of pixels.
#pragma once

#include <cstddef>
#include <cstdint>

namespace screen {

constexpr size_t kSavedRectHeader = 4;  // width word, height word

// Bytes a SavedRect of `width` x `height` needs.
constexpr size_t saved_rect_bytes(int width, int height) {
    return kSavedRectHeader + size_t(width) * size_t(height);
}

// Stores width and height at the head of `rect`, then screen rows y..y+height-1, columns
// x..x+width-1. `rect` holds at least 4 + width * height bytes.
void save_rect(uint16_t x, uint16_t y, uint16_t width, uint16_t height, uint8_t* rect);
// Copies the saved rectangle onto the screen with its top-left at (x, y).
void restore_rect(uint16_t x, uint16_t y, const uint8_t* rect);

}  // namespace screen
