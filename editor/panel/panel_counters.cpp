/*
 * Reads the animation's current frame, its frame count, that frame's delay and the speed from the
 * editor state, and draws each into its layout field through draw_counter_at.
 */
#include "editor/panel/panel_counters.h"

#include "editor/editor_state.h"
#include "editor/layout.h"
#include "editor/panel/panel_text.h"

namespace editor {

void draw_panel_counters() {
    const EditorState& e = state();
    const Animation& a = e.animation;
    draw_counter_at(e.panelUi, layout::kCurrentFrameCounter, a.currentFrame);
    draw_counter_at(e.panelUi, layout::kFrameCountCounter, a.frameCount);
    draw_counter_at(e.panelUi, layout::kDelayCounter, a.delays[a.currentFrame]);
    draw_counter_at(e.panelUi, layout::kSpeedCounter, a.speed);
}

}  // namespace editor
