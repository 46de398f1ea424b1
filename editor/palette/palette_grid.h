// The palette editor's drawings: the markers on the colour grid, the three swatches and
// the six counters. `yOffset` is the panel's offset; the layout's places are for 40.
#pragma once

#include <cstdint>

#include "editor/dialogs/dialog_ui.h"

namespace editor {

// `y`, a place in the layout (given for the panel at offset 40), for the panel at `yOffset`.
int16_t palette_panel_y(int16_t y, int yOffset);
// Left x of the 5 x 5 marker area of `colour` (16..255), one pixel left of its square.
int16_t marker_x(int colour);
// Top y of the marker area of `colour`, one pixel above its square.
int16_t marker_y(int colour, int yOffset);
// Puts the grid square of `colour` and its surround back as the panel picture has them.
void unmark_colour(int colour, int yOffset);
// The current colour's marker: a colour-11 frame round the square.
void mark_current_colour(int colour, int yOffset);
// The range start's marker: a colour-14 left bracket.
void mark_range_start(int colour, int yOffset);
// The range end's marker: a colour-14 right bracket.
void mark_range_end(int colour, int yOffset);
// The current colour's red, green and blue counters.
void draw_component_counters(const DialogUi& ui, int yOffset);
// The three swatches and all six counters.
void draw_palette_readouts(const DialogUi& ui, int yOffset);

}  // namespace editor
