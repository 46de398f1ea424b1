// The palette editor: the colour grid, the component and ramp buttons, and the file and
// compaction commands it hands back to the panel on leaving.
#pragma once

#include <cstdint>

namespace editor {

class DialogUi;

// The commands the palette editor hands back on leaving.
constexpr uint8_t kPaletteChoseNothing = 0;  // closed
constexpr uint8_t kPaletteChoseLoad = 1;     // load palette
constexpr uint8_t kPaletteChoseSave = 2;     // save palette
constexpr uint8_t kPaletteChosePcx = 3;      // import a PCX picture's palette
constexpr uint8_t kPaletteChoseCompact = 4;  // compact the palette

// Runs the palette editor in the panel shown at vertical offset `yOffset`; returns the
// command chosen on leaving, one of kPaletteChose*.
uint8_t palette_editor(DialogUi& ui, int yOffset);

}  // namespace editor
