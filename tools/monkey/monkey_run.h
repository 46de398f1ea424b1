// One headless run of the whole editor for the monkey runner, and the checks on what the
// editor held when it ended.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "host/run.h"

namespace monkey {

// Virtual milliseconds from the editor's start (checks, intro) until its panel waits for
// the mouse; a session's script begins with this wait.
constexpr int kPanelReadyMs = 12000;

// The animation's numbers as the editor held them when the run ended.
struct EndState {
    bool reachedPanel = false;  // false: the run ended before the main loop began
    int currentFrame = 0, frameCount = 0, speed = 0;
    std::array<uint16_t, editor::kFrameBlocks> delays{};  // index = frame block, 1..30 are frames
};

// Faults of the drive for one run (host::RunOptions' fault fields; -1 and false: none).
struct DriveFaults {
    int64_t diskFreeBytes = -1;    // the drive holds only this many more bytes
    int64_t failWritesAfter = -1;  // writes fail once this many bytes were written
    bool failRenames = false;      // every rename fails
    bool readOnly = false;         // the drive is write-protected
};

// The faults of the session of `seed`: none one time in five, else one of the four kinds
// (disk space and write limits 0..200000 bytes). Called by the runner with --faults.
DriveFaults random_faults(uint32_t seed);

// One line naming `faults`, e.g. "disk full after 1234 bytes"; "no faults" when none.
std::string describe(const DriveFaults& faults);

// What one run left.
struct Outcome {
    host::RunResult result;
    EndState state;
};

// Runs the editor from its start on the host folder `driveRoot` (current directory
// \VELKO\, sound card present, text screen kept quiet) with `faults`, fed by `script`, until
// the script is over or the editor exits.
Outcome run_editor(const std::string& driveRoot, const std::string& script,
                   const DriveFaults& faults = {});

// The broken invariants of a run, one line each, empty when none: a host error, an exit
// (allowed only when `quitAllowed`, and then only with status 0), no panel reached, the
// frame count or current frame outside 1..30, the speed or a block's delay outside 0..1000.
std::vector<std::string> end_problems(const Outcome& outcome, bool quitAllowed);

}  // namespace monkey
