// Showing a box picture over the screen and taking it away again, through the save-under
// buffer: the confirmation box, the message box, the settings box, the palette panel and
// the canvas menu all open and close this way.
#pragma once

#include <cstdint>

#include "editor/layout.h"

namespace editor {

// Keeps what `box` covers at its shown place in the save-under buffer, then shows
// `picture` (a SavedRect buffer cut at start-up) there.
void open_box_picture(const layout::BoxPicture& box, const uint8_t* picture);
// Puts back what `box` covered, from the save-under buffer.
void close_box_picture(const layout::BoxPicture& box);

}  // namespace editor
