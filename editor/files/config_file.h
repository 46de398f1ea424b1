// "VELKO.CFG": the three working directories and the mouse speed, kept between runs.
#pragma once

#include "formats/config_file.h"

namespace editor {

constexpr int kConfigPathMaxChars = 20;  // the longest path the editor itself writes

// Reads the settings into the editor's configuration (creating the file with the current
// values when it is missing) and gives the mouse speed to the driver. A short file fills
// what it covers; each path is mended by mend_config_path.
void read_config();
// Writes the configuration to "VELKO.CFG" through store_file: the old file is replaced only
// by a complete new one. Failures go unnoticed.
void write_config();
// Makes a 40-byte path field read from the file a directory the editor can use: one that
// runs past 20 characters or lacks a terminator is cut to 20 characters with a final
// backslash (the rest of the field zeroed); a shorter one without a final backslash
// (hand-edited, or empty) gets one, as a path typed in the settings box does.
void mend_config_path(char* field);

}  // namespace editor
