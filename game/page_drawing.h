// Drawing and background restores on the two display pages, kept inside the page: objects
// on negative or off-page positions are clipped, never written into the neighbour strips.
#pragma once

#include <cstdint>

namespace game {

// Page A: pixel columns 0..319 (start address 0); page B: 320..639 (start address 80).
enum class Page { a, b };

// Copies the 36 x 32 background block at (4 * floor(x / 4), y) back onto `page`.
void restore_on(Page page, int x, int y);
// Draws the PlanarSprite with its top-left at page position (x, y), colour 0 transparent.
void draw_on(Page page, int x, int y, const uint8_t* sprite);

}  // namespace game
