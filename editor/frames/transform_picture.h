// The picture transforms of the current frame: rolls, mirrors and the quarter turn. Each
// works on block currentFrame of the animation and shows it.
#pragma once

namespace editor {

// Turns the current frame a quarter turn.
void turn_quarter();
// Rolls the current frame's picture one pixel, wrapping around.
void roll_left();
void roll_right();
void roll_up();
void roll_down();
// Mirrors the current frame.
void mirror_left_right();
void mirror_top_bottom();

}  // namespace editor
