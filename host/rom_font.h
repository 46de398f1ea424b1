// The card's character generator: an 8 x 8 font for all 256 code page 437 codes.
#pragma once

#include <cstdint>

namespace host {

// Eight rows of character `code`, top row first; bit 7 of a row is the leftmost pixel.
// The text screen shows each row twice (8 x 16 cells).
const uint8_t* rom_glyph(uint8_t code);

}  // namespace host
