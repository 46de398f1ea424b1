// Panel text in the glyph font and seven-segment digit counters, drawn straight onto the
// mode-13h screen. Nothing is clipped; callers keep everything on the screen.
#pragma once

#include <cstdint>

#include "editor/layout.h"
#include "editor/panel/panel_ui.h"

namespace editor {

constexpr int kCounterPlaces = 5;  // cell places of a counter field
constexpr int kCounterPitch = 5;   // pixels from one cell to the next

// Draws the zero-terminated `text` with ui's font, pen starting at (x, y); only the low 8
// bits of y reach the screen. A space moves the pen 6 pixels; a character with no glyph
// record (below 32, or 33..127 missing from a short font, or above 127) draws nothing and
// leaves the pen where it is. Clear glyph bits leave the screen alone, so drawing a text
// again in the background colour erases it.
void draw_text(const PanelUi& ui, const char* text, uint16_t x, uint16_t y, uint16_t colour);
// The last screen column draw_text would colour for `text` with its pen starting at x (the
// rightmost set glyph bit), or x - 1 when it would colour none. Draws nothing.
int text_ink_last_column(const PanelUi& ui, const char* text, int x);
// As draw_text, but a glyph row is drawn only where the screen pixel at the pen's column
// on that row is 0. Used while a name scrolls into the file list.
void draw_text_masked(const PanelUi& ui, const char* text, uint16_t x, uint16_t y, uint16_t colour);
// Draws `value` (0 .. 10^cells - 1) as seven-segment digits in the last `cells` (1..5) of
// the five cell places starting at (x, y), 5 pixels apart: all used places in colour - 1
// first, then the digits in colour, leading zeros included. A larger value shows its last
// `cells` digits; a negative value lights nothing; cells above 5 count as 5, below 1 draw
// nothing.
void draw_counter(const PanelUi& ui, int16_t value, uint16_t x, uint16_t y, uint16_t colour,
                  int16_t cells);
// Draws `value` (taken as a 16-bit signed number) with draw_counter in the field `place`:
// its place, colour and cell count.
void draw_counter_at(const PanelUi& ui, const layout::CounterPlace& place, int value);

}  // namespace editor
