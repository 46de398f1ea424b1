/*
 * Draws the palette editor's grid markers, swatches and counters. Every place comes from a layout
 * constant given for the panel at kPaletteEditorOffset, and palette_panel_y shifts it to the
 * panel's actual yOffset. Each colour owns a marker area, whose top-left marker_x and marker_y
 * find from the colour's grid column and row. A marker paints over that area, then
 * fill_colour_square repaints the colour's own square one pixel in, so only the border shows.
 * unmark_colour paints the area back in the grid background, which clears an old marker before a
 * new one is drawn.
 */
#include "editor/palette/palette_grid.h"

#include "editor/layout.h"
#include "editor/panel/panel_text.h"
#include "screen/pixels.h"

namespace editor {

namespace {

// This has to be the panel picture's colour behind the grid, because unmark_colour restores a
// square's surround with it.
constexpr uint8_t kGridBackground = 2;  // the panel colour round the grid squares
constexpr uint8_t kBracketSize = 3;     // a bracket is built from two 3 x 3 squares
// The range start's two squares sit at rows 0 and 2, and the range end's at column 2, so each
// bracket covers rows 0 to 4 of the area.
constexpr int kBracketFar = 2;          // offset of a bracket's second square and of the right one

// The colour's own square, inside its marker area.
void fill_colour_square(int colour, int yOffset) {
    screen::fill_square(static_cast<uint16_t>(marker_x(colour) + 1),
                        static_cast<uint16_t>(marker_y(colour, yOffset) + 1),
                        static_cast<uint8_t>(colour), layout::kPaletteGridSquare);
}

void fill_at(int colour, int yOffset, int dx, int dy, uint8_t paint, uint8_t size) {
    screen::fill_square(static_cast<uint16_t>(marker_x(colour) + dx),
                        static_cast<uint16_t>(marker_y(colour, yOffset) + dy), paint, size);
}

void counter(const DialogUi& ui, int value, const layout::CounterPlace& place, int yOffset) {
    draw_counter(ui, static_cast<int16_t>(value), place.x,
                 static_cast<uint16_t>(palette_panel_y(place.y, yOffset)), place.colour,
                 place.cells);
}

void swatch(int colour, const layout::Point& at, int yOffset) {
    screen::fill_square(at.x, static_cast<uint16_t>(palette_panel_y(at.y, yOffset)),
                        static_cast<uint8_t>(colour), layout::kPaletteSwatchSize);
}

}  // namespace

// For example, at a yOffset equal to kPaletteEditorOffset a layout y comes back unchanged, and at
// an offset 8 larger it comes back 8 pixels lower.
int16_t palette_panel_y(int16_t y, int yOffset) {
    return static_cast<int16_t>(y + yOffset - layout::kPaletteEditorOffset);
}

// The column is colour modulo the column count and the row is colour divided by it, with squares
// pitch pixels apart; the minus one starts the area one pixel before the square.
int16_t marker_x(int colour) {
    return static_cast<int16_t>(layout::kPaletteGrid.x - 1 +
                                layout::kPaletteGridPitch * (colour % layout::kPaletteGridColumns));
}

int16_t marker_y(int colour, int yOffset) {
    return palette_panel_y(
        static_cast<int16_t>(layout::kPaletteGrid.y - 1 +
                             layout::kPaletteGridPitch * (colour / layout::kPaletteGridColumns)),
        yOffset);
}

// The background fill also covers the colour's own square, so the square has to be refilled
// afterwards.
void unmark_colour(int colour, int yOffset) {
    fill_at(colour, yOffset, 0, 0, kGridBackground, layout::kPaletteMarkerSize);
    fill_colour_square(colour, yOffset);
}

void mark_current_colour(int colour, int yOffset) {
    fill_at(colour, yOffset, 0, 0, layout::kColourCounter, layout::kPaletteMarkerSize);
    fill_colour_square(colour, yOffset);
}

void mark_range_start(int colour, int yOffset) {
    fill_at(colour, yOffset, 0, 0, layout::kColourCounterAlt, kBracketSize);
    fill_at(colour, yOffset, 0, kBracketFar, layout::kColourCounterAlt, kBracketSize);
    fill_colour_square(colour, yOffset);
}

void mark_range_end(int colour, int yOffset) {
    fill_at(colour, yOffset, kBracketFar, 0, layout::kColourCounterAlt, kBracketSize);
    fill_at(colour, yOffset, kBracketFar, kBracketFar, layout::kColourCounterAlt, kBracketSize);
    fill_colour_square(colour, yOffset);
}

void draw_component_counters(const DialogUi& ui, int yOffset) {
    counter(ui, ui.red, layout::kPaletteRedCounter, yOffset);
    counter(ui, ui.green, layout::kPaletteGreenCounter, yOffset);
    counter(ui, ui.blue, layout::kPaletteBlueCounter, yOffset);
}

// The component counters are drawn last, from ui.red, ui.green and ui.blue as they are at the
// call.
void draw_palette_readouts(const DialogUi& ui, int yOffset) {
    swatch(ui.currentColour, layout::kPaletteCurrentSwatch, yOffset);
    swatch(ui.rangeStart, layout::kPaletteRangeStartSwatch, yOffset);
    swatch(ui.rangeEnd, layout::kPaletteRangeEndSwatch, yOffset);
    counter(ui, ui.currentColour, layout::kPaletteColourCounter, yOffset);
    counter(ui, ui.rangeStart, layout::kPaletteRangeStartCounter, yOffset);
    counter(ui, ui.rangeEnd, layout::kPaletteRangeEndCounter, yOffset);
    draw_component_counters(ui, yOffset);
}

}  // namespace editor
