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
    std::array<uint16_t, kFrameBlocks> delays{};  // index = frame block, 1..30 are frames
};

// What one run left.
struct Outcome {
    host::RunResult result;
    EndState state;
};

// Runs the editor from its start on the host folder `driveRoot` (current directory
// \VELKO\, sound card present, text screen kept quiet), fed by `script`, until the script is
// over or the editor exits.
Outcome run_editor(const std::string& driveRoot, const std::string& script);

// The broken invariants of a run, one line each, empty when none: a host error, an exit
// (allowed only when `quitAllowed`, and then only with status 0), no panel reached, the
// frame count or current frame outside 1..30, the speed or a block's delay outside 0..1000.
std::vector<std::string> end_problems(const Outcome& outcome, bool quitAllowed);

}  // namespace monkey
