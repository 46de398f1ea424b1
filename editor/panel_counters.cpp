/*
 * Draws the animation's current frame, frame count, that frame's delay and speed from editor()
 * into their layout counter fields, in that order, all with the editor's panelUi.
 */
#include "editor/panel_counters.h"

#include <cstdint>

#include "editor/editor_state.h"
#include "editor/layout.h"
#include "editor/panel_text.h"

namespace {

// The value arrives as 16-bit unsigned and is passed on as signed, so 40000 would reach
// draw_counter as -25536.
void draw_at(const layout::CounterPlace& place, uint16_t value) {
    draw_counter(editor().panelUi, static_cast<int16_t>(value), place.x, place.y, place.colour,
                 place.cells);
}

}  // namespace

void draw_panel_counters() {
    const Animation& a = editor().animation;
    draw_at(layout::kCurrentFrameCounter, a.currentFrame);
    draw_at(layout::kFrameCountCounter, a.frameCount);
    draw_at(layout::kDelayCounter, a.delays[a.currentFrame]);
    draw_at(layout::kSpeedCounter, a.speed);
}
