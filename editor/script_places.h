// The names scenario scripts click the editor's buttons by ("panel.save_animation",
// "palette.ramp", "confirm.yes" ...), each the middle of its rectangle in layout.h.
#pragma once

#include "host/script_place.h"

namespace editor {

// Every button of the panel, the canvas menu, the settings box, the file browser, the
// palette editor and the Yes/No box, named "box.button"; main() hands them to the host
// before a script is read, and tests that script the editor do the same.
host::ScriptPlaces script_places();

}  // namespace editor
