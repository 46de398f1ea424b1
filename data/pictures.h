// The editor's full-screen pictures, composed from the editor's layout tables.
#pragma once

#include <cstdint>
#include <vector>

#include "bitmap.h"

namespace datagen {

// The main panel the user works on ("menu.rz1").
Bitmap compose_menu();
// The sheet holding the confirmation box, the palette panel and the message box
// at their cut places ("panel.rz1").
Bitmap compose_panel_sheet();
// The sheet holding the canvas menu and the settings box at their cut places ("zoomin.rz1").
Bitmap compose_zoomin_sheet();
// The intro title picture ("orvantis.rz1"), drawn in the colours of intro_palette.
Bitmap compose_intro();
// The palette block of the intro picture.
std::vector<uint8_t> intro_palette();

}  // namespace datagen
