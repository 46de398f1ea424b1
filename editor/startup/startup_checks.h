// The start-up checks in text mode: the title bar, one line per check, the stop on the
// first missing requirement and the data-file check.
#pragma once

namespace editor {

// Clears the text screen, paints the title bar and prints the nine check lines; ends the
// program with status 0 and its error line when the processor, mouse driver, memory or
// VGA is missing (in that order), else prints "No error detected. Proceding...".
void run_machine_checks(bool memoryOk);
// Opens and closes each of the six data files; ends the program with status 0 and
// "Checksum: Error! Corrupted files." when any of them does not open.
void check_data_files();

}  // namespace editor
