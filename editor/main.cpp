#include "editor/velko.h"
#include "host/run.h"

int main(int argc, char** argv) {
    host::RunOptions defaults;
    defaults.programName = "velko";
    defaults.driveRoot = VELKO_DEFAULT_DRIVE;
    defaults.currentDir = "\\VELKO\\";
    return host::main_entry(argc, argv, defaults, editor::velko_main);
}
