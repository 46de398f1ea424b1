// The run's display figures: a program that waits for the next retrace over and over makes
// one frame a tick, and the summary line gives the rates against the backend's clock.
#include <gtest/gtest.h>

#include <string>

#include "host/run.h"
#include "host/vga.h"

namespace {

TEST(FrameStatsTest, ARetraceLoopMakesOneFrameATick) {
    host::RunOptions o;
    o.backend = host::BackendKind::headless;
    o.echoText = false;
    const host::RunResult r = host::run(o, [] {
        for (int i = 0; i < 140; ++i) {  // as a game shows each frame
            host::vga::wait_while_retrace();
            host::vga::wait_until_retrace();
        }
    });
    ASSERT_TRUE(r.exited);
    EXPECT_EQ(r.frames.retraceWaits, 140u);
    // Every wait ends in a tick of its own: 140 ticks, give or take the one the run began in.
    EXPECT_GE(r.frames.ticks, 140u);
    EXPECT_LE(r.frames.ticks, 141u);
    EXPECT_EQ(r.frames.presents, r.frames.ticks);  // headless time never falls behind
    EXPECT_NEAR(double(r.frames.machineUs), 2e6, 15000);
}

TEST(FrameStatsTest, TheSummaryGivesRatesAgainstTheBackendClock) {
    host::FrameStats s;
    s.backendUs = 2000000;
    s.machineUs = 2000000;
    s.ticks = 140;
    s.retraceWaits = 70;
    s.presents = 87;
    EXPECT_EQ(host::describe_frame_stats(s),
              "2.00 s (machine time 2.00 s): 140 display ticks (70.0/s), 70 retrace waits "
              "(35.0/s), 87 presents (43.5/s)");
}

}  // namespace
