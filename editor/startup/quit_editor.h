// Leaving the editor: the Quit question, the exit fade, the configuration and the
// closing box.
#pragma once

namespace editor {

// Asks whether to quit; on No returns to the panel with the pointer hidden. On Yes fades
// the working palette out, writes "VELKO.CFG", returns to text mode, prints the closing
// box and ends the program with status 0.
void quit_editor();
// Prints the closing box (four lines of 42 characters) at the cursor of the text screen.
void print_closing_box();

}  // namespace editor
