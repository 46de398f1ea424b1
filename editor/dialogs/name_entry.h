// Keyboard entry of a file name or a directory path into a PanelUi's textBuffer.
#pragma once

#include <cstdint>

#include "editor/layout.h"
#include "editor/panel/panel_ui.h"

namespace editor {

constexpr int kNameMaxChars = 8;   // a DOS base name
constexpr int kPathMaxTyped = 19;  // characters the user can type into a path
constexpr int kPathMaxChars = 20;  // a path with its closing backslash

// Reads a name of up to 8 characters (digits, "?", "@", A..Z, "[\]^_`", upper-cased) into
// ui's textBuffer, shown at (x, y); Enter keeps it, Escape leaves "".
void enter_name(PanelUi& ui, int16_t x, int16_t y);
// Edits the path the caller put into ui's textBuffer, shown at (x, y); true for Enter,
// false for Escape. Either way the text then ends in a backslash and the field on the
// screen is blank for the caller to redraw. A typed character is taken only while the text
// with it, and with the cursor or the closing backslash behind, keeps its ink at or left of
// column `lastColumn` (the end of the settings box's fields unless told otherwise).
bool enter_path(PanelUi& ui, int16_t x, int16_t y,
                int lastColumn = layout::kSettingsFieldLastColumn);

}  // namespace editor
