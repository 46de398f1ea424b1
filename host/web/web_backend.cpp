#include "web_backend.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "../display_watch.h"
#include "../held_input.h"
#include "../machine.h"
#include "web_keys.h"

// The page side lives in web_host.js (Module.velkoHost); these calls are its whole surface.

// True when the page has a canvas to draw on.
EM_JS(int, web_page_ready, (), { return Module.velkoHost && Module.velkoHost.ready() ? 1 : 0; });

// Milliseconds on the page's monotonic clock.
EM_JS(double, web_now_ms, (), { return performance.now(); });

// The next input event: 0 none, 1 pointer (x, y in screen pixels), 2 button (button, down),
// 3 key (its KeyboardEvent.code into `code`, down), 4 the picture needs drawing again.
EM_JS(int, web_next_event, (double* xy, int* values, char* code, int codeSize), {
    const e = Module.velkoHost.takeEvent();
    if (!e) return 0;
    if (e.type == 1) {
        HEAPF64[xy >> 3] = e.x;
        HEAPF64[(xy >> 3) + 1] = e.y;
    } else if (e.type == 2) {
        HEAP32[values >> 2] = e.button;
        HEAP32[(values >> 2) + 1] = e.down ? 1 : 0;
    } else if (e.type == 3) {
        stringToUTF8(e.code, code, codeSize);
        HEAP32[(values >> 2) + 1] = e.down ? 1 : 0;
    }
    return e.type;
});

// Draws `width` x `height` RGBA pixels on the canvas.
EM_JS(void, web_show, (const uint8_t* rgba, int width, int height), {
    Module.velkoHost.show(new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4), width,
                          height);
});

// Returns to the browser until the next input event, or after `ms` milliseconds.
EM_JS(void, web_wait_for_input, (double ms),
      { Asyncify.handleSleep(function(wakeUp) { Module.velkoHost.waitForInput(wakeUp, ms); }); });

// Hides the browser's pointer over the picture while the program draws its own.
EM_JS(void, web_hide_pointer, (int hidden), { Module.velkoHost.hidePointer(hidden != 0); });

// True when the page can make sound.
EM_JS(int, web_audio_available, (), { return Module.velkoHost.audioAvailable() ? 1 : 0; });

// Plays 8-bit unsigned mono samples at `rate` Hz after what is already queued.
EM_JS(void, web_play, (const uint8_t* samples, uint32_t count, uint32_t rate),
      { Module.velkoHost.play(HEAPU8.subarray(samples, samples + count), rate); });

// The program changed the drive: the page writes it to persistent storage.
EM_JS(void, web_drive_changed, (), { Module.velkoHost.driveChanged(); });

namespace host {

namespace {

constexpr int64_t kUsPerMs = 1000;
constexpr int kExtendedKey = 0x100;  // marks an E0-prefixed scan code in keysDown_
constexpr int kCodeSize = 32;        // longest KeyboardEvent.code with room to spare
constexpr uint8_t kOpaque = 255;
// A program that polls for input over a still picture, reading no time, rests until the next
// event, waking at least this often.
constexpr double kQuietWakeMs = 500;

enum EventType { kNone = 0, kPointer = 1, kButton = 2, kKey = 3, kRedraw = 4 };

struct WebEvent {
    int type = kNone;
    double x = 0, y = 0;
    int button = 0;
    bool down = false;
    std::array<char, kCodeSize> code{};
};

bool next_event(WebEvent& e) {
    double xy[2] = {0, 0};
    int values[2] = {0, 0};
    e.type = web_next_event(xy, values, e.code.data(), kCodeSize);
    e.x = xy[0];
    e.y = xy[1];
    e.button = values[0];
    e.down = values[1] != 0;
    return e.type != kNone;
}

class WebBackend : public Backend {
   public:
    WebBackend() : startMs_(web_now_ms()) {}

    int64_t now_us() override { return static_cast<int64_t>((web_now_ms() - startMs_) * kUsPerMs); }

    // Every wait hands control back to the browser, which runs the page's events meanwhile;
    // a program that waits costs nothing until its time comes.
    void wait(int64_t deadline, bool wakeOnInput) override {
        const int64_t now = now_us();
        const int64_t until = wakeOnInput ? input_.wake_by(deadline) : deadline;
        if (until <= now) return;
        emscripten_sleep(static_cast<unsigned>((until - now + kUsPerMs - 1) / kUsPerMs));
    }

    // Over a still picture nothing can change before the next event: the page wakes the
    // program then, and the browser runs nothing for it meanwhile.
    void rest(const Machine& m, int64_t deadline) override {
        if (input_.holding() || !still(m)) {
            wait(deadline, true);
            return;
        }
        web_wait_for_input(kQuietWakeMs);
    }

    void pump(Machine& m) override {
        auto is_button = [](const WebEvent& e) { return e.type == kButton; };
        input_.pump(m, now_us(), is_button, next_event, [&](const WebEvent& e) { handle(e, m); });
    }

    void present(Machine& m) override {
        const bool driverPointer = m.vga.mode == kGraphicsMode && m.mouse.visible();
        if (driverPointer != pointerHidden_) {
            pointerHidden_ = driverPointer;
            web_hide_pointer(driverPointer ? 1 : 0);
        }
        const bool changed = watch_.changed(m, Machine::tick_of(m.now_us()));
        if (!changed && !dirty_) return;
        dirty_ = false;
        const Picture picture = m.render(true);
        const size_t pixels = size_t(picture.width) * picture.height;
        rgba_.resize(pixels * 4);
        for (size_t i = 0; i < pixels; ++i) {
            rgba_[i * 4] = picture.rgb[i * 3];
            rgba_[i * 4 + 1] = picture.rgb[i * 3 + 1];
            rgba_[i * 4 + 2] = picture.rgb[i * 3 + 2];
            rgba_[i * 4 + 3] = kOpaque;
        }
        web_show(rgba_.data(), picture.width, picture.height);
    }

    bool audio_available() override { return web_audio_available() != 0; }

    void play_audio(const uint8_t* samples, uint32_t count, uint32_t rate) override {
        web_play(samples, count, rate);
    }

    void drive_changed() override { web_drive_changed(); }

   private:
    // Nothing on the screen can change without input: a graphics picture that stayed the
    // same for a few ticks with nothing drawn since, and no key held (it would repeat).
    bool still(const Machine& m) const {
        return watch_.stands_still(m, Machine::tick_of(m.now_us())) && !dirty_ && keysDown_.empty();
    }

    void handle(const WebEvent& e, Machine& m) {
        switch (e.type) {
            case kPointer:
                m.host_pointer_moved(e.x, e.y);
                break;
            case kButton:
                if (e.button == 0 || e.button == 1) m.host_button(e.button, e.down);
                break;
            case kKey: {
                uint8_t scan = 0;
                bool extended = false;
                if (!web_scan_code(e.code.data(), scan, extended)) break;
                const int key = scan | (extended ? kExtendedKey : 0);
                if (e.down)
                    keysDown_.insert(key);
                else
                    keysDown_.erase(key);
                m.host_key(scan, extended, e.down);
                break;
            }
            case kRedraw:
                dirty_ = true;
                break;
            default:
                break;
        }
    }

    double startMs_;
    HeldInput<WebEvent> input_;
    std::vector<uint8_t> rgba_;  // the canvas's pixels, kept between ticks
    DisplayWatch watch_;
    bool dirty_ = true;
    bool pointerHidden_ = false;
    std::set<int> keysDown_;  // keys held now (scan | kExtendedKey)
};

}  // namespace

std::unique_ptr<Backend> make_web_backend(const RunOptions&, std::string& error) {
    if (!web_page_ready()) {
        error = "the page has no canvas for the program";
        return nullptr;
    }
    return std::make_unique<WebBackend>();
}

}  // namespace host
