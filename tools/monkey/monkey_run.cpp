/*
 * Runs the whole editor headless for one monkey session and judges what it left behind.
 * random_faults picks at most one drive fault per seed, and describe names it. run_editor passes
 * the script, the drive folder and those faults to host::run. Inside the run, a Capture copies the
 * animation's numbers into the Outcome as the main loop is left. end_problems then checks the
 * host's result and those numbers against the editor's limits.
 */
#include "tools/monkey/monkey_run.h"

#include <random>

#include "editor/editor_state.h"
#include "editor/panel/main_loop.h"
#include "editor/velko.h"
#include "formats/animation_file.h"

namespace monkey {

namespace {

constexpr int kMaxDelay = 1000;  // ms, the editor's limit for delays and the speed

// Copies the animation's numbers out while the run unwinds, before the state goes.
struct Capture {
    EndState& out;
    // Runs on any exit from the lambda's scope, an exception included. Because it is declared
    // after the EditorScope, it is destroyed first, so editor::state() can still be read.
    // reachedPanel is set only here, so a run that never got past start_velko leaves it false.
    ~Capture() {
        const editor::Animation& a = editor::state().animation;
        out.currentFrame = a.currentFrame;
        out.frameCount = a.frameCount;
        out.speed = a.speed;
        for (int i = 0; i < editor::kFrameBlocks; ++i) out.delays[size_t(i)] = a.delays[i];
        out.reachedPanel = true;
    }
};

// The text screen's lines that hold something, trimmed, joined by " | ".
std::string screen_text(const host::RunResult& r) {
    std::string text;
    for (const std::string& row : r.textRows) {
        // Rows of only spaces are skipped. For example, rows "  Saved  ", "    " and "Done" give
        // "Saved | Done".
        const size_t first = row.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        const size_t last = row.find_last_not_of(' ');
        text += (text.empty() ? "" : " | ") + row.substr(first, last - first + 1);
    }
    return text;
}

// The same 1..kMaxAnimationFrames range that parse_animation demands of a file's frame count.
bool in_frames(int n) {
    return n >= 1 && n <= formats::kMaxAnimationFrames;
}

}  // namespace

DriveFaults random_faults(uint32_t seed) {
    constexpr uint32_t kMaxFaultBytes = 200000;
    std::mt19937 random(seed ^ 0x5eedfa17u);  // apart from the session's own stream
    DriveFaults f;
    // One of five outcomes: four single fault kinds, or none for 4, so no session ever gets two
    // faults at once.
    switch (random() % 5) {
        case 0:
            // The modulus by kMaxFaultBytes + 1 lets the limit fall anywhere in 0..200000, both
            // ends included.
            f.diskFreeBytes = random() % (kMaxFaultBytes + 1);
            break;
        case 1:
            f.failWritesAfter = random() % (kMaxFaultBytes + 1);
            break;
        case 2:
            f.failRenames = true;
            break;
        case 3:
            f.readOnly = true;
            break;
        default:
            break;
    }
    return f;
}

std::string describe(const DriveFaults& f) {
    // Tested in this order, so a hand-built DriveFaults with several fields set is named by its
    // first: disk full, then write failures, renames and read-only.
    if (f.diskFreeBytes >= 0)
        return "disk full after " + std::to_string(f.diskFreeBytes) + " bytes";
    if (f.failWritesAfter >= 0)
        return "writes fail after " + std::to_string(f.failWritesAfter) + " bytes";
    if (f.failRenames) return "renames fail";
    if (f.readOnly) return "read-only drive";
    return "no faults";
}

Outcome run_editor(const std::string& driveRoot, const std::string& script,
                   const DriveFaults& faults) {
    host::RunOptions options;
    options.programName = "velko";
    options.backend = host::BackendKind::headless;
    options.driveRoot = driveRoot;
    options.currentDir = "\\VELKO\\";
    options.scriptText = script;
    options.echoText = false;
    options.diskFreeBytes = faults.diskFreeBytes;
    options.failWritesAfter = faults.failWritesAfter;
    options.failRenames = faults.failRenames;
    options.readOnlyDrive = faults.readOnly;
    Outcome outcome;
    // The lambda writes outcome.state through Capture while it runs. outcome.result is assigned
    // only after host::run returns, so the two never write the same member.
    outcome.result = host::run(options, [&] {
        // As velko_main, with the end state copied out when the main loop is left.
        editor::EditorScope scope(editor::EditorStart::bare);
        editor::start_velko();
        // Built only once start_velko has returned, so only such a run counts as having reached
        // the panel.
        Capture capture{outcome.state};
        editor::run_main_loop();
    });
    return outcome;
}

std::vector<std::string> end_problems(const Outcome& outcome, bool quitAllowed) {
    std::vector<std::string> found;
    const host::RunResult& r = outcome.result;
    const EndState& s = outcome.state;
    if (!r.error.empty()) found.push_back("host error: " + r.error);
    if (r.exited && !quitAllowed)
        found.push_back("the editor exited though Quit was never clicked");
    if (r.exited && r.exitCode != 0)
        found.push_back("the editor exited with status " + std::to_string(r.exitCode));
    // The screen text is added once, even when both exit lines above were added.
    if (r.exited && (!quitAllowed || r.exitCode != 0))
        found.push_back("its text screen: " + screen_text(r));
    // Without the panel, EndState still holds its zero defaults, and the checks below would report
    // frame count 0 and current frame 0 as if the editor had held them.
    if (!s.reachedPanel) {
        found.push_back("the editor never reached its panel");
        return found;
    }
    if (!in_frames(s.frameCount)) found.push_back("frame count " + std::to_string(s.frameCount));
    if (!in_frames(s.currentFrame))
        found.push_back("current frame " + std::to_string(s.currentFrame));
    // Speed is an int and is checked at both ends. Delays are uint16_t, so only the upper bound
    // can fail, e.g. 1001 in block 7 gives "block 7 delay 1001".
    if (s.speed < 0 || s.speed > kMaxDelay) found.push_back("speed " + std::to_string(s.speed));
    for (int i = 0; i < editor::kFrameBlocks; ++i)  // block 0 holds the clipboard's delay
        if (s.delays[size_t(i)] > kMaxDelay)
            found.push_back("block " + std::to_string(i) + " delay " +
                            std::to_string(s.delays[size_t(i)]));
    return found;
}

}  // namespace monkey
