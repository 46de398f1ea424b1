// Panel actions whose real versions are still to be written: each does nothing yet.
// Remove a definition here when its real one lands.
#include "editor/file_commands.h"
#include "editor/frame_editing.h"

