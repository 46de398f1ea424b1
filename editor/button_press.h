// The press feedback of the editor's boxes that take either mouse button.
#pragma once

#include "editor/layout.h"

class PanelUi;

// Called by the canvas, the palette box and the settings box on a press over `button`, with
// the pointer shown: draws the pressed look, waits until the left button and then the
// right button is no longer held alone, and draws the raised look. Returns with the
// pointer hidden.
void show_press_until_release(PanelUi& ui, const layout::Rect& button);
