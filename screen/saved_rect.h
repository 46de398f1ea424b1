// Saved rectangles: a width word, a height word, then the rows of pixels.
#pragma once

#include <cstdint>

// Stores width and height at the head of `rect`, then screen rows y..y+height-1, columns
// x..x+width-1. `rect` holds at least 4 + width * height bytes.
void save_rect(uint16_t x, uint16_t y, uint16_t width, uint16_t height, uint8_t* rect);
// Copies the saved rectangle onto the screen with its top-left at (x, y).
void restore_rect(uint16_t x, uint16_t y, const uint8_t* rect);
