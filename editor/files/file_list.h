// Picking a file from the scrolling list at the right of the panel.
#pragma once

#include "editor/files/file_browser.h"

namespace editor {

// Lists the normal files matching `pattern` (a DOS path with wildcards) by base name, in
// the order DOS finds them (at most 500), lets the user pick one, and leaves the chosen
// base name in selectedName ("" on Cancel or when the list is empty).
void browse_files(FileBrowser& browser, const char* pattern);
// The browser's mouse loop over its six buttons; sets result (1 OK, 0 Cancel) and returns
// with the pointer hidden.
void run_file_list(FileBrowser& browser);
// Scrolls `name` into the bottom row, moving the list up one row.
void scroll_in_below(FileBrowser& browser, const char* name);
// Scrolls `name` into the top row, moving the list down one row.
void scroll_in_above(FileBrowser& browser, const char* name);

}  // namespace editor
