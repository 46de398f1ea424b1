// The main panel's four counters: current frame, frame count, its delay and the speed.
#pragma once

// Draws the four counters, in that order, with panelUi.
void draw_panel_counters();
