// The canvas mode's small rules, the colour ones shared with the palette box and the palette
// compaction: which frame pixel the pointer is over, and how the stepped colour index and
// colour components wrap to the opposite end of their ranges.
#pragma once

#include <cstdint>

#include "formats/blocks.h"

namespace editor {

constexpr int16_t kFirstUserColour = 16;  // entries 1..15 belong to the panel
constexpr int16_t kLastColour = 255;
constexpr int8_t kMaxComponent = formats::kMaxComponent;  // DAC components are 6-bit

// A frame pixel: row and column, both 0..27.
struct CanvasCell {
    int row = 0;
    int column = 0;
};

// True when (x, y) lies over the zoomed canvas (66 < x < 234 and 8 < y < 176); `cell` then
// gets the frame pixel, a separator line counting with the cell to its right or below it.
bool canvas_cell_at(int x, int y, CanvasCell& cell);

// The colour index after a step: above 255 it becomes 16, below 16 it becomes 255.
int16_t wrap_colour(int value);

// A colour component after a step: above 63 it becomes 0, below 0 it becomes 63.
int8_t wrap_component(int value);

// Reads DAC entry `colour` (0..255) into the three components, 0..63 each: the values the
// canvas menu and the palette box step from.
void read_dac_components(int colour, int8_t& red, int8_t& green, int8_t& blue);
// Wraps the three stepped components into 0..63 (wrap_component) and writes them to DAC
// entry `colour` (0..255).
void write_dac_components(int colour, int8_t& red, int8_t& green, int8_t& blue);

// True for colours the right button may pick: 0 and the user colours above 15.
bool pickable_colour(uint8_t colour);

}  // namespace editor
