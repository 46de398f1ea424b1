// The emulated PC: its devices, its clock and the backend it runs over. Host-internal:
// programs use the device headers (vga.h, dac.h, mouse.h, clock.h ...), which act on the
// machine that runs now.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "backend.h"
#include "bios.h"
#include "clock.h"
#include "dac.h"
#include "dos.h"
#include "keyboard.h"
#include "mouse.h"
#include "run.h"
#include "sound.h"
#include "text_screen.h"
#include "vga.h"

namespace host {

constexpr int kFastForwardFactor = 8;  // machine time per real time while fast-forwarding

class Machine {
   public:
    // A machine at power-on for `options`, shown and fed by `backend`.
    Machine(const RunOptions& options, std::unique_ptr<Backend> backend);
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    const RunOptions& options() const { return options_; }
    Backend& backend() { return *backend_; }

    // Brings the machine up to now: input, typematic repeat, keyboard interrupts, and the
    // display tick that has begun (its start address latched, its picture presented unless
    // the clock says to skip it). `waitingUntil` >= 0: the program is waiting for that
    // moment, so program time may make up what presents took (see Clock::advance).
    void sync(int64_t waitingUntil = -1);

    // Input from the backends.
    void host_pointer_moved(double x, double y);  // screen pixels 0..319.99, 0..199.99
    void host_button(int button, bool down);      // 0 left, 1 right
    void host_key(uint8_t scan, bool extended, bool down);
    void host_pause();  // the Pause key went down (its release sends nothing)
    // The fast-forward key went down (machine time runs kFastForwardFactor times as fast) or up.
    void host_fast_forward(bool held) { clock.set_speed(held ? kFastForwardFactor : 1); }
    void host_close() {
        closeAsked = true;
        clock.request_close();
        clock.note_input();  // wakes a program that waits for input
    }

    // Display: the picture as shown now (graphics through the DAC, or the text screen),
    // with the mouse pointer drawn over the graphics when it shows and `withPointer`.
    Picture render(bool withPointer);

    // For the backends: program time in microseconds and its display tick.
    int64_t now_us() const { return clock.now_us(); }
    static int64_t tick_of(int64_t us) { return host::tick_of(us); }

    // The devices; programs reach them through the device headers' functions.
    Clock clock;
    Vga vga;
    Dac dac;
    Mouse mouse;
    Keyboard keyboard;
    TextScreen text;
    DosFiles files;
    SoundCard sound;
    bool closeAsked = false;  // the window (or script) asked to close at some time in this run

   private:
    RunOptions options_;
    std::unique_ptr<Backend> backend_;
};

// The machine the program runs on now; aborts with "no machine is running" when there is
// none. A run() or a TestMachine makes one current for its lifetime.
Machine& machine();

}  // namespace host
