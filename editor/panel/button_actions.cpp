/*
 * Fills the two button tables the main loop consults. kLeftActions gives every panel button its
 * left-click command and the point in the press at which it runs. kRightActions gives the
 * right-click commands of buttons 12 to 20. Entries are ordered by button number, so inserting a
 * button means shifting every later entry along with its comment. A null entry leaves that button
 * with only its press feedback.
 */
#include "editor/panel/button_actions.h"

#include "editor/canvas/canvas_mode.h"
#include "editor/files/anim_file.h"
#include "editor/files/palette_files.h"
#include "editor/frames/frame_commands.h"
#include "editor/frames/playback.h"
#include "editor/frames/transform_frame_list.h"
#include "editor/frames/transform_picture.h"
#include "editor/palette/palette_menu.h"
#include "editor/startup/quit_editor.h"

namespace editor {

namespace {
constexpr ActionTime kAfter = ActionTime::afterRedraw;
constexpr ActionTime kBefore = ActionTime::beforeRedraw;
constexpr ActionTime kHeld = ActionTime::whileHeld;
}  // namespace

// The size comes from layout::panel_button::kCount, so a missing trailing entry would become a
// zero-initialised null action with afterRedraw timing rather than a compile error.
const LeftAction kLeftActions[layout::panel_button::kCount] = {
    {previous_frame, kAfter},       // 0
    {next_frame, kAfter},           // 1
    {play_animation, kBefore},      // 2
    {run_canvas_mode, kBefore},     // 3
    {nullptr, kAfter},              // 4 feedback only
    {load_palette, kAfter},         // 5
    {save_palette, kAfter},         // 6
    {palette_menu, kBefore},        // 7
    {new_animation, kAfter},        // 8
    {load_animation, kAfter},       // 9
    {save_animation, kAfter},       // 10
    {quit_editor, kAfter},          // 11
    {delay_up, kAfter},             // 12
    {delay_down, kAfter},           // 13
    {speed_up, kAfter},             // 14
    {speed_down, kAfter},           // 15
    {copy_frame, kAfter},           // 16
    {paste_frame, kAfter},          // 17
    {more_frames, kAfter},          // 18
    {fewer_frames, kAfter},         // 19
    {toggle_loop, kBefore},         // 20
    {clear_frame, kAfter},          // 21
    {rotate_clockwise, kHeld},      // 22
    {rotate_anticlockwise, kHeld},  // 23
    {reset_rotation, kAfter},       // 24
    {turn_quarter, kAfter},         // 25
    {roll_left, kAfter},            // 26
    {roll_right, kAfter},           // 27
    {roll_up, kAfter},              // 28
    {roll_down, kAfter},            // 29
    {mirror_left_right, kAfter},    // 30
    {mirror_top_bottom, kAfter},    // 31
    {undo_frame, kAfter},           // 32
    {insert_frame, kAfter},         // 33
    {delete_frame, kAfter},         // 34
    {open_settings, kAfter},        // 35
};

// The index is the button number minus kFirstRight, so delay_up_large at index 0 belongs to button
// 12; kFirstRight and kLastRight set the size.
void (*const kRightActions[kRightActionCount])() = {
    delay_up_large,      // 12
    delay_down_large,    // 13
    speed_up_large,      // 14
    speed_down_large,    // 15
    nullptr,             // 16 copy: feedback only
    nullptr,             // 17 paste: feedback only
    more_frames_large,   // 18
    fewer_frames_large,  // 19
    nullptr,             // 20 loop: feedback only
};

}  // namespace editor
