// Helpers for the file and palette command tests: an editor with its panel up on a scratch
// drive, driven by a scenario script, and ways to look at what the commands left.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "host/test_machine.h"
#include "shell_support.h"

namespace files_test {

// Script prefix that lets the panel finish fading in before the first input.
inline const std::string kPanelUp = "wait 3000\n";
// Clicks on the message box (dismissing or confirming) and on the Yes/No buttons.
inline const std::string kClickBox = "click 160 100\nwait 100\n";
inline const std::string kYes = "click confirm.yes\nwait 100\n";
inline const std::string kNo = "click confirm.no\nwait 100\n";
// The browser: time for the names to scroll in, then OK or Cancel.
inline const std::string kBrowseOk = "wait 2500\nclick browser.ok\nwait 100\n";
inline const std::string kBrowseCancel = "wait 2500\nclick browser.cancel\nwait 100\n";

// A script line taking a snapshot into the shared snapshot folder.
std::string snapshot(const std::string& file);
// Types `name` into the name field and presses Enter.
std::string type_name(const std::string& name);

// The editor on a fresh test drive with its panel shown and `script` queued. The
// animation directory is \VELKO\T\ (holding only KEEP.TXT), the others the configured
// defaults. `faults` may set the drive's fault options.
struct Session {
    explicit Session(const std::string& script, int64_t diskFreeBytes = -1,
                     const std::function<void(host::RunOptions&)>& faults = nullptr);
    shell_test::TempDrive drive;
    host::TestMachine machine;
    editor::EditorScope scope;

    // Runs `command`; false when the script ran out before it returned.
    bool run(const std::function<void()>& command);
    // The 320 x 200 screen now.
    std::vector<uint8_t> screen() const;
};

// All 256 DAC entries, three components each.
std::array<uint8_t, 768> dac_now();
// Sets DAC entries 16..255 from a Palette block; the working palette then holds the DAC.
void set_colours(const uint8_t* palette);
// A Palette block with a distinct colour for every entry, varying with `seed`.
std::array<uint8_t, 768> sample_palette(int seed);

// True when the pixels of `colour` in the text line at (x, y) are exactly those that
// `text` draws there: the line is checked from x to x + 100, rows y..y + 7.
bool shows_text(const std::vector<uint8_t>& screen, const char* text, int x, int y, uint8_t colour);

}  // namespace files_test
