// The palette editor's file commands: .PAL files and the palette of a .PCX picture.
#pragma once

namespace editor {

// Lets the user pick a .PAL file in palDir and loads it into the working palette and DAC.
void load_palette();
// Asks for a name and writes the working palette as a .PAL file in palDir.
void save_palette();
// Lets the user pick a .PCX picture in pcxDir and takes its palette.
void load_pcx_palette();

}  // namespace editor
