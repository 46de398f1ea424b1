// dialogUi's type: a PanelUi with the palette editor's state behind it. Its own mouse
// readings keep the Yes/No box and the palette editor off panelUi's position.
#pragma once

#include <cstdint>

#include "editor/panel/panel_ui.h"

namespace editor {

// The palette editor's working values, set afresh every time the editor opens.
struct PaletteEditorState {
    int16_t currentColour = 16;  // colour being edited, 16..255
    int16_t rangeStart = 16;     // first colour of the ramp range, 16..255
    int16_t rangeEnd = 16;       // last colour of the ramp range, 16..255
    int8_t red = 0;              // the current colour's components, 0..63
    int8_t green = 0;
    int8_t blue = 0;
};

// The PanelUi of the Yes/No box and the palette editor, carrying the palette editor's state.
class DialogUi : public PanelUi, public PaletteEditorState {};

}  // namespace editor
