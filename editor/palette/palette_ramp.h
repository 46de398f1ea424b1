// The palette editor's straight colour ramp.
#pragma once

#include "editor/dialogs/dialog_ui.h"

namespace editor {

// Fills the DAC entries after rangeStart up to rangeEnd (either direction) with a straight
// ramp from rangeStart's colour to rangeEnd's, stepped in single precision and truncated;
// rangeStart keeps its colour. Nothing happens when the two are equal.
void make_gradient(const PaletteEditorState& state);

}  // namespace editor
