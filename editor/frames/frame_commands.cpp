/*
 * Carries out the control panel's frame and animation commands on state().animation. Frame blocks
 * run from 1 to frameCount, with kClipboardBlock and undoBlock as extra blocks. The preview on
 * screen is the working copy of the current frame, so a command that leaves a frame first grabs
 * the preview back into its block. Paste and clear first save the preview into undoBlock. Counters
 * change only through step_up and step_down, which refuse a step that would pass the limit instead
 * of stopping at it.
 */
#include "editor/frames/frame_commands.h"

#include <cstring>

#include "editor/dialogs/box_picture.h"
#include "editor/dialogs/confirm_box.h"
#include "editor/dialogs/settings_box.h"
#include "editor/editor_state.h"
#include "editor/frames/transform_rotation.h"
#include "editor/layout.h"
#include "editor/panel/mouse_layer.h"
#include "editor/panel/panel_text.h"
#include "screen/frame_views.h"

namespace editor {

namespace {

constexpr int8_t kRotationStep = 2;  // degrees per tick of the free rotation

Animation& anim() {
    return state().animation;
}

uint8_t* block(int i) {
    return anim().frames[i];
}

}  // namespace

void step_up(uint16_t& value, uint16_t step, uint16_t limit) {
    // The sum is computed as int, so it cannot wrap. With value 995, step 10 and limit 1000, 1005
    // passes the limit and the value stays at 995.
    if (value + step <= limit) value = static_cast<uint16_t>(value + step);
}

void step_down(uint16_t& value, uint16_t step, uint16_t limit) {
    // With limit 1 and step 10, a value of 5 stays at 5 because 5 < 11, while 11 goes down to 1.
    if (value >= limit + step) value = static_cast<uint16_t>(value - step);
}

uint8_t* current_frame_block() {
    return block(anim().currentFrame);
}

void show_block(int i) {
    show_picture(block(i));
}

void show_picture(const uint8_t* picture) {
    screen::show_frame(picture);
    screen::show_frame_zoomed(picture);
}

void grab_preview(uint8_t* target) {
    screen::grab_frame(layout::kPreview.x, layout::kPreview.y, target);
}

void previous_frame() {
    if (anim().currentFrame <= 1) return;
    // The on-screen edits are saved into the frame being left before the index changes.
    grab_preview(current_frame_block());
    --anim().currentFrame;
    show_block(anim().currentFrame);
    // The newly shown frame becomes the undo target.
    grab_preview(anim().undoBlock);
}

void next_frame() {
    if (anim().currentFrame >= anim().frameCount) return;
    grab_preview(current_frame_block());
    ++anim().currentFrame;
    show_block(anim().currentFrame);
    grab_preview(anim().undoBlock);
}

void copy_frame() {
    grab_preview(block(kClipboardBlock));
    // The delay is copied along with the picture, so a paste brings both.
    anim().delays[kClipboardBlock] = anim().delays[anim().currentFrame];
}

void paste_frame() {
    // The current picture is saved for undo before the paste overwrites it.
    grab_preview(anim().undoBlock);
    anim().delays[anim().currentFrame] = anim().delays[kClipboardBlock];
    show_block(kClipboardBlock);
    // The clipboard picture reaches the current block through the screen: it is shown first, then
    // the preview is grabbed.
    grab_preview(current_frame_block());
}

void clear_frame() {
    grab_preview(anim().undoBlock);
    screen::clear_frame_block(current_frame_block());
    // The delay of the cleared frame is reset to 0 along with its picture.
    anim().delays[anim().currentFrame] = 0;
    show_block(anim().currentFrame);
}

void undo_frame() {
    show_picture(anim().undoBlock);
    grab_preview(current_frame_block());
}

void new_animation() {
    open_confirm_box("Notice:", "The current animation will", "be deleted!", "Are you sure?");
    if (confirm_box_answer()) {
        // All kMaxFrames blocks are cleared, not just 1..frameCount; frameCount and speed are left
        // unchanged.
        for (int i = 1; i <= kMaxFrames; ++i) {
            anim().delays[i] = 0;
            screen::clear_frame_block(block(i));
        }
        anim().currentFrame = 1;
    }
    close_confirm_box();
    // This redraws the current frame after the box closes, whatever the answer was.
    show_block(anim().currentFrame);
}

void delay_up() {
    step_up(anim().delays[anim().currentFrame], kSmallStep, kMaxDelay);
}
void delay_down() {
    step_down(anim().delays[anim().currentFrame], kSmallStep, 0);
}
void delay_up_large() {
    step_up(anim().delays[anim().currentFrame], kLargeStep, kMaxDelay);
}
void delay_down_large() {
    step_down(anim().delays[anim().currentFrame], kLargeStep, 0);
}
void speed_up() {
    step_up(anim().speed, kSmallStep, kMaxDelay);
}
void speed_down() {
    step_down(anim().speed, kSmallStep, 0);
}
void speed_up_large() {
    step_up(anim().speed, kLargeStep, kMaxDelay);
}
void speed_down_large() {
    step_down(anim().speed, kLargeStep, 0);
}
void more_frames() {
    step_up(anim().frameCount, kSmallStep, kMaxFrames);
}
void fewer_frames() {
    step_down(anim().frameCount, kSmallStep, 1);
}
void more_frames_large() {
    step_up(anim().frameCount, kLargeStep, kMaxFrames);
}
void fewer_frames_large() {
    step_down(anim().frameCount, kLargeStep, 1);
}

void toggle_loop() {
    // Negation flips -1 (loop) and 1 (once) into each other.
    anim().loopFlag = static_cast<int8_t>(-anim().loopFlag);
}

void reset_rotation() {
    anim().rotationAngle = 0;
    show_block(anim().currentFrame);
}

void open_settings() {
    open_box_picture(layout::kSettingsBoxPicture, state().pictures.settingsBox);
    settings_box();
    close_box_picture(layout::kSettingsBoxPicture);
}

void rotate_clockwise() {
    rotate_free(kRotationStep);
}
void rotate_anticlockwise() {
    rotate_free(static_cast<int8_t>(-kRotationStep));
}

}  // namespace editor
