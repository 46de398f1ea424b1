#include "sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <thread>
#include <vector>

#include "../display_watch.h"
#include "../held_input.h"
#include "../letterbox.h"
#include "../machine.h"
#include "../png.h"
#include "../vga.h"
#include "gamepad.h"
#include "presenter.h"
#include "sdl_audio.h"
#include "sdl_keys.h"
#include "video_path.h"

namespace host {

namespace {

constexpr int kDecorationAllowance = 64;  // title bar and panels the usable bounds may not count
constexpr int kMaxScreenshots = 9999;
constexpr int kFallbackScale = 2;  // when the desktop cannot be measured
constexpr int kMicroseconds = 1000000;
constexpr int kMicrosecondsPerMs = 1000;
// A program that polls without pause asks for input far more often than it can arrive; the
// window system is asked at most this often (each asking costs several system calls).
constexpr int64_t kPumpIntervalUs = 1000;
// A rest over a still picture wakes at least this often all the same.
constexpr int kRestWakeMs = 1000;

// With no session bus to join, libdbus would run dbus-launch to start one for SDL's
// screensaver and input-method calls: a bus daemon left behind after the program, and a
// search of the whole PATH before the window can open. Without a bus those calls just fail.
void keep_dbus_from_autolaunching() {
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) return;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ignored;
    if (runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", ignored)) return;
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
}

// The programs read keys as scan codes and never take text, so Xlib's input method has
// nothing to compose: without a compose table SDL starts about 10 ms sooner (in a UTF-8
// locale Xlib parses the large table twice while SDL opens the input method).
void skip_compose_table() {
    setenv("XCOMPOSEFILE", "/dev/null", 0);
}

// The window scale: the option, or the largest whole multiple of 320 x 240 that fits.
int window_scale(const RunOptions& options) {
    if (options.scale > 0) return options.scale;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kFallbackScale;
    const int fit =
        std::min(usable.w / kAspectWidth, (usable.h - kDecorationAllowance) / kAspectHeight);
    return std::max(1, fit);
}

// First free "<program>-NNN.png" in the current directory.
std::string screenshot_name(const std::string& program) {
    for (int n = 1; n <= kMaxScreenshots; ++n) {
        char name[256];
        std::snprintf(name, sizeof name, "%s-%03d.png", program.c_str(), n);
        std::error_code ec;
        if (!std::filesystem::exists(name, ec)) return name;
    }
    return program + ".png";
}

class SdlBackend : public Backend {
   public:
    SdlBackend(const RunOptions& options) : options_(options) {}

    ~SdlBackend() override {
        gamepads_.reset();
        audio_.reset();
        presenter_.reset();
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
    }

    bool open(std::string& error) {
        // Ctrl+C in the terminal should end the process, not become a window close.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        const bool gpu = use_gpu_renderer(options_.video);
        // Without the renderer the window surface is plain memory sent to the display, not a
        // texture drawn by a (software) OpenGL.
        if (!gpu) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        keep_dbus_from_autolaunching();
        skip_compose_table();
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            error = std::string("cannot open a window: ") + SDL_GetError();
            return false;
        }
        if (!shows_windows()) {
            error = "cannot open a window: no display (is DISPLAY or WAYLAND_DISPLAY set?)";
            return false;
        }
        const int scale = window_scale(options_);
        chosenScale_ = options_.scale;
        createdWidth_ = kAspectWidth * scale;
        createdHeight_ = kAspectHeight * scale;
        Uint32 flags = SDL_WINDOW_RESIZABLE;
        if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // The renderer needs an OpenGL window; made so from the start, the window is not
        // made again (and mapped a second time) when the renderer opens.
        if (gpu) flags |= SDL_WINDOW_OPENGL;
        window_ = SDL_CreateWindow(options_.programName.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, kAspectWidth * scale,
                                   kAspectHeight * scale, flags);
        if (!window_ && gpu) {
            flags &= ~SDL_WINDOW_OPENGL;
            window_ = SDL_CreateWindow(options_.programName.c_str(), SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, kAspectWidth * scale,
                                       kAspectHeight * scale, flags);
        }
        if (!window_) {
            error = std::string("cannot open a window: ") + SDL_GetError();
            return false;
        }
        SDL_SetWindowMinimumSize(window_, kAspectWidth / 2, kAspectHeight / 2);
        std::string reason;
        if (gpu && (flags & SDL_WINDOW_OPENGL)) presenter_ = make_gpu_presenter(window_, reason);
        if (gpu && !presenter_)
            std::fprintf(stderr, "%s: no accelerated renderer (%s); drawing the window surface\n",
                         options_.programName.c_str(), reason.c_str());
        if (!presenter_) presenter_ = make_surface_presenter(window_);
        start_ = SDL_GetPerformanceCounter();
        frequency_ = SDL_GetPerformanceFrequency();
        return true;
    }

    int64_t now_us() override {
        const Uint64 elapsed = SDL_GetPerformanceCounter() - start_;
        // Whole seconds and the rest apart, so that the product cannot overflow.
        return static_cast<int64_t>(elapsed / frequency_) * kMicroseconds +
               static_cast<int64_t>((elapsed % frequency_) * kMicroseconds / frequency_);
    }

    void wait(int64_t deadline, bool wakeOnInput) override {
        const int64_t now = now_us();
        const int64_t until = wakeOnInput ? input_.wake_by(deadline) : deadline;
        if (until <= now) return;
        if (!wakeOnInput) {
            std::this_thread::sleep_for(std::chrono::microseconds(until - now));
            return;
        }
        // Rounded up: a wait that ends a little early would only come round again.
        const int ms =
            static_cast<int>((until - now + kMicrosecondsPerMs - 1) / kMicrosecondsPerMs);
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, ms) == 1) input_.take(event);
        pumpedUs_ = now_us();  // the wait asked the window system on its way out
    }

    // Over a still picture nothing can change before the next event: one wake-up instead of
    // one at every tick.
    void rest(const Machine& m, int64_t deadline) override {
        if (input_.holding() || !still(m)) {
            wait(deadline, true);
            return;
        }
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, kRestWakeMs) == 1) input_.take(event);
        pumpedUs_ = now_us();
    }

    void pump(Machine& m) override {
        const int64_t now = now_us();
        auto next = [&](SDL_Event& event) {
            if (now - pumpedUs_ >= kPumpIntervalUs) {
                SDL_PumpEvents();
                pumpedUs_ = now;
            }
            return SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1;
        };
        input_.pump(m, now, is_button, next, [&](const SDL_Event& event) { handle(event, m); });
    }

    void present(Machine& m) override {
        update_host_pointer(m);
        const bool changed = watch_.changed(m, Machine::tick_of(m.now_us()));
        if (!changed && !dirty_) return;
        presenter_->show(m.render(true), dirty_);
        dirty_ = false;
        open_gamepads();
    }

    void hold_exit_screen(Machine& m) override {
        input_.clear();  // input the program did not take is not for the exit screen
        dirty_ = true;
        const int tickMs = static_cast<int>(kTickUs / kMicrosecondsPerMs);
        for (;;) {
            present(m);  // keeps the text cursor blinking
            SDL_Event event;
            if (SDL_WaitEventTimeout(&event, tickMs) != 1) continue;
            do {
                if (ends_exit_screen(event, m)) return;
            } while (SDL_PollEvent(&event));
        }
    }

    bool window_settings(int& scale, bool& fullscreen) override {
        scale = chosenScale_;
        fullscreen = is_fullscreen();
        return true;
    }

    bool audio_available() override { return audio() && audio()->available(); }

    void play_audio(const uint8_t* samples, uint32_t count, uint32_t rate) override {
        if (audio()) audio()->queue(samples, count, rate);
    }

   private:
    // False when SDL found no display and fell back on a driver whose windows nobody sees
    // (offscreen, dummy): the program would run on unseen. Asked for by name, they are fine.
    static bool shows_windows() {
        const char* driver = SDL_GetCurrentVideoDriver();
        if (!driver) return false;
        const std::string name = driver;
        if (name != "offscreen" && name != "dummy") return true;
        const char* asked = SDL_getenv("SDL_VIDEODRIVER");
        return asked && name == asked;
    }

    // The audio device, opened when the program first asks for sound: the window's first
    // picture does not wait for it, and a run without sound never loads the audio stack.
    SdlAudio* audio() {
        if (!audioTried_) {
            audioTried_ = true;
            if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) audio_ = std::make_unique<SdlAudio>();
        }
        return audio_.get();
    }

    // Nothing on the screen can change without input: a graphics picture that stayed the
    // same for a few ticks with nothing drawn since, nothing waiting to be redrawn, and no key held
    // (it would repeat).
    bool still(const Machine& m) const {
        return watch_.stands_still(m, Machine::tick_of(m.now_us())) && !dirty_ && keysDown_.empty();
    }

    // Controllers, once the first picture is out: opening them (and the device scan behind
    // it) does not hold up the window's first picture. Controllers already plugged in arrive
    // as "added" events like later ones; a machine without controller support just has none.
    void open_gamepads() {
        if (gamepadsTried_) return;
        gamepadsTried_ = true;
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
            gamepads_ = std::make_unique<SdlGamepads>();
    }

    static bool is_button(const SDL_Event& e) {
        return (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) &&
               (e.button.button == SDL_BUTTON_LEFT || e.button.button == SDL_BUTTON_RIGHT);
    }

    // An event while the exit screen shows: true for a key press, a click or a close. The
    // host keys keep working there and the window keeps its picture.
    bool ends_exit_screen(const SDL_Event& event, Machine& m) {
        switch (event.type) {
            case SDL_QUIT:
            case SDL_MOUSEBUTTONDOWN:
            case SDL_CONTROLLERBUTTONDOWN:
                return true;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    dirty_ = true;
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    note_size(event.window.data1, event.window.data2);
                return event.window.event == SDL_WINDOWEVENT_CLOSE;
            case SDL_KEYDOWN: {
                if (event.key.repeat) return false;
                const SDL_Scancode code = event.key.keysym.scancode;
                const bool enter = code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER;
                if (enter && (event.key.keysym.mod & KMOD_ALT)) {
                    toggle_fullscreen();
                    return false;
                }
                if (code == SDL_SCANCODE_F12) {
                    screenshot(m);
                    return false;
                }
                // Modifiers alone (the Alt of an Alt+Enter to come) end nothing.
                if (is_modifier(code)) return false;
                return true;
            }
            default:
                return false;
        }
    }

    static bool is_modifier(SDL_Scancode code) {
        return code == SDL_SCANCODE_LALT || code == SDL_SCANCODE_RALT ||
               code == SDL_SCANCODE_LCTRL || code == SDL_SCANCODE_RCTRL ||
               code == SDL_SCANCODE_LSHIFT || code == SDL_SCANCODE_RSHIFT ||
               code == SDL_SCANCODE_LGUI || code == SDL_SCANCODE_RGUI;
    }

    // Delivers one event to the machine.
    void handle(const SDL_Event& event, Machine& m) {
        if (gamepads_ && gamepads_->handle(event, m)) return;
        switch (event.type) {
            case SDL_QUIT:
                m.host_close();
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) m.host_close();
                // Anything that may have spoilt the window's contents gets a fresh frame.
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    dirty_ = true;
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    note_size(event.window.data1, event.window.data2);
                break;
            case SDL_MOUSEMOTION:
                pointer_to(event.motion.x, event.motion.y, m);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                const int button = event.button.button == SDL_BUTTON_LEFT    ? 0
                                   : event.button.button == SDL_BUTTON_RIGHT ? 1
                                                                             : -1;
                if (button < 0) break;
                pointer_to(event.button.x, event.button.y, m);
                m.host_button(button, event.type == SDL_MOUSEBUTTONDOWN);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                key(event.key, m);
                break;
            default:
                break;
        }
    }

    void pointer_to(int wx, int wy, Machine& m) {
        int width = 0, height = 0;
        SDL_GetWindowSize(window_, &width, &height);
        const ViewRect view = letterbox(width, height);
        double x = 0, y = 0;
        window_to_screen(view, wx, wy, vga::kWidth, vga::kHeight, x, y);
        m.host_pointer_moved(x, y);
        if (m.mouse.sensitivity == kOneToOneSensitivity || view.width <= 0 || view.height <= 0)
            return;
        // At another speed the driver's pointer runs ahead of or behind the host pointer:
        // put the host pointer where the driver's stands so motion goes on from there.
        const int tx = view.x + static_cast<int>(m.mouse.hostX * view.width / vga::kWidth);
        const int ty = view.y + static_cast<int>(m.mouse.hostY * view.height / vga::kHeight);
        if (tx != wx || ty != wy) SDL_WarpMouseInWindow(window_, tx, ty);
    }

    void key(const SDL_KeyboardEvent& k, Machine& m) {
        const SDL_Scancode code = k.keysym.scancode;
        const bool down = k.type == SDL_KEYDOWN;
        if (down)
            keysDown_.insert(code);
        else
            keysDown_.erase(code);
        // The machine makes its own typematic repeat, as a PC keyboard does.
        if (k.repeat) return;
        // F11 fast-forwards while held; like the other host keys it never reaches the program.
        if (code == SDL_SCANCODE_F11) {
            m.host_fast_forward(down);
            return;
        }
        // Host keys never reach the program, neither their press nor their release.
        if (!down && swallowed_.erase(code)) return;
        if (down) {
            const bool enter = code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER;
            if (enter && (k.keysym.mod & KMOD_ALT)) {
                swallowed_.insert(code);
                toggle_fullscreen();
                return;
            }
            if (code == SDL_SCANCODE_F12) {
                swallowed_.insert(code);
                screenshot(m);
                return;
            }
        }
        if (code == SDL_SCANCODE_PAUSE) {
            if (down) m.host_pause();  // the whole sequence goes at the press
            return;
        }
        uint8_t scan = 0;
        bool extended = false;
        if (pc_scan_code(code, scan, extended)) m.host_key(scan, extended, down);
    }

    bool is_fullscreen() const {
        return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    }

    void toggle_fullscreen() {
        SDL_SetWindowFullscreen(window_, is_fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        dirty_ = true;
    }

    // The user resized the window: its scale (the largest whole 320 x 240 multiple that the
    // size holds) is the one to remember. Fullscreen sizes and the first size are not a choice.
    void note_size(int width, int height) {
        if (is_fullscreen() || (width == createdWidth_ && height == createdHeight_)) return;
        chosenScale_ = std::max(1, std::min(width / kAspectWidth, height / kAspectHeight));
    }

    void screenshot(Machine& m) {
        const std::string name = screenshot_name(options_.programName);
        if (write_png(name, present_4x3(m.render(true))))
            std::fprintf(stderr, "%s: screenshot %s\n", options_.programName.c_str(), name.c_str());
        else
            std::fprintf(stderr, "%s: cannot write %s\n", options_.programName.c_str(),
                         name.c_str());
    }

    // The host pointer stays out of the way while the driver draws its own.
    void update_host_pointer(Machine& m) {
        const bool driverPointer = m.vga.mode == kGraphicsMode && m.mouse.visible();
        if (driverPointer != hostPointerHidden_) {
            hostPointerHidden_ = driverPointer;
            SDL_ShowCursor(driverPointer ? SDL_DISABLE : SDL_ENABLE);
        }
    }

    RunOptions options_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<Presenter> presenter_;
    std::unique_ptr<SdlAudio> audio_;
    std::unique_ptr<SdlGamepads> gamepads_;  // none when controllers cannot be opened
    bool audioTried_ = false;
    bool gamepadsTried_ = false;
    Uint64 start_ = 0;
    Uint64 frequency_ = 1;
    HeldInput<SDL_Event> input_;
    int64_t pumpedUs_ = -kPumpIntervalUs;  // when the window system was last asked for events
    std::set<SDL_Scancode> swallowed_;
    std::set<SDL_Scancode> keysDown_;  // keys held now, host keys included
    DisplayWatch watch_;
    bool dirty_ = true;
    bool hostPointerHidden_ = false;
    int chosenScale_ = 0;  // scale to remember: the option's, or the user's window size
    int createdWidth_ = 0, createdHeight_ = 0;  // the window's size when it opened
};

}  // namespace

std::unique_ptr<Backend> make_sdl_backend(const RunOptions& options, std::string& error) {
    auto backend = std::make_unique<SdlBackend>(options);
    if (!backend->open(error)) return nullptr;
    return backend;
}

}  // namespace host
