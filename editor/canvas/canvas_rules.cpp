/*
 * Maps pointer positions to frame pixels of the zoomed canvas, wraps stepped colour indexes and
 * components to the opposite end of their ranges, and moves components between these values and
 * the DAC. write_dac_components wraps the components in place before writing them, so the caller's
 * variables come back inside 0..63.
 */
#include "editor/canvas/canvas_rules.h"

#include "editor/layout.h"
#include "host/bios.h"
#include "screen/dac_block.h"

namespace editor {

namespace {
constexpr uint8_t kLastPanelColour = 15;
}  // namespace

bool canvas_cell_at(int x, int y, CanvasCell& cell) {
    const layout::Region& area = layout::kCanvasArea;
    if (x < area.left || x > area.right || y < area.top || y > area.bottom) return false;
    // Cells start one pixel after each separator, so the separator joins the next cell.
    cell.column = (x - area.left + 1) / layout::kCanvasPitch;
    cell.row = (y - area.top + 1) / layout::kCanvasPitch;
    return true;
}

int16_t wrap_colour(int value) {
    // Not modular: 250 + 10 gives 16, not 20, so part of a large step is lost at the ends.
    if (value > kLastColour) return kFirstUserColour;
    if (value < kFirstUserColour) return kLastColour;
    return static_cast<int16_t>(value);
}

int8_t wrap_component(int value) {
    // 60 + 5 gives 0 and 2 - 5 gives 63.
    if (value > kMaxComponent) return 0;
    if (value < 0) return kMaxComponent;
    return static_cast<int8_t>(value);
}

void read_dac_components(int colour, int8_t& red, int8_t& green, int8_t& blue) {
    uint8_t r = 0, g = 0, b = 0;
    host::bios::read_dac_register(static_cast<uint8_t>(colour), r, g, b);
    red = static_cast<int8_t>(r);
    green = static_cast<int8_t>(g);
    blue = static_cast<int8_t>(b);
}

void write_dac_components(int colour, int8_t& red, int8_t& green, int8_t& blue) {
    // The references are overwritten, so the caller's mode keeps the wrapped values.
    red = wrap_component(red);
    green = wrap_component(green);
    blue = wrap_component(blue);
    screen::set_dac_colour(static_cast<uint8_t>(colour), static_cast<uint8_t>(red),
                           static_cast<uint8_t>(green), static_cast<uint8_t>(blue));
}

bool pickable_colour(uint8_t colour) {
    // Entries 1..15 belong to the panel and are refused; 0 and 16..255 pass.
    return colour == 0 || colour > kLastPanelColour;
}

}  // namespace editor
