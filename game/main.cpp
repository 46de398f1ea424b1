/*
 * Fills in the host's run defaults for this game and hands game::skyraid_main to host::main_entry,
 * returning its result.
 */
#include "host/run.h"
#include "skyraid.h"

int main(int argc, char** argv) {
    host::RunOptions defaults;
    defaults.programName = "skyraid";
    defaults.driveRoot = VELKO_DEFAULT_DRIVE;
    defaults.currentDir = "\\VELKO\\ANIM\\";
    return host::main_entry(argc, argv, defaults, game::skyraid_main);
}
