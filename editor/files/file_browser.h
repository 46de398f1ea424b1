// The file browser object: a PanelUi with the list of names and the six list buttons.
#pragma once

#include <cstdint>

#include "editor/layout.h"
#include "editor/panel/panel_ui.h"

namespace editor {

constexpr int kBrowserEntries = 512;   // room of the list
constexpr int kBrowserMaxNames = 500;  // names taken from a search: twelve blank rows of margin
constexpr int kBrowserNameBytes = 9;   // base name up to 8 characters and its terminator
constexpr int kBrowserButtons = layout::browser_button::kCount;

// The browser: its own mouse state and font (the PanelUi part), the names found by the
// last search and the window over them.
class FileBrowser : public PanelUi {
   public:
    // Builds the PanelUi part, then copies the button rectangles.
    FileBrowser();

    char names[kBrowserEntries][kBrowserNameBytes] = {};  // zero after the last name
    int16_t count = 0;                                    // names found
    // One past the bottom row; entry windowEnd - kListRows is the selection.
    int16_t windowEnd = layout::kListRows;
    int16_t result = 0;  // 1 after OK, 0 after Cancel
    int16_t buttonX[kBrowserButtons] = {};
    int16_t buttonY[kBrowserButtons] = {};
    int16_t buttonWidth[kBrowserButtons] = {};
    int16_t buttonHeight[kBrowserButtons] = {};
};

}  // namespace editor
