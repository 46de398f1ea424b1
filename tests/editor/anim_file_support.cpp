/*
 * Provides the shared setup for the file and palette tests. Each Session builds a headless test
 * machine over a scratch drive and applies the optional fault hook to its run options. It then
 * puts the panel up and points the animation directory at \VELKO\T\. Commands run inside
 * Session::run, which reports the end of the scripted input as false. The other helpers read back
 * the VGA screen and the DAC, load user colours, build sample palettes and compare drawn text
 * against a captured screen.
 */
#include "anim_file_support.h"

#include <cstring>

#include "editor/files/anim_file_format.h"
#include "editor/panel/panel_setup.h"
#include "editor/panel/panel_text.h"
#include "host/bios.h"
#include "host/machine.h"
#include "host/vga.h"
#include "screen/dac_block.h"

namespace files_test {

namespace {

constexpr int kTextSpan = 100;
constexpr int kTextRows = 8;

host::RunOptions options_for(const shell_test::TempDrive& drive, int64_t diskFreeBytes,
                             const std::function<void(host::RunOptions&)>& faults) {
    host::RunOptions o = shell_test::headless(drive, "");
    o.diskFreeBytes = diskFreeBytes;
    // The hook runs last, so it can also override the free-space figure set just above.
    if (faults) faults(o);
    return o;
}

}  // namespace

std::string snapshot(const std::string& file) {
    return "snapshot " + (shell_test::shot_dir() / file).string() + "\n";
}

std::string type_name(const std::string& name) {
    return "type " + name + "\nkey enter\nwait 100\n";
}

Session::Session(const std::string& script, int64_t diskFreeBytes,
                 const std::function<void(host::RunOptions&)>& faults)
    : machine(options_for(drive, diskFreeBytes, faults), script) {
    editor::set_up_panel();
    std::strcpy(editor::state().config.animDir, "\\VELKO\\T\\");
    drive.write("VELKO/T/KEEP.TXT", {});
}

bool Session::run(const std::function<void()>& command) {
    try {
        command();
        return true;
    } catch (const host::ScriptEnded&) {
        return false;
    }
}

std::vector<uint8_t> Session::screen() const {
    const uint8_t* s = host::vga::linear_memory();
    return {s, s + 64000};
}

std::array<uint8_t, 768> dac_now() {
    std::array<uint8_t, 768> out{};
    host::bios::read_dac_block(0, 256, out.data());
    return out;
}

void set_colours(const uint8_t* palette) {
    uint8_t* working = editor::state().workingPalette;
    screen::read_dac_block(working);
    editor::copy_user_colours(palette, working);
    screen::set_dac_block(working);
}

std::array<uint8_t, 768> sample_palette(int seed) {
    std::array<uint8_t, 768> p{};
    // Only the first 765 bytes are filled, three per entry, each kept within 0..63; for seed 4,
    // bytes 0, 1 and 2 become 52, 59 and 66 % 64 = 2.
    for (int i = 0; i < 765; ++i) p[i] = static_cast<uint8_t>((i * 7 + seed * 13) % 64);
    return p;
}

bool shows_text(const std::vector<uint8_t>& screen, const char* text, int x, int y,
                uint8_t colour) {
    // Draw the text on a blank copy of the line, on the live screen, and put the line back.
    uint8_t* live = host::vga::linear_memory();
    std::vector<uint8_t> saved(live, live + 64000);
    for (int r = y; r < y + kTextRows; ++r) std::memset(live + r * 320 + x, 0, kTextSpan);
    draw_text(editor::state().panelUi, text, static_cast<uint16_t>(x), static_cast<uint16_t>(y),
              colour);
    bool same = true;
    for (int r = y; r < y + kTextRows; ++r)
        for (int c = x; c < x + kTextSpan; ++c)
            if ((live[r * 320 + c] == colour) != (screen[r * 320 + c] == colour)) same = false;
    std::memcpy(live, saved.data(), saved.size());
    return same;
}

}  // namespace files_test
