// The two fixed views of a 28 x 28 frame: the 1:1 preview and the six-times canvas.
#pragma once

#include <cstdint>

namespace screen {

constexpr int kPreviewX = 10;  // preview top-left
constexpr int kPreviewY = 8;
constexpr int kCanvasX = 67;  // top-left of the square of frame pixel (0, 0)
constexpr int kCanvasY = 9;
constexpr int kCanvasPitch = 6;   // squares stand 6 pixels apart
constexpr int kCanvasSquare = 5;  // and are 5 x 5

// Copies the 28 x 28 screen block at (x, y) into frame bytes 0..783, row by row.
void grab_frame(uint16_t x, uint16_t y, uint8_t* frame);
// Copies frame bytes 0..783 to the preview at (10, 8).
void show_frame(const uint8_t* frame);
// Draws every frame pixel (r, c) as the 5 x 5 square at (67 + 6c, 9 + 6r); the grid
// lines between the squares are never written.
void show_frame_zoomed(const uint8_t* frame);
// Sets all 800 bytes of the frame block to 0.
void clear_frame_block(uint8_t* frame);

}  // namespace screen
