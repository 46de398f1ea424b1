// The canvas, the frame transforms and the playback, as the control panel calls them.
// Each works on block currentFrame of the animation and shows it.
#pragma once

#include <cstdint>

// Runs the zoomed canvas until its menu's exit; grabs the preview into the current frame.
void run_canvas_mode();
// Plays frames 1..frameCount with their delays and the speed until done or stopped.
void play_animation();
// Rotates the current frame freely by `step` degrees per tick while the left button is held.
void rotate_free(int8_t step);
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
// Inserts an empty frame at currentFrame; does nothing when there are 30 frames already.
void insert_frame();
// Deletes the current frame; does nothing when it is the only one.
void delete_frame();
