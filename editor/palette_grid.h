// The palette editor's drawings: the markers on the colour grid, the three swatches and
// the six counters. `yOffset` is the panel's offset; the layout's places are for 40.
#pragma once

#include <cstdint>

#include "editor/dialog_ui.h"

// Top-left of the 5 x 5 marker area of colour `colour` (16..255): one pixel up and left of
// its grid square.
int16_t marker_x(int colour);
int16_t marker_y(int colour, int yOffset);
// Puts the grid square of `colour` and its surround back as the panel picture has them.
void unmark_colour(int colour, int yOffset);
// The current colour's marker: a colour-11 frame round the square.
void mark_current_colour(int colour, int yOffset);
// The range start's marker, a colour-14 left bracket; the range end's, a right bracket.
void mark_range_start(int colour, int yOffset);
void mark_range_end(int colour, int yOffset);
// The current colour's red, green and blue counters.
void draw_component_counters(const DialogUi& ui, int yOffset);
// The three swatches and all six counters.
void draw_palette_readouts(const DialogUi& ui, int yOffset);
