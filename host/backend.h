// What a backend (SDL window or headless runner) provides to the machine. Host-internal.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "run.h"

namespace host {

class Machine;

// One displayed picture: 320 x 200 RGB (graphics) or 640 x 400 RGB (text mode), 8 bits a
// channel, before the 4:3 presentation.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;  // width * height * 3
};

class Backend {
   public:
    virtual ~Backend() = default;
    // Host clock in microseconds since the machine started; monotonic.
    virtual int64_t now_us() = 0;
    // Sleeps until `deadline_us`, or until the next input event when `wakeOnInput`.
    virtual void wait(int64_t deadline_us, bool wakeOnInput) = 0;
    // The program polls for input and has read no time since its last poll, so nothing it
    // shows can change without input: a backend whose picture has stood still, and still
    // shows all that `machine` holds, may sleep past `deadline_us` until the next input event.
    // Otherwise the same as wait(deadline_us, true).
    virtual void rest(const Machine& machine, int64_t deadline_us) {
        (void)machine;
        wait(deadline_us, true);
    }
    // Delivers pending input (moves, buttons, keys, close) into the machine.
    virtual void pump(Machine& machine) = 0;
    // Shows a new display tick's picture; the machine calls it at every 70 Hz tick.
    virtual void present(Machine& machine) = 0;
    // True when this backend can play sound (an audio device opened or a recording card).
    virtual bool audio_available() = 0;
    // Queues samples for background playback at `rate` Hz.
    virtual void play_audio(const uint8_t* samples, uint32_t count, uint32_t rate) = 0;
    // The program closed a file, or removed, renamed or made one: a backend that keeps the
    // drive somewhere else (the browser's storage) writes it through now.
    virtual void drive_changed() {}
    // The program has ended with text on the text screen: a window keeps showing it until
    // the user presses a key, clicks or closes it; other backends return at once.
    virtual void hold_exit_screen(Machine& machine) { (void)machine; }
    // The window's settings as the run leaves them (scale of the windowed size, 0 when never
    // chosen; fullscreen), for the next run; false when there is no window.
    virtual bool window_settings(int& scale, bool& fullscreen) {
        (void)scale;
        (void)fullscreen;
        return false;
    }
    // True when input is scripted and the script has run out (headless); the machine then
    // ends the run at the next input poll.
    virtual bool script_finished(int64_t now_us) {
        (void)now_us;
        return false;
    }
};

// Runs `program` as run() does, on a machine shown and fed by `backend` (tests bring their
// own backends, e.g. one with a slow window).
RunResult run_on(const RunOptions& options, std::unique_ptr<Backend> backend,
                 const std::function<void()>& program);

}  // namespace host
