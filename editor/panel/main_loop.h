// The editor's main loop: polls the mouse and runs the panel buttons it is pressed on.
#pragma once

namespace editor {

// Polls panelUi's mouse for ever, running the left scan on a left press, the right scan on
// a right press, and the Quit question when the window is asked to close. Leaves only
// through the program's exit.
[[noreturn]] void run_main_loop();
// One poll of the main loop: show, read, drop waiting keys, then the scans.
void main_loop_poll();

}  // namespace editor
