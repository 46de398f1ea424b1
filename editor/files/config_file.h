// "VELKO.CFG": the three working directories and the mouse speed, kept between runs.
#pragma once

#include "formats/config_file.h"

constexpr int kConfigPathMaxChars = 20;  // the longest path the editor itself writes

// Reads the settings into the editor's configuration (creating the file with the current
// values when it is missing) and gives the mouse speed to the driver. A short file fills
// what it covers; a path longer than 20 characters or without a terminator is cut to 20
// characters ending in a backslash.
void read_config();
// Writes the configuration to "VELKO.CFG", replacing the file; failures go unnoticed.
void write_config();
// Cuts a 40-byte path field that runs past 20 characters or lacks a terminator down to
// 20 characters with a final backslash, zeroing the rest of the field.
void cut_config_path(char* field);
