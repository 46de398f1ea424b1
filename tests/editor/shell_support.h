// Helpers for the editor shell's tests: a scratch drive, headless runs of the editor or of
// its main loop over a prepared state, and reading the panel's counters off the screen.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "editor/layout.h"
#include "formats/blocks.h"
#include "host/run.h"

namespace shell_test {

// A fresh copy of the generated test drive, removed again at the end of the test.
struct TempDrive {
    TempDrive();
    ~TempDrive();
    std::filesystem::path root;
    std::filesystem::path velko() const { return root / "VELKO"; }
    std::vector<uint8_t> read(const std::string& relative) const;
    void write(const std::string& relative, const std::vector<uint8_t>& bytes) const;
    bool exists(const std::string& relative) const;
    // The names in the folder `relative`, sorted (temporary files left behind show here).
    std::vector<std::string> list(const std::string& relative) const;
};

// Headless options on `drive`, current directory \VELKO\, quiet.
host::RunOptions headless(const TempDrive& drive, const std::string& script);

// Virtual milliseconds after which the editor's panel is up and waiting for the mouse.
constexpr int kPanelReadyMs = 12000;

// The script prefix that waits for the panel after a full start of the editor.
std::string after_startup(const std::string& script);

// The animation and settings as they stood when a run ended.
struct Captured {
    std::array<std::array<uint8_t, 800>, editor::kFrameBlocks> frames{};
    std::array<uint8_t, 800> undo{};
    std::array<uint16_t, editor::kFrameBlocks> delays{};
    std::array<uint8_t, formats::kPaletteBytes> working{};
    uint16_t currentFrame = 0, frameCount = 0, speed = 0;
    int8_t loopFlag = 0;
    int16_t rotationAngle = 0;
    editor::Config config;
    bool valid = false;
};

// Runs the panel and its main loop over a ready state (no checks, no intro); `prepare`, when
// given, may change the state before the panel shows frame currentFrame and the counters, and
// `decorate` may draw over the panel after that.
host::RunResult run_panel(const TempDrive& drive, const std::string& script,
                          const std::function<void(editor::EditorState&)>& prepare,
                          Captured& captured, const std::function<void()>& decorate = {});

// The script line of a click in the middle of `button`, with the right button when `right`.
std::string click_in(const editor::layout::Rect& button, bool right = false);

// Reads the counter at `place` off a 320 x 200 screen; -1 when a cell shows no digit.
int read_counter(const uint8_t* screen, const editor::layout::CounterPlace& place);

// Fills block `block` with a picture that differs for every seed.
void paint_block(editor::EditorState& e, int block, uint8_t seed);

// The 784 pixels of the preview at (10, 8).
std::array<uint8_t, formats::kFramePixels> preview_of(const uint8_t* screen);

// Folder where scenario snapshots are written for looking at.
std::filesystem::path shot_dir();

}  // namespace shell_test
