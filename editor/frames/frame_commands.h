// The control panel's own frame commands: choosing frames, copy, paste, clear, undo, new
// animation, the delay, speed and frame-count steps, the loop flag, the rotation reset,
// and the settings box. Each runs with the pointer hidden.
#pragma once

#include <cstdint>

namespace editor {

constexpr uint16_t kMaxDelay = 1000;  // ms, for delays and speed alike

// Adds `step` when the result stays at or below `limit`; otherwise leaves `value`.
void step_up(uint16_t& value, uint16_t step, uint16_t limit);
// Subtracts `step` when the result stays at or above `limit`; otherwise leaves `value`.
void step_down(uint16_t& value, uint16_t step, uint16_t limit);

// The frame block of the current frame (block currentFrame).
uint8_t* current_frame_block();
// Shows block `block` in the preview and on the canvas.
void show_block(int block);
// Shows the 800-byte frame block `picture` in the preview and on the canvas.
void show_picture(const uint8_t* picture);
// Copies the preview's 28 x 28 pixels into bytes 0..783 of the frame block `target`.
void grab_preview(uint8_t* target);

// Grabs the preview into the current frame and steps to the previous/next frame.
void previous_frame();
void next_frame();
// Keeps the preview and the current delay in the clipboard block.
void copy_frame();
// Brings the clipboard block and its delay into the current frame (undo keeps the old picture).
void paste_frame();
// Empties the current frame and its delay (undo keeps the old picture).
void clear_frame();
// Shows the undo block and takes it as the current frame.
void undo_frame();
// Asks, then empties frames 1..30 and their delays and goes to frame 1.
void new_animation();
// The current frame's delay, the speed and the frame count, stepped by 1 (left) or 10 (right).
void delay_up();
void delay_down();
void delay_up_large();
void delay_down_large();
void speed_up();
void speed_down();
void speed_up_large();
void speed_down_large();
void more_frames();
void fewer_frames();
void more_frames_large();
void fewer_frames_large();
// Switches between playing once and looping.
void toggle_loop();
// Sets the rotation angle to 0 and shows the current frame unrotated.
void reset_rotation();
// Opens the settings box over the panel and closes it again.
void open_settings();
// The two free-rotation buttons: +2 and -2 degrees while held.
void rotate_clockwise();
void rotate_anticlockwise();

}  // namespace editor
