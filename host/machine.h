// The emulated PC's whole state and its clock. Host-internal: programs use the device
// headers (vga.h, dac.h, mouse.h, ...), which act on the machine that is running now.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend.h"
#include "keyboard.h"
#include "run.h"
#include "sound.h"
#include "vga.h"

namespace host {

// Thrown through the program by dos::exit and by the end of a script; caught by run().
struct ProgramExit {
    int status;
};
struct ScriptEnded {};

// Rounded display period (start of tick k is k * 1e6 / 70).
constexpr int64_t kTickUs = 1000000 / 70;
// The vertical retrace at the start of every tick.
constexpr int64_t kRetraceUs = 1000;
// Mouse sensitivity that follows the host pointer exactly.
constexpr int kOneToOneSensitivity = 50;
// BIOS video mode of the 256-colour display; every other mode shows the text screen.
constexpr uint8_t kGraphicsMode = 0x13;
// Display ticks the text cursor stays on, then off.
constexpr int64_t kCursorBlinkTicks = 16;
// Sequencer memory mode bit: chained (mode 13h) memory.
constexpr uint8_t kChain4Bit = 0x08;

struct VgaState {
    std::array<uint8_t, 65536> linear{};                           // chained mode-13h memory
    std::array<std::array<uint8_t, vga::kPlaneSize>, 4> planes{};  // unchained memory
    std::array<uint8_t, 4> latches{};
    std::array<uint8_t, 8> sequencer{};
    std::array<uint8_t, 9> graphics{};
    std::array<uint8_t, 0x19> crtc{};
    uint8_t misc = 0x63;
    uint8_t mode = 0x03;
    uint16_t displayedStart = 0;
    bool chain4() const { return (sequencer[vga::kSeqMemoryMode] & kChain4Bit) != 0; }
    // The 320 x 200 palette indices the display shows, row by row, before the DAC's pel
    // mask: chained memory, or the planes read from the start address taken at the last
    // retrace with CRTC 13h's row pitch.
    std::vector<uint8_t> displayed_indices() const;
};

struct DacState {
    std::array<std::array<uint8_t, 3>, 256> rgb{};
    uint8_t pelMask = 0xFF;
    uint8_t writeIndex = 0, writeComponent = 0;
    uint8_t readIndex = 0, readComponent = 0;
};

// The mouse driver; the defaults are its state at power-on and after a reset.
struct MouseState {
    bool installed = true;
    int counter = -1;                 // pointer shown at 0
    double x = 320, y = 100;          // driver position (0..639, 0..199)
    double hostX = 160, hostY = 100;  // host pointer in screen pixels (320 x 200)
    uint16_t buttons = 0;
    int sensitivity = 50;
    int threshold = 64;
    bool changed = false;  // something moved or clicked since the last read
    // True while the driver's pointer shows (installed, counter 0).
    bool visible() const { return installed && counter == 0; }
};

struct KeyboardState {
    keyboard::InterruptHandler int9 = nullptr;
    uint8_t port60 = 0;
    uint8_t port61 = 0;
    std::deque<uint8_t> raw;     // bytes waiting to be "sent" by the keyboard
    std::deque<uint8_t> buffer;  // BIOS key buffer (00h, scan for extended keys)
    bool leftShift = false, rightShift = false, ctrl = false, alt = false, capsLock = false;
    int repeatScan = -1;  // key that repeats (scan | 0x100 when E0-prefixed)
    int64_t nextRepeatUs = 0;
};

struct TextState {
    std::array<std::array<uint8_t, 80>, 25> chars{};
    std::array<std::array<uint8_t, 80>, 25> attrs{};
    int column = 0, row = 0;
    bool cursorVisible = true;
    int echoedRow = 0;          // row the terminal mirror is on
    bool echoLineOpen = false;  // the terminal line has text
    // Every cell a space with attribute 07h, the cursor at the top left.
    void clear();
};

struct OpenFile {
    std::FILE* file = nullptr;
};

class Machine {
   public:
    Machine(const RunOptions& options, std::unique_ptr<Backend> backend);
    ~Machine();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    const RunOptions& options() const { return options_; }
    Backend& backend() { return *backend_; }

    // Clock: microseconds on the host clock, and the waits built on it.
    int64_t now_us() { return backend_->now_us(); }
    // Brings the machine up to now: input, typematic repeat, keyboard interrupts, and the
    // display ticks that have passed.
    void sync();
    // Sleeps until `deadline` while keeping the display ticking; returns early on input.
    void sleep_until(int64_t deadline_us, bool wakeOnInput);
    // An input poll found nothing new: ends the run when the script is over, else waits
    // for the next input or tick.
    void idle_poll();
    // First microsecond of 70 Hz display tick `tick`, and the tick a moment lies in.
    static int64_t tick_start(int64_t tick) { return (tick * 1000000 + 69) / 70; }
    static int64_t tick_of(int64_t us) { return us * 70 / 1000000; }

    // Input from the backends.
    void host_pointer_moved(double x, double y);  // screen pixels 0..319.99, 0..199.99
    void host_button(int button, bool down);      // 0 left, 1 right
    void host_key(uint8_t scan, bool extended, bool down);
    void host_close() { closeRequested = true; }
    bool input_arrived = false;  // set by the input calls, cleared by sleep_until

    // Display: the picture as shown now (graphics through the DAC, or the text screen),
    // with the mouse pointer drawn over it when visible.
    Picture render(bool withPointer);
    // Adds text to the run's standard output, and writes it to the terminal unless quiet.
    void echo(const std::string& utf8);

    VgaState vga;
    DacState dac;
    MouseState mouse;
    KeyboardState keyboard;
    TextState text;
    std::map<uint16_t, OpenFile> files;      // open DOS handles
    std::vector<sound::PlayedPiece> sounds;  // every playback request of the run
    std::array<uint8_t, 256> mixer{};        // sound card mixer registers
    bool closeRequested = false;             // the window (or script) asked to close
    std::string output;                      // standard output so far, UTF-8
    int64_t bytesWritten = 0;                // file bytes written, for the disk-full limit
    int64_t lastTick = -1;                   // display tick sync() last presented
    uint64_t presentedTicks = 0;             // display ticks presented so far

   private:
    void deliver_keyboard_bytes();
    void bios_translate(uint8_t byte);
    void start_repeat(uint8_t scan, bool extended, bool down);

    RunOptions options_;
    std::unique_ptr<Backend> backend_;
    bool e0Pending_ = false;
};

// The machine the program runs on now; aborts with a message when there is none.
Machine& machine();
// Makes `m` the running machine for this thread (nullptr: none). Used by run() and tests.
void set_machine(Machine* m);

// The standard VGA default palette of mode 13h (256 x 3 components, 0..63).
const std::array<std::array<uint8_t, 3>, 256>& default_vga_palette();

}  // namespace host
