/*
 * Holds the canvas cell, colour wrap and pick rules outside any namespace and without the DAC
 * reads and writes.
 */
#include "editor/canvas_rules.h"

#include "editor/layout.h"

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
    // Jumps to the far end instead of wrapping by the remainder: 260 gives 16, 10 gives 255.
    if (value > kLastColour) return kFirstUserColour;
    if (value < kFirstUserColour) return kLastColour;
    return static_cast<int16_t>(value);
}

int8_t wrap_component(int value) {
    if (value > kMaxComponent) return 0;
    if (value < 0) return kMaxComponent;
    return static_cast<int8_t>(value);
}

// Entries 1..15 are panel colours and cannot be picked.
bool pickable_colour(uint8_t colour) {
    return colour == 0 || colour > kLastPanelColour;
}
