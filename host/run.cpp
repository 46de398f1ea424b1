/*
 * Turns the command line into RunOptions, builds a backend and runs the program on a machine made
 * current for the run. main_entry() parses the arguments. For the SDL backend it parses them again
 * over remembered window settings, then calls run() and saves the window's final scale, fullscreen
 * and video choice. run() picks the headless backend with a parsed script or a windowed one.
 * run_on() executes the program, turns ProgramExit and ScriptEnded into the result, and collects
 * the output, palette, screen, text rows and frame counts.
 */
#include "run.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "current_record.h"
#include "headless/headless_backend.h"
#include "headless/script.h"
#include "host_settings.h"
#include "machine.h"
#include "sdl/sdl_backend.h"
#ifdef __EMSCRIPTEN__
#include "web/web_backend.h"
#endif

namespace host {

namespace {

constexpr const char* kUsage =
    "host options (the DOS program itself takes none):\n"
    "  --headless          run without a window, in virtual time\n"
    "  --script FILE       headless: read input and snapshots from FILE\n"
    "  --snapshots DIR     headless: directory for snapshot files (default .)\n"
    "  --drive DIR         host folder that is drive C:\n"
    "  --cwd PATH          DOS current directory at start, e.g. \\VELKO\\\n"
    "  --scale N           window scale (default: largest that fits)\n"
    "  --fullscreen        start in fullscreen (Alt+Enter toggles)\n"
    "  --video auto|gpu|surface  how the window presents (default auto)\n"
    "  --no-exit-screen    close the window as soon as the program ends\n"
    "  --no-mouse          no mouse driver installed\n"
    "  --no-sound          no sound card\n"
    "  --no-display        BIOS reports no VGA\n"
    "  --cpu286            the processor test reports a 286\n"
    "  --max-ms N          headless: stop after N ms of virtual time\n"
    "  --quiet             do not mirror the text screen to standard output\n"
    "  --disk-free N       the drive holds only N more bytes (writes past them are short)\n"
    "  --fail-writes-after N  writes fail once N bytes were written in the run\n"
    "  --fail-renames      every rename fails\n"
    "  --read-only         the drive is write-protected\n"
    "  --frame-stats       at the end, print display ticks, retrace waits and presents a second\n";

// Exit status 2 marks a bad command line; main_entry returns 1 for run errors and the program's
// exit code otherwise.
[[noreturn]] void usage_error(const std::string& program, const std::string& message) {
    std::cerr << program << ": " << message << "\n" << kUsage;
    std::exit(2);
}

}  // namespace

RunOptions parse_command_line(int argc, char** argv, RunOptions o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Consumes the next argument as this option's value; an option standing last on the line
        // ends the process through usage_error.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) usage_error(o.programName, a + " needs a value");
            return argv[++i];
        };
        auto number = [&]() -> long long {
            const std::string v = value();
            char* end = nullptr;
            // Base 10 over the whole string: an empty value, trailing characters such as "12x" and
            // negatives all fail, so "--max-ms -5" is rejected.
            const long long n = std::strtoll(v.c_str(), &end, 10);
            if (v.empty() || *end || n < 0) usage_error(o.programName, a + " needs a number");
            return n;
        };
        // Options apply in order, so a later repeat overrides an earlier one; each flag only moves
        // its setting one way from the default.
        if (a == "--headless")
            o.backend = BackendKind::headless;
        else if (a == "--script")
            o.scriptPath = value();
        else if (a == "--snapshots")
            o.snapshotDir = value();
        else if (a == "--drive")
            o.driveRoot = value();
        else if (a == "--cwd")
            o.currentDir = value();
        else if (a == "--scale")
            o.scale = static_cast<int>(number());
        else if (a == "--fullscreen")
            o.fullscreen = true;
        else if (a == "--video") {
            const std::string v = value();
            if (v == "auto")
                o.video = VideoPath::automatic;
            else if (v == "gpu")
                o.video = VideoPath::gpu;
            else if (v == "surface")
                o.video = VideoPath::surface;
            else
                usage_error(o.programName, "--video needs auto, gpu or surface");
        } else if (a == "--no-exit-screen")
            o.exitScreen = false;
        else if (a == "--no-mouse")
            o.mousePresent = false;
        else if (a == "--no-sound")
            o.soundPresent = false;
        else if (a == "--no-display")
            o.displayPresent = false;
        else if (a == "--cpu286")
            o.cpu386 = false;
        else if (a == "--max-ms")
            o.maxVirtualMs = number();
        else if (a == "--quiet")
            o.echoText = false;
        else if (a == "--frame-stats")
            o.frameStats = true;
        else if (a == "--disk-free")
            o.diskFreeBytes = number();
        else if (a == "--fail-writes-after")
            o.failWritesAfter = number();
        else if (a == "--fail-renames")
            o.failRenames = true;
        else if (a == "--read-only")
            o.readOnlyDrive = true;
        else if (a == "--help" || a == "-h") {
            std::cout << kUsage;
            std::exit(0);
        } else
            usage_error(o.programName, "unknown option " + a);
    }
    return o;
}

RunResult run(const RunOptions& options, const std::function<void()>& program) {
    RunResult result;
    std::unique_ptr<Backend> backend;
    if (options.backend == BackendKind::headless) {
        // An inline script from the options is used unless a script file is named, whose contents
        // then replace it entirely.
        std::string text = options.scriptText;
        if (!options.scriptPath.empty()) {
            std::ifstream in(options.scriptPath);
            if (!in) {
                result.error = "cannot read script " + options.scriptPath;
                return result;
            }
            std::ostringstream all;
            all << in.rdbuf();
            text = all.str();
        }
        Script script;
        // parse_script fills result.error on failure, so the result goes back with that message
        // and no machine is made.
        if (!parse_script(text, script, result.error, options.scriptPlaces)) return result;
        backend = make_headless_backend(std::move(script), options.snapshotDir);
    } else {
#ifdef __EMSCRIPTEN__
        // The browser build's window is the page's canvas.
        backend = make_web_backend(options, result.error);
#else
        backend = make_sdl_backend(options, result.error);
#endif
        // Returns with whatever the backend factory wrote into result.error.
        if (!backend) return result;
    }
    return run_on(options, std::move(backend), program);
}

RunResult run_on(const RunOptions& options, std::unique_ptr<Backend> backend,
                 const std::function<void()>& program) {
    RunResult result;
    // The machine stops being the running one however the program leaves, even by an
    // exception this function does not catch.
    RecordScope<Machine> running(options, std::move(backend));
    Machine& m = running.record();
    try {
        // A normal return and ProgramExit both count as exited; ScriptEnded leaves exited false
        // and the exit code at its default, and any other exception propagates.
        program();
        result.exited = true;
    } catch (const ProgramExit& e) {
        result.exited = true;
        result.exitCode = e.status;
    } catch (const ScriptEnded&) {
        result.exited = false;
    }
    result.output = m.text.output;
    // Microseconds to whole milliseconds, rounded down.
    result.virtualMs = m.clock.now_us() / 1000;
    result.dac.reserve(768);
    for (const auto& e : m.dac.rgb) result.dac.insert(result.dac.end(), e.begin(), e.end());
    result.screen = m.vga.displayed_indices();
    for (const auto& row : m.text.chars) result.textRows.emplace_back(row.begin(), row.end());
    // A program that ends on the text screen leaves its last words there (an error, a
    // farewell): the window keeps them in view, unless the user has used its close button,
    // which asks for the window to go.
    if (result.exited && options.exitScreen && m.vga.mode != kGraphicsMode && m.text.holds_text() &&
        !m.closeAsked)
        m.backend().hold_exit_screen(m);
    // Read after any held exit screen has returned, so a scale or fullscreen change made while it
    // was held is included.
    result.windowed = m.backend().window_settings(result.windowScale, result.windowFullscreen);
    // backendUs is the backend's time and machineUs program time. describe_frame_stats divides the
    // counts by the former, so the rates are per backend second, while machine time can run 8
    // times faster under fast-forward.
    result.frames.backendUs = m.backend().now_us();
    result.frames.machineUs = m.clock.now_us();
    result.frames.ticks = m.clock.ticks();
    result.frames.retraceWaits = m.clock.retrace_waits();
    result.frames.presents = m.clock.presents();
    return result;
}

int main_entry(int argc, char** argv, RunOptions defaults, const std::function<void()>& program) {
    RunOptions options = parse_command_line(argc, argv, defaults);
    std::string settingsPath;
    HostSettings settings;
    // Only the SDL backend reads and writes settings; for any other backend settingsPath stays
    // empty, which also skips the save below.
    if (options.backend == BackendKind::sdl) {
        // The remembered settings stand in for the defaults; the command line, read again,
        // overrides them.
        settingsPath = host_settings_path();
        std::string warning;
        settings = load_host_settings(settingsPath, warning);
        if (!warning.empty()) std::cerr << options.programName << ": " << warning << "\n";
        defaults.scale = settings.scale;
        defaults.fullscreen = settings.fullscreen;
        // Any stored video value other than gpu or surface falls back to automatic.
        defaults.video = settings.video == "gpu"       ? VideoPath::gpu
                         : settings.video == "surface" ? VideoPath::surface
                                                       : VideoPath::automatic;
        // Parsing again over the new defaults lets explicit options win over stored ones; the
        // first parse only decided the backend.
        options = parse_command_line(argc, argv, defaults);
    }
    const RunResult result = run(options, program);
    // Saved only when the backend reports a window, so a run that failed before making a backend,
    // or one that reports none, leaves the file alone.
    if (result.windowed && !settingsPath.empty()) {
        settings.scale = result.windowScale;
        settings.fullscreen = result.windowFullscreen;
        settings.video = options.video == VideoPath::gpu       ? "gpu"
                         : options.video == VideoPath::surface ? "surface"
                                                               : "auto";
        std::string error;
        if (!save_host_settings(settingsPath, settings, error))
            std::cerr << options.programName << ": " << error << "\n";
    }
    // Stats are printed even when the run failed, from whatever counts the result holds.
    if (options.frameStats)
        std::cerr << options.programName << ": " << describe_frame_stats(result.frames) << "\n";
    // An error takes precedence over the program's exit code.
    if (!result.error.empty()) {
        std::cerr << options.programName << ": " << result.error << "\n";
        return 1;
    }
    return result.exitCode;
}

std::string describe_frame_stats(const FrameStats& stats) {
    // seconds is backend time; a zero span prints every rate as 0.0 instead of dividing by zero.
    const double seconds = double(stats.backendUs) / double(kUsPerSecond);
    auto rate = [&](uint64_t count) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", seconds > 0 ? double(count) / seconds : 0.0);
        return std::string(text);
    };
    char head[64];
    std::snprintf(head, sizeof head, "%.2f s (machine time %.2f s): ", seconds,
                  double(stats.machineUs) / double(kUsPerSecond));
    return head + std::to_string(stats.ticks) + " display ticks (" + rate(stats.ticks) + "/s), " +
           std::to_string(stats.retraceWaits) + " retrace waits (" + rate(stats.retraceWaits) +
           "/s), " + std::to_string(stats.presents) + " presents (" + rate(stats.presents) + "/s)";
}

}  // namespace host
