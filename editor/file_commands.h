// The file and palette commands of the control panel and the palette editor.
#pragma once

#include <cstdint>

class DialogUi;

// Asks for a name and writes the animation as a .VKA file in animDir.
void save_animation();
// Lets the user pick a .VKA file in animDir and loads it.
void load_animation();
// Lets the user pick a .PAL file in palDir and loads it into the working palette and DAC.
void load_palette();
// Asks for a name and writes the working palette as a .PAL file in palDir.
void save_palette();
// Lets the user pick a .PCX picture in pcxDir and takes its palette.
void load_pcx_palette();
// The commands the palette editor hands back on leaving.
constexpr uint8_t kPaletteChoseNothing = 0;  // closed
constexpr uint8_t kPaletteChoseLoad = 1;     // load palette
constexpr uint8_t kPaletteChoseSave = 2;     // save palette
constexpr uint8_t kPaletteChosePcx = 3;      // import a PCX picture's palette
constexpr uint8_t kPaletteChoseCompact = 4;  // compact the palette

// Runs the palette editor in the panel shown at vertical offset `yOffset`; returns the
// command chosen on leaving, one of kPaletteChose*.
uint8_t palette_editor(DialogUi& ui, int yOffset);
// Packs the colours in use to the front of 16..255 and remaps the frames.
void compact_palette();
