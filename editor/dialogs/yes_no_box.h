// The Yes and No buttons of a confirmation box.
#pragma once

#include <cstdint>

#include "editor/panel/panel_ui.h"

namespace editor {

// Runs the Yes and No buttons of the confirmation box whose top-left is (x, y) until a left
// press on one of them; true for Yes. The caller has drawn the box and its lines and
// restores what lay under it afterwards. Only ui's mouse state changes.
bool ask_yes_no(PanelUi& ui, int16_t x, int16_t y);

}  // namespace editor
