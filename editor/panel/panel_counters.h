// The main panel's four counters: current frame, frame count, its delay and the speed.
#pragma once

namespace editor {

// Draws the four counters, in that order, with panelUi.
void draw_panel_counters();

}  // namespace editor
