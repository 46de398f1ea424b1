// Palette fades between black and a Palette block, one DAC write per display frame.
#pragma once

#include <cstdint>

namespace editor {

constexpr int kFadeSteps = 63;  // enough to carry any 6-bit component all the way

// Fades the DAC from black to `palette` in 63 steps; the palette is not changed.
void fade_in(const uint8_t* palette);
// Fades the DAC from `palette` to black in 63 steps; the palette is not changed.
void fade_out(const uint8_t* palette);

}  // namespace editor
