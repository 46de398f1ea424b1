// Starting a DOS program on the emulated PC, from main() or from a test.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "script_place.h"

namespace host {

enum class BackendKind { sdl, headless };

// How the window presents (--video): decided at start (`automatic`: SDL's accelerated
// renderer when a GPU is there, else the window surface), or forced.
enum class VideoPath { automatic, gpu, surface };

// Everything the host can be told before a program starts. The DOS programs take no
// arguments; these are the emulator's own settings.
struct RunOptions {
    std::string programName = "dos";  // window title and messages
    BackendKind backend = BackendKind::sdl;
    std::string driveRoot = ".";    // host folder that is drive C:
    std::string currentDir = "\\";  // DOS current directory at start, e.g. "\\VELKO\\"
    std::string scriptPath;         // headless: scenario script file
    std::string scriptText;         // headless: scenario script given inline (tests)
    ScriptPlaces scriptPlaces;      // headless: the names a script may click and move to
    std::string snapshotDir = ".";  // headless: where relative snapshot names go
    bool mousePresent = true;       // false: the mouse driver answers "absent"
    bool soundPresent = true;       // false: no sound card
    bool displayPresent = true;     // false: BIOS reports no VGA
    bool cpu386 = true;             // false: the processor test reports a 286
    int scale = 0;                  // SDL: integer window scale, 0 picks one that fits
    bool fullscreen = false;        // SDL: start in fullscreen
    VideoPath video{};              // SDL: how the window presents (automatic)
    bool exitScreen = true;         // SDL: show the final text screen until a key, click or close
    bool echoText = true;           // mirror the text screen to standard output
    int64_t maxVirtualMs = 0;       // headless: stop after this much virtual time (0: no limit)
    // Faults of the drive, for tests of the programs' saves:
    // >= 0: the drive holds only this many more bytes; a write past them is short.
    int64_t diskFreeBytes = -1;
    // >= 0: once this many bytes were written in the run, a write fails (kWriteFault).
    int64_t failWritesAfter = -1;
    bool failRenames = false;    // every rename fails (kAccessDenied)
    bool readOnlyDrive = false;  // every create, write open, rename, delete and mkdir fails
    bool frameStats = false;     // print the run's display figures (FrameStats) at its end
};

// How the display went over a run: the machine's ticks against the backend's clock (real
// time in a window), and what the program and the window did with them.
struct FrameStats {
    int64_t backendUs = 0;      // the backend's clock at the end
    int64_t machineUs = 0;      // machine time at the end
    uint64_t ticks = 0;         // 70 Hz display ticks begun
    uint64_t retraceWaits = 0;  // retrace waits the program made (a game: its frames)
    uint64_t presents = 0;      // pictures handed to the window
};

// One line of `stats` for people: counts and their rates per second of the backend's clock.
std::string describe_frame_stats(const FrameStats& stats);

// What a finished run left behind; filled for every backend.
struct RunResult {
    bool exited = false;  // true: the program called exit; false: the script ran out
    int exitCode = 0;     // DOS exit status when exited
    std::string output;   // everything written to standard output, as UTF-8
    std::string error;    // a host error (bad script line, missing display...), empty if none
    std::vector<uint8_t> screen;        // 320 x 200 palette indices as displayed at the end
    std::vector<uint8_t> dac;           // 256 x 3 DAC components (0..63) at the end
    std::vector<std::string> textRows;  // the 25 rows of the text screen at the end
    int64_t virtualMs = 0;              // time the run took on the host clock
    bool windowed = false;              // a window was shown; the two below describe it
    int windowScale = 0;                // its windowed scale at the end, 0: never chosen
    bool windowFullscreen = false;      // it was fullscreen at the end
    FrameStats frames;                  // the display's figures
};

// Parses host options from a command line (see docs/host.md); on a bad option prints a
// one-line error and exits the process with status 2. `defaults` supplies the program's
// own starting values (name, current directory).
RunOptions parse_command_line(int argc, char** argv, RunOptions defaults);

// Runs `program` on a fresh emulated PC built from `options`; returns when the program
// exits through dos::exit, returns, or (headless) asks for input past the end of its script.
RunResult run(const RunOptions& options, const std::function<void()>& program);

// Entry point helper for a program's main(): parses (a windowed run starts from the
// remembered window settings, which the command line overrides), runs, remembers the
// window's settings, prints a host error, and returns the DOS exit status (or 1 on a host
// error).
int main_entry(int argc, char** argv, RunOptions defaults, const std::function<void()>& program);

}  // namespace host
