/*
 * Fills the host's run defaults with the editor's name, drive root, start directory and script
 * places, then passes them with velko_main to host::main_entry.
 */
#include "editor/script_places.h"
#include "editor/velko.h"
#include "host/run.h"

int main(int argc, char** argv) {
    host::RunOptions defaults;
    defaults.programName = "velko";
    defaults.driveRoot = VELKO_DEFAULT_DRIVE;
    defaults.currentDir = "\\VELKO\\";
    defaults.scriptPlaces = editor::script_places();
    return host::main_entry(argc, argv, defaults, editor::velko_main);
}
