// End-to-end runs of small programs on the headless machine.
#include <gtest/gtest.h>

#include "host/bios.h"
#include "host/clock.h"
#include "host/dos.h"
#include "host/mouse.h"
#include "host/run.h"
#include "host/vga.h"

namespace {

// Options for a headless run fed by `script`, with echoText off; the tests below check printed
// text through the result's output.
host::RunOptions headless(const std::string& script) {
    host::RunOptions o;
    o.backend = host::BackendKind::headless;
    o.scriptText = script;
    o.echoText = false;
    return o;
}

// Paints the pixel under every left click until the right button is pressed.
void click_painter() {
    // The mode is set before the mouse is reset and shown.
    host::bios::set_video_mode(host::kGraphicsMode);
    host::mouse::reset();
    host::mouse::show();
    // The loop never returns by itself: the run ends through dos::exit, or once the program polls
    // past the script's end.
    for (;;) {
        int16_t x, y;
        uint16_t buttons;
        host::mouse::read(x, y, buttons);
        // Mouse x here comes at twice the pixel column, so it is halved: a click scripted at 10 20
        // must light screen[20 * 320 + 10], and one at 319 199 the last pixel.
        if (buttons == 1) host::vga::linear_memory()[y * 320 + x / 2] = 15;
        // The right button alone reads 2; it prints and leaves with code 3 without painting.
        if (buttons == 2) {
            host::dos::print("bye\n");
            host::dos::exit(3);
        }
    }
}

TEST(HeadlessRun, ClicksReachTheProgramAtTheirScreenPositions) {
    const auto r = host::run(headless("click 10 20\nclick 319 199\nwait 100\nclick 5 5 right\n"),
                             click_painter);
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.exited);
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.output, "bye\n");
    EXPECT_EQ(r.screen[20 * 320 + 10], 15);
    EXPECT_EQ(r.screen[199 * 320 + 319], 15);
    // The right click at 5 5 leaves the pixel at 0, since only a reading of 1 paints.
    EXPECT_EQ(r.screen[5 * 320 + 5], 0);
}

// The program never exits, so the run stops at the first poll past the 1000 ms script, inside 100
// ms of it.
TEST(HeadlessRun, RunEndsWhenTheProgramPollsPastTheScript) {
    const auto r = host::run(headless("wait 1000\n"), click_painter);
    EXPECT_FALSE(r.exited);
    EXPECT_GE(r.virtualMs, 1000);
    EXPECT_LT(r.virtualMs, 1100);
}

// The script is parsed whole before the program starts, so a bad second line means the lambda
// never runs.
TEST(HeadlessRun, BadScriptLineStopsBeforeTheProgramWithItsNumber) {
    bool ran = false;
    const auto r = host::run(headless("wait 10\nfly 3 4\n"), [&] { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_NE(r.error.find("line 2"), std::string::npos) << r.error;
}

// The delay only moves the virtual clock, so five seconds of machine time pass without real
// waiting.
TEST(HeadlessRun, LongWaitsCostNoRealTime) {
    const auto r = host::run(headless(""), [] {
        host::clock::delay(5000);
        host::dos::exit(0);
    });
    EXPECT_TRUE(r.exited);
    EXPECT_GE(r.virtualMs, 5000);
}

TEST(HeadlessRun, AProgramLeavingByAnExceptionLeavesNoMachineBehind) {
    struct Unexpected {};
    EXPECT_THROW(host::run(headless(""), [] { throw Unexpected{}; }), Unexpected);
    // A later run starts cleanly on a machine of its own.
    const auto r = host::run(headless(""), [] {
        host::bios::set_video_mode(host::kGraphicsMode);
        host::dos::exit(4);
    });
    EXPECT_EQ(r.exitCode, 4);
    // After the second run returns, no machine is current, so any host call made outside a run
    // aborts with this message.
    EXPECT_DEATH(host::mouse::show(), "no machine is running");
}

}  // namespace
