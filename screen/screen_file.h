// Raw screen files: a 768-byte Palette block followed by the 64000 screen bytes.
#pragma once

#include <cstdint>

#include "formats/screen_pictures.h"

namespace screen {

// Reads the palette into `palette` and the picture onto the screen; the DAC is not touched.
// False when the file cannot be opened or its palette cannot be read (nothing changed
// then); a short picture part leaves the rest of the screen as it was and counts as read.
bool load_screen_file(const char* name, uint8_t* palette);
// Writes the palette block and the screen as a raw screen file; false on failure.
bool save_screen_file(const char* name, const uint8_t* palette);

}  // namespace screen
