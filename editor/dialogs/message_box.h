// The small message box of the file commands (109 x 39 at (105, 80)) and its texts.
#pragma once

#include <cstdint>

namespace editor {

// Keeps what the box covers in the save-under buffer and shows the empty box picture.
void open_message_box();
// Puts back what the box covered.
void close_message_box();
// Draws a title or result message on the box's first line in `colour` (4 erases it).
void draw_box_message(const char* text, uint8_t colour);
// Draws a file name on the box's second line in `colour`.
void draw_box_name(const char* name, uint8_t colour);
// Draws the extension label ("VKA", "PAL", "PCX") beside the name in colour 2.
void draw_box_label(const char* label);
// Waits for a click on the box (all buttons up, then one down), then for the left button up.
void wait_box_click();
// Shows the warning that a file is about to be overwritten; true when the user says Yes.
// Returns with the pointer hidden and the covered area put back.
bool ask_overwrite();

}  // namespace editor
