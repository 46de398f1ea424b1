// Single pixels, filled squares and lines on the mode-13h screen. No clipping: callers
// keep everything on the screen. Only the low 8 bits of y are used.
#pragma once

#include <cstdint>

namespace screen {

// Writes `colour` at (x, y).
void put_pixel(uint16_t x, uint16_t y, uint8_t colour);
// The colour at (x, y), 0..255.
uint8_t get_pixel(uint16_t x, uint16_t y);
// Fills the size x size square whose top-left is (x, y); size 1..255.
void fill_square(uint16_t x, uint16_t y, uint8_t colour, uint8_t size);
// Draws the line from (x1, y1) to (x2, y2), both ends lit, with the editor's run/Bresenham
// rules (horizontal test first, sloped lines drawn from the left end, 45 degrees y-major).
void draw_line(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t colour);
// Adds `delta` modulo 256 to every pixel of the width x height rectangle at (x, y).
void add_to_box(uint16_t x, uint16_t y, uint16_t width, uint16_t height, uint8_t delta);

}  // namespace screen
