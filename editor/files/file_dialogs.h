// The save and load dialogues shared by the animation and palette file commands: the name
// entry with its overwrite warning, the browser with its confirming click, and the result.
#pragma once

#include <cstddef>
#include <cstdint>

namespace editor {

// What tells one file command's dialogue from another's.
struct FileKind {
    const char* title;      // "Save animation", "Load Palette", ...
    const char* label;      // extension label in the box: "VKA", "PAL", "PCX"
    const char* directory;  // configured directory, ending in a backslash
    const char* extension;  // ".VKA", ".PAL", ".PCX"
    const char* success;    // message after a good save or load
};

// Fills `out` with the file's bytes and returns their count; called after the DAC has been
// read back into the working palette.
using FileEncoder = size_t (*)(uint8_t* out);

// Asks for a name (Escape or an empty name ends it), reads the DAC back into the working
// palette, warns before replacing an existing file (No asks again), writes the file safely
// and shows the result until a click: the success text, "Cannot Open File!" or
// "Write Error!". Returns with the message box closed.
void run_save_dialog(const FileKind& kind, FileEncoder encode);

// Browses `kind`'s directory, shows the box with the chosen name and, when a name was
// chosen, reads the DAC back into the working palette, waits for the confirming click and
// erases the title, leaving the box open; `path` (kPathBytes) gets the file's path. False
// when nothing was chosen: the box has then been shown and closed again.
bool begin_load_dialog(const FileKind& kind, char* path);
// Shows the outcome of the load: `kind`'s success text, or "Cannot Open File!".
void show_load_result(const FileKind& kind, bool loaded);
// Waits for the dismissing click and closes the box.
void end_load_dialog();

}  // namespace editor
