/*
 * Test scaffolding for the editor shell. Each TempDrive copies the generated test drive into a
 * folder of its own, and headless builds run options pointed at that copy with a script. run_panel
 * starts the panel and main loop over a fresh state, while a scope-bound Capture copies the final
 * state out as the loop ends. The other helpers turn buttons into script clicks and read pixels
 * back: seven-segment counters, the preview, and a painted block.
 */
#include "shell_support.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "editor/frames/frame_commands.h"
#include "editor/panel/main_loop.h"
#include "editor/panel/panel_counters.h"
#include "editor/panel/panel_setup.h"
#include "editor/panel/panel_text.h"
#include "editor/script_places.h"
#include "formats/blocks.h"
#include "host/mouse.h"
#include "host/vga.h"

namespace fs = std::filesystem;

namespace shell_test {

TempDrive::TempDrive() {
    // The process id and a per-process serial number keep every TempDrive's folder apart, both
    // within one test run and across test processes running side by side.
    static std::atomic<int> serial{0};
    root = fs::temp_directory_path() /
           ("velko_shell_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
    // A leftover folder of the same name is removed first, so the recursive copy doesn't meet
    // existing files.
    fs::remove_all(root);
    fs::copy(VELKO_TEST_DRIVE, root, fs::copy_options::recursive);
}

TempDrive::~TempDrive() {
    std::error_code ec;
    // The error_code overload lets a failed removal pass without throwing from the destructor.
    fs::remove_all(root, ec);
}

std::vector<uint8_t> TempDrive::read(const std::string& relative) const {
    std::ifstream in(root / relative, std::ios::binary);
    // A missing file leaves the stream failed, and the result is then an empty vector.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void TempDrive::write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
    // Parent folders are created first, so a test can write into a folder the drive doesn't have
    // yet.
    fs::create_directories((root / relative).parent_path());
    std::ofstream out(root / relative, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

bool TempDrive::exists(const std::string& relative) const {
    return fs::exists(root / relative);
}

std::vector<std::string> TempDrive::list(const std::string& relative) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(root / relative))
        names.push_back(entry.path().filename().string());
    // Sorting makes two listings of the same folder compare equal whatever order the directory
    // returns them in.
    std::sort(names.begin(), names.end());
    return names;
}

fs::path shot_dir() {
    const fs::path dir = fs::temp_directory_path() / "velko_shell_shots";
    fs::create_directories(dir);
    return dir;
}

host::RunOptions headless(const TempDrive& drive, const std::string& script) {
    host::RunOptions o;
    o.programName = "velko";
    o.backend = host::BackendKind::headless;
    o.driveRoot = drive.root.string();
    o.currentDir = "\\VELKO\\";
    o.scriptText = script;
    o.scriptPlaces = editor::script_places();
    o.snapshotDir = shot_dir().string();
    o.echoText = false;
    return o;
}

std::string after_startup(const std::string& script) {
    return "wait " + std::to_string(kPanelReadyMs) + "\n" + script;
}

namespace {

// Copies the state out while the run unwinds, before the state itself goes.
struct Capture {
    Captured& out;
    // Capture is declared after the EditorScope in run_panel's lambda, so this destructor runs
    // before the scope's, while state() still belongs to this run, even when the loop is left by
    // an exception.
    ~Capture() {
        const editor::EditorState& e = editor::state();
        const editor::Animation& a = e.animation;
        // Each frame block and the undo block are copied as 800 bytes.
        for (int i = 0; i < editor::kFrameBlocks; ++i)
            std::memcpy(out.frames[i].data(), a.frames[i], 800);
        std::memcpy(out.undo.data(), a.undoBlock, 800);
        std::memcpy(out.delays.data(), a.delays, sizeof a.delays);
        std::memcpy(out.working.data(), e.workingPalette, formats::kPaletteBytes);
        out.currentFrame = a.currentFrame;
        out.frameCount = a.frameCount;
        out.speed = a.speed;
        out.loopFlag = a.loopFlag;
        out.rotationAngle = a.rotationAngle;
        out.config = e.config;
        out.valid = true;
    }
};

}  // namespace

host::RunResult run_panel(const TempDrive& drive, const std::string& script,
                          const std::function<void(editor::EditorState&)>& prepare,
                          Captured& captured, const std::function<void()>& decorate) {
    return host::run(headless(drive, script), [&] {
        editor::EditorScope scope;
        // The order matters. The scope gives the run a fresh state, and prepare runs before
        // show_block and draw_panel_counters so that the shown frame and counters reflect its
        // changes; decorate draws last, over the finished panel.
        editor::set_up_panel();
        if (prepare) prepare(editor::state());
        editor::show_block(editor::state().animation.currentFrame);
        editor::draw_panel_counters();
        if (decorate) decorate();
        // Built only after set-up, so a failure before the loop leaves captured.valid false.
        Capture capture{captured};
        editor::run_main_loop();
    });
}

std::string click_in(const editor::layout::Rect& button, bool right) {
    // The centre uses integer halves: a button at x 60 with width 17 is clicked at x 68.
    return "click " + std::to_string(button.x + button.w / 2) + " " +
           std::to_string(button.y + button.h / 2) + (right ? " right" : "") + "\n";
}

int read_counter(const uint8_t* screen, const editor::layout::CounterPlace& place) {
    static const uint8_t kMasks[10] = {0x5F, 0x06, 0x3B, 0x2F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    // A point inside each segment, in bit order: top, upper right, lower right, bottom,
    // lower left, middle, upper left.
    static const int kProbe[7][2] = {{1, 0}, {3, 1}, {3, 3}, {1, 4}, {0, 3}, {1, 2}, {0, 1}};
    int value = 0;
    // Only the last place.cells of the kCounterPlaces cells are read, kCounterPitch pixels apart
    // and left to right, each digit shifting the value one decimal place: cells showing 0 then 1
    // give 1.
    for (int p = editor::kCounterPlaces - place.cells; p < editor::kCounterPlaces; ++p) {
        const int cx = place.x + editor::kCounterPitch * p;
        uint8_t mask = 0;
        for (int bit = 0; bit < 7; ++bit) {
            const int x = cx + kProbe[bit][0];
            const int y = place.y + kProbe[bit][1];
            const uint8_t pixel = screen[y * host::vga::kWidth + x];
            // Each probe must find either the lit colour or the one just below it, taken as unlit;
            // any other pixel means the cell isn't showing a counter, so the result is -1.
            if (pixel == place.colour)
                mask = static_cast<uint8_t>(mask | (1 << bit));
            else if (pixel != place.colour - 1)
                return -1;
        }
        int digit = -1;
        for (int d = 0; d < 10; ++d)
            if (kMasks[d] == mask) digit = d;
        // An unlit leading place of a five-cell field counts as a leading zero.
        if (mask == 0) digit = 0;
        if (digit < 0) return -1;
        value = value * 10 + digit;
    }
    return value;
}

void paint_block(editor::EditorState& e, int block, uint8_t seed) {
    uint8_t* frame = e.animation.frames[block];
    // Fills 784 pixels with values from 16 to 255, so none falls in 0..15; the seed shifts the
    // pattern.
    for (int i = 0; i < 784; ++i) frame[i] = static_cast<uint8_t>(16 + (i * 7 + seed * 31) % 240);
}

std::array<uint8_t, formats::kFramePixels> preview_of(const uint8_t* screen) {
    std::array<uint8_t, formats::kFramePixels> out{};
    const editor::layout::Point at = editor::layout::kPreview;
    // Copies the kFrameSide square at kPreview row by row.
    for (int r = 0; r < editor::layout::kFrameSide; ++r)
        for (int c = 0; c < editor::layout::kFrameSide; ++c)
            out[r * editor::layout::kFrameSide + c] =
                screen[(at.y + r) * host::vga::kWidth + at.x + c];
    return out;
}

}  // namespace shell_test
