// The panel's palette button: the palette editor and the command it hands back.
#pragma once

namespace editor {

// Opens the palette editor and runs the file or compaction command it hands back.
void palette_menu();

}  // namespace editor
