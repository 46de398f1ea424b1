// The confirmation box the editor asks its "Are you sure?" questions in, at (50, 50).
#pragma once

namespace editor {

// Keeps what the box covers in the save-under buffer, shows the box picture and writes
// `heading` ("Notice:" or "Warning:") in colour 10 and the three lines in colour 1.
void open_confirm_box(const char* heading, const char* line1, const char* line2, const char* line3);
// Runs the Yes and No buttons with dialogUi; true for Yes.
bool confirm_box_answer();
// Hides the pointer and puts back what the box covered.
void close_confirm_box();

}  // namespace editor
