// The press feedback of the editor's boxes that take either mouse button.
#pragma once

#include <cstdint>

#include "editor/layout.h"

namespace editor {

class PanelUi;

// Called by the canvas, the palette box and the settings box on a press over `button`, with
// the pointer shown: draws the pressed look, waits until the left button and then the
// right button is no longer held alone, and draws the raised look. Returns with the
// pointer hidden.
void show_press_until_release(PanelUi& ui, const layout::Rect& button);
// Called by the main loop's right presses, the Yes/No box and the file list on a press of
// the one mouse button `held` (kLeftButton or kRightButton) over `button`, with the pointer
// shown: draws the pressed look, reads the mouse at least once and until `held` is no
// longer the only button down, and draws the raised look. Returns with the pointer hidden.
void show_press_of(PanelUi& ui, const layout::Rect& button, uint16_t held);

}  // namespace editor
