// A small DOS program for checking the real window: it shows a test picture in mode 13h
// with the mouse pointer and prints where each left click lands and every key it reads. Other modes
// measure the display pacing, a polling program's idle cost, and the text screen.
//
//   host_probe [--clicks N] [--timeout MS] [host options]   print N clicks, then exit
//   host_probe --pace SECONDS [host options]                retrace statistics
//   host_probe --idle SECONDS [host options]                poll the mouse, then exit
//   host_probe --text SECONDS [host options]                a text screen with boxes
//   host_probe --busy SECONDS [host options]                a picture changing every tick
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "host/bios.h"
#include "host/clock.h"
#include "host/dos.h"
#include "host/machine.h"
#include "host/mouse.h"
#include "host/run.h"
#include "host/sound.h"
#include "host/text_screen.h"
#include "host/vga.h"

namespace {

constexpr uint8_t kTextMode = 0x03;
constexpr uint16_t kLeftButton = 1;
constexpr int kGridStep = 40;
constexpr uint8_t kGridColour = 15;
constexpr uint8_t kBorderColour = 12;
constexpr int kMsPerSecond = 1000;
constexpr double kMedian = 0.5;
constexpr double kP90 = 0.9;
constexpr double kP99 = 0.99;
constexpr double kLateMs = 16.3;  // 2 ms past the 14.3 ms period

struct ProbeOptions {
    int clicks = 2;
    int timeoutMs = 30000;
    int paceSeconds = 0;
    int idleSeconds = 0;
    int textSeconds = 0;
    int busySeconds = 0;
};
ProbeOptions g_probe;

// Colour bars of the default palette under a white grid and a red border, so that the
// picture's edges and its aspect can be seen at a glance.
void draw_test_picture() {
    uint8_t* screen = host::vga::linear_memory();
    for (int y = 0; y < host::vga::kHeight; ++y)
        for (int x = 0; x < host::vga::kWidth; ++x) {
            uint8_t colour = static_cast<uint8_t>(32 + (x / 10) % 24 + 24 * (y / 25 % 9));
            if (x % kGridStep == 0 || y % kGridStep == 0) colour = kGridColour;
            if (x == 0 || y == 0 || x == host::vga::kWidth - 1 || y == host::vga::kHeight - 1)
                colour = kBorderColour;
            screen[y * host::vga::kWidth + x] = colour;
        }
}

// A short square-wave beep at a rate the audio device will not have, so that it goes
// through the conversion.
void beep() {
    constexpr uint32_t kRate = 11025;
    constexpr uint32_t kSamples = kRate / 10;
    constexpr uint32_t kHalfWave = 12;  // about 460 Hz
    constexpr uint8_t kLow = 96, kHigh = 160;
    static uint8_t tone[kSamples];
    for (uint32_t i = 0; i < kSamples; ++i) tone[i] = (i / kHalfWave) % 2 ? kHigh : kLow;
    if (host::sound::present()) host::sound::play(tone, kSamples, kRate);
}

void report_clicks() {
    host::bios::set_video_mode(host::kGraphicsMode);
    draw_test_picture();
    beep();
    host::mouse::reset();
    host::mouse::show();
    uint16_t before = 0;
    int seen = 0;
    while (seen < g_probe.clicks) {
        int16_t x = 0, y = 0;
        uint16_t buttons = 0;
        host::mouse::read(x, y, buttons);
        if ((buttons & kLeftButton) && !(before & kLeftButton)) {
            std::printf("click %d %d\n", x / 2, y);
            std::fflush(stdout);
            ++seen;
        }
        before = buttons;
        while (host::dos::key_waiting()) {
            const uint8_t code = host::dos::read_key();
            if (code == 0)
                std::printf("key 00 %02X\n", host::dos::read_key());
            else
                std::printf("key %02X\n", code);
            std::fflush(stdout);
        }
        const bool closed = host::clock::close_requested();
        if (closed || host::clock::milliseconds() > uint32_t(g_probe.timeoutMs)) {
            std::printf("%s after %d clicks at %u ms\n", closed ? "window closed" : "timed out",
                        seen, unsigned(host::clock::milliseconds()));
            host::dos::exit(1);
        }
    }
    host::dos::exit(0);
}

// Waits for retraces as a game loop does and reports the spacing of their starts.
void measure_pacing() {
    host::bios::set_video_mode(host::kGraphicsMode);
    draw_test_picture();
    auto& m = host::machine();
    std::vector<int64_t> starts;
    const int64_t end = m.clock.now_us() + int64_t(g_probe.paceSeconds) * kMsPerSecond * 1000;
    while (m.clock.now_us() < end) {
        host::vga::wait_while_retrace();
        host::vga::wait_until_retrace();
        // The real clock: program time lands on every tick exactly, however late the wake-up.
        starts.push_back(m.backend().now_us());
    }
    std::vector<double> intervals;
    for (size_t i = 1; i < starts.size(); ++i)
        intervals.push_back((starts[i] - starts[i - 1]) / 1000.0);
    if (intervals.empty()) host::dos::exit(1);
    std::sort(intervals.begin(), intervals.end());
    const double seconds = (starts.back() - starts.front()) / 1e6;
    auto percentile = [&](double p) { return intervals[size_t(p * double(intervals.size() - 1))]; };
    const size_t late = size_t(
        std::count_if(intervals.begin(), intervals.end(), [](double ms) { return ms > kLateMs; }));
    std::printf(
        "retraces %zu in %.3f s: %.2f per second; interval ms median %.3f p90 %.3f p99 %.3f max "
        "%.3f; "
        "%zu over %.1f ms\n",
        starts.size(), seconds, double(intervals.size()) / seconds, percentile(kMedian),
        percentile(kP90), percentile(kP99), intervals.back(), late, kLateMs);
    host::dos::exit(0);
}

// The editor's idle state: the pointer shown, the mouse polled without pause.
void poll_idle() {
    host::bios::set_video_mode(host::kGraphicsMode);
    draw_test_picture();
    host::mouse::reset();
    host::mouse::show();
    const uint32_t end = host::clock::milliseconds() + uint32_t(g_probe.idleSeconds) * kMsPerSecond;
    uint64_t polls = 0;
    while (host::clock::milliseconds() < end) {
        int16_t x = 0, y = 0;
        uint16_t buttons = 0;
        host::mouse::read(x, y, buttons);
        ++polls;
    }
    std::printf("polls %llu\n", static_cast<unsigned long long>(polls));
    host::dos::exit(0);
}

// A picture that changes at every retrace (the colour bars cycle), as a game's does: every
// tick is drawn and presented.
void animate() {
    host::bios::set_video_mode(host::kGraphicsMode);
    draw_test_picture();
    uint8_t* screen = host::vga::linear_memory();
    const uint32_t end = host::clock::milliseconds() + uint32_t(g_probe.busySeconds) * kMsPerSecond;
    while (host::clock::milliseconds() < end) {
        host::vga::wait_while_retrace();
        host::vga::wait_until_retrace();
        for (int i = 0; i < host::vga::kWidth * host::vga::kHeight; ++i)
            if (screen[i] >= 32 && screen[i] < 248)
                screen[i] = static_cast<uint8_t>(32 + (screen[i] - 31) % 216);
    }
    host::dos::exit(0);
}

// The text screen with every kind of box the programs draw, for a look at the font.
void show_text() {
    host::bios::set_video_mode(kTextMode);
    host::text::print(
        "\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBB\n");
    host::text::print("\xBA Host text check \xBA\n");
    host::text::print(
        "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBC\n");
    host::text::print(
        "\xDA\xC4\xC4\xC4\xC2\xC4\xC4\xC4\xBF  \xB0\xB0\xB1\xB1\xB2\xB2\xDB\xDB\xDC\xDC\xDF\xDF\n");
    host::text::print(
        "\xB3 A \xB3 b \xB3\n\xC3\xC4\xC4\xC4\xC5\xC4\xC4\xC4\xB4\n\xB3 1 \xB3 ! \xB3\n");
    host::text::print("\xC0\xC4\xC4\xC4\xC1\xC4\xC4\xC4\xD9\n\n");
    host::text::print(" !\"#$%&'()*+,-./0123456789:;<=>?\n@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_\n");
    host::text::print(
        "`abcdefghijklmnopqrstuvwxyz{|}~\n\nThe quick brown fox jumps over the lazy dog.\n");
    host::clock::delay(uint32_t(g_probe.textSeconds) * kMsPerSecond);
    host::dos::exit(0);
}

// Takes the probe's own options out of argv; the rest are the host's.
std::vector<char*> take_probe_options(int argc, char** argv) {
    std::vector<char*> rest = {argv[0]};
    for (int i = 1; i < argc; ++i) {
        auto number = [&](int& into) {
            if (i + 1 < argc) into = std::atoi(argv[++i]);
        };
        if (!std::strcmp(argv[i], "--clicks"))
            number(g_probe.clicks);
        else if (!std::strcmp(argv[i], "--timeout"))
            number(g_probe.timeoutMs);
        else if (!std::strcmp(argv[i], "--pace"))
            number(g_probe.paceSeconds);
        else if (!std::strcmp(argv[i], "--idle"))
            number(g_probe.idleSeconds);
        else if (!std::strcmp(argv[i], "--text"))
            number(g_probe.textSeconds);
        else if (!std::strcmp(argv[i], "--busy"))
            number(g_probe.busySeconds);
        else
            rest.push_back(argv[i]);
    }
    return rest;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> rest = take_probe_options(argc, argv);
    host::RunOptions defaults;
    defaults.programName = "host_probe";
    auto program = report_clicks;
    if (g_probe.paceSeconds > 0) program = measure_pacing;
    if (g_probe.idleSeconds > 0) program = poll_idle;
    if (g_probe.textSeconds > 0) program = show_text;
    if (g_probe.busySeconds > 0) program = animate;
    return host::main_entry(int(rest.size()), rest.data(), defaults, program);
}
