// The DAC from Palette blocks (entries 1..255; entry 0 is never written).
#pragma once

#include <cstdint>

namespace screen {

// Waits for the start of a vertical retrace, then writes palette bytes 0..764 to DAC
// entries 1..255 in one burst: at most one call per display frame.
void set_dac_block(const uint8_t* palette);
// Waits until a retrace is in progress, then reads DAC entries 1..255 into palette bytes
// 0..764; bytes 765..767 are left alone.
void read_dac_block(uint8_t* palette);
// Sets one DAC entry at once, with no retrace wait (components 0..63).
void set_dac_colour(uint8_t index, uint8_t red, uint8_t green, uint8_t blue);

}  // namespace screen
