// Routines for the unchained 256-colour mode: a virtual screen of 1280 x 200 pixels in four
// planes (pixel (X, Y) in plane X mod 4 at byte Y * 320 + X / 4), sprites, latch copies,
// start address and planar picture files. Only the low 8 bits of y are used; nothing is
// clipped except by the two clipped sprite draws.
#pragma once

#include <cstdint>

namespace planar {

constexpr int kPlanarSpriteBytes = 784;         // four groups of 196 bytes
constexpr int kPlanarRowBytes = 320;            // bytes from one virtual-screen row to the next
constexpr int kPageWidth = 320;                 // pixels of one page strip
constexpr int kPageBLastColumn = 639;           // last virtual-screen column of page B
constexpr int kVirtualLastColumnClipped = 959;  // last column the clipped draw writes

// Sets the unchained mode (mode 13h, then chain-4 off, CRTC for 320-byte rows) and clears
// bytes 0..65533 of every plane to 0.
void set_planar_mode();
// Writes `colour` at virtual-screen pixel (x, y).
void put_planar_pixel(uint16_t x, uint16_t y, uint8_t colour);
// Reads the 28 x 28 block at (x, y) into `sprite` as a PlanarSprite (784 bytes).
void grab_planar_sprite(uint16_t x, uint16_t y, uint8_t* sprite);
// Draws the PlanarSprite with its top-left at (x, y); bytes of value 0 are not written.
void draw_planar_sprite(uint16_t x, uint16_t y, const uint8_t* sprite);
// As draw_planar_sprite, skipping rows above 199 and columns above 959 (unsigned).
void draw_planar_sprite_clipped(uint16_t x, uint16_t y, const uint8_t* sprite);
// Adds 320 to x, then as draw_planar_sprite_clipped with columns above 639 skipped.
void draw_planar_sprite_clipped_b(uint16_t x, uint16_t y, const uint8_t* sprite);
// Draws the PlanarSprite at (x, y), both signed, writing only pixels whose virtual-screen
// column lies in left..right and whose row lies in 0..199; serves negative positions too.
void draw_planar_sprite_window(int x, int y, const uint8_t* sprite, int left, int right);
// CRTC start address (0Ch high, 0Dh low); the display takes it at the next retrace.
void set_start_address(uint16_t offset);
// Latch-copies the 36 x 32 block at (4 * (x / 4) + 640, y) to (4 * (x / 4), y): page A.
void restore_block_a(uint16_t x, uint16_t y);
// Latch-copies the same block to (4 * (x / 4) + 320, y): page B.
void restore_block_b(uint16_t x, uint16_t y);
// As restore_block_a/b for signed positions: latch-copies the part of the 36 x 32 block at
// (4 * floor(x / 4) + 640, y) that lands inside the page starting at pixel column
// `pageColumn` (0 or 320), rows 0..199; nothing outside that page is written.
void restore_block_window(int x, int y, uint16_t pageColumn);
// Latch-copies the 36 x 34 block at (4 * ((sourceX - 3) / 4), y - 2) to the same place
// relative to destinationX.
void copy_block(uint16_t destinationX, uint16_t y, uint16_t sourceX);
// Latch-copies 200 rows of 80 bytes from byte offset `source` to byte offset `destination`.
void copy_page(uint16_t destination, uint16_t source);
// Reads a planar picture file: palette into `palette`, pixels into byte columns 0..79 of
// rows 0..199. Returns 0, or the DOS error code when it cannot be opened or its palette
// not read (screen and palette unchanged then).
uint16_t load_planar_picture(const char* name, uint8_t* palette);
// Writes `palette` and the mode-13h screen as a planar picture file; 0 or a DOS error code.
uint16_t save_planar_picture(const char* name, const uint8_t* palette);
// Writes `colour` at byte address `offset` of plane offset mod 4.
void put_planar_byte(uint16_t offset, uint8_t colour);

}  // namespace planar
