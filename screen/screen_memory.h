// Byte access to the mode-13h frame buffer shared by the screen routines. Offsets are 16-bit
// as in segment A000h: they wrap at 64 KB, and bytes past the 64000 displayed ones are
// dropped on write and read as 0, so no argument can reach outside the frame buffer.
#pragma once

#include <cstdint>

namespace screen {

// Offset of pixel (x, y) in the frame buffer: low 8 bits of y times 320 plus x, wrapped to
// 16 bits. Called by every screen routine that addresses a pixel.
uint16_t screen_offset(uint16_t x, uint16_t y);
// Writes `colour` at `offset`; ignored for offsets 64000 and up.
void screen_poke(uint16_t offset, uint8_t colour);
// The byte at `offset`, or 0 for offsets 64000 and up.
uint8_t screen_peek(uint16_t offset);
// Copies `count` bytes from `source` to the screen at `offset` onwards (one block move when
// the run stays on the screen, byte by byte with wrapping otherwise).
void screen_write_run(uint16_t offset, const uint8_t* source, int count);
// Copies `count` screen bytes from `offset` onwards into `target`.
void screen_read_run(uint16_t offset, uint8_t* target, int count);
// Sets `count` screen bytes from `offset` onwards to `colour`.
void screen_fill_run(uint16_t offset, uint8_t colour, int count);

}  // namespace screen
