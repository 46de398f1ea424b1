// Playback in virtual time: the frames in order with their delays and the speed, the loop,
// the right button as the only way out of a loop, and the current frame shown afterwards.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "editor/frames/playback.h"
#include "host/bios.h"
#include "host/clock.h"
#include "host/dos.h"
#include "host/run.h"
#include "shell_support.h"

namespace {

using shell_test::TempDrive;

constexpr int kTickMs = 15;  // a display tick, rounded up: the most a mouse poll may wait

struct PlayCase {
    std::vector<uint16_t> delays;  // frames 1..n; frame i is painted in colour 20 + i
    uint16_t speed = 0;
    int8_t loopFlag = 1;
    uint16_t currentFrame = 5;  // painted in colour 20 + currentFrame, also when above n
};

struct Outcome {
    host::RunResult run;
    bool returned = false;  // play_animation came back before the script ran out
    uint32_t playedMs = 0;  // how long it took when it did
};

Outcome play(const PlayCase& s, const std::string& script) {
    TempDrive drive;
    Outcome out;
    out.run = host::run(shell_test::headless(drive, script), [&] {
        editor::EditorScope scope;
        host::bios::set_video_mode(0x13);
        editor::Animation& a = editor::state().animation;
        for (int i = 1; i <= 30; ++i) std::memset(a.frames[i], 20 + i, 784);
        a.frameCount = uint16_t(s.delays.size());
        for (size_t i = 0; i < s.delays.size(); ++i) a.delays[i + 1] = s.delays[i];
        a.speed = s.speed;
        a.loopFlag = s.loopFlag;
        a.currentFrame = s.currentFrame;
        const uint32_t start = host::clock::milliseconds();
        editor::play_animation();
        out.playedMs = host::clock::milliseconds() - start;
        out.returned = true;
    });
    return out;
}

// The frame colour in the preview and on the canvas (both must agree).
int shown(const host::RunResult& r) {
    const uint8_t preview = r.screen[(8 + 14) * 320 + 10 + 14];
    const uint8_t zoomed = r.screen[(9 + 6 * 27 + 2) * 320 + 67 + 6 * 27 + 2];
    return preview == zoomed ? preview - 20 : -1;
}

TEST(Playback, PlayOnceShowsEveryFrameForItsDelayPlusTheSpeedThenTheCurrentFrame) {
    const PlayCase s{{100, 200, 300}, 50, 1, 5};
    // A run whose script ends at T stops at the first mouse reading after T, which comes
    // after the waits of the frame then on screen.
    struct Case {
        int scriptMs, frame, endsAfterMs;
    };
    const Case cases[] = {{100, 1, 150}, {300, 2, 400}, {500, 3, 750}};
    for (const auto& c : cases) {
        const Outcome o = play(s, "wait " + std::to_string(c.scriptMs) + "\n");
        ASSERT_EQ(o.run.error, "");
        EXPECT_FALSE(o.returned) << c.scriptMs;
        EXPECT_EQ(shown(o.run), c.frame) << c.scriptMs;
        EXPECT_GE(o.run.virtualMs, c.endsAfterMs) << c.scriptMs;
        EXPECT_LE(o.run.virtualMs, c.endsAfterMs + c.frame * kTickMs) << c.scriptMs;
    }
    const Outcome whole = play(s, "wait 5000\n");
    ASSERT_TRUE(whole.returned);
    EXPECT_GE(whole.playedMs, 750u);
    EXPECT_LE(whole.playedMs, 750u + 3 * kTickMs);
    EXPECT_EQ(shown(whole.run), 5) << "the current frame, though it stands above the count";
}

TEST(Playback, OneFrameWithoutWaitsIsShownOnceAndTheCurrentFrameAtOnce) {
    const Outcome o = play({{0}, 0, 1, 1}, "wait 1000\n");
    ASSERT_TRUE(o.returned);
    EXPECT_LE(o.playedMs, uint32_t(kTickMs));
    EXPECT_EQ(shown(o.run), 1);
}

TEST(Playback, LoopWrapsToFrameOneWithoutAnExtraWait) {
    // 100 ms frames, each held up to a tick longer by its mouse reading: frame 1 again from
    // about 215 ms, frame 2 from about 330 ms, frame 1 from about 445 ms.
    struct Case {
        int scriptMs, frame;
    };
    const Case cases[] = {{250, 1}, {350, 2}, {450, 1}};
    for (const auto& c : cases) {
        const Outcome o = play({{100, 100}, 0, -1, 4}, "wait " + std::to_string(c.scriptMs) + "\n");
        EXPECT_FALSE(o.returned) << c.scriptMs;
        EXPECT_EQ(shown(o.run), c.frame) << c.scriptMs;
        EXPECT_LE(o.run.virtualMs, c.scriptMs + 100 + 2 * kTickMs) << c.scriptMs;
    }
}

TEST(Playback, HeldRightButtonStopsAfterTheFramesWaitsAndShowsTheCurrentFrame) {
    const Outcome o = play({{300, 300, 300}, 0, -1, 4},
                           "wait 1000\npress right\nwait 1000\nrelease right\nwait 100\n");
    ASSERT_TRUE(o.returned);
    // The press comes during frame 1's second showing (900..1200): it ends there.
    EXPECT_GE(o.playedMs, 1200u);
    EXPECT_LE(o.playedMs, 1200u + 4 * kTickMs);
    EXPECT_EQ(shown(o.run), 4);
}

TEST(Playback, ClosingTheWindowStopsALoopWithinATickAndLeavesTheRequest) {
    // Frames of 1000 ms and a speed of 500 ms: closed inside frame 1's delay, then inside
    // its speed wait.
    for (const int closeMs : {300, 1100}) {
        const std::string script = "wait " + std::to_string(closeMs) + "\nclose\nwait 3000\n";
        bool pending = false;
        TempDrive drive;
        const auto run = host::run(shell_test::headless(drive, script), [&] {
            editor::EditorScope scope;
            host::bios::set_video_mode(0x13);
            editor::Animation& a = editor::state().animation;
            for (int i = 1; i <= 30; ++i) std::memset(a.frames[i], 20 + i, 784);
            a.frameCount = 2;
            a.delays[1] = a.delays[2] = 1000;
            a.speed = 500;
            a.loopFlag = -1;
            a.currentFrame = 4;
            editor::play_animation();
            pending = host::clock::close_requested();
            host::dos::exit(0);
        });
        EXPECT_TRUE(run.exited) << script;
        EXPECT_TRUE(pending) << script;
        EXPECT_GE(run.virtualMs, closeMs) << script;
        EXPECT_LE(run.virtualMs, closeMs + kTickMs) << script;
        EXPECT_EQ(shown(run), 4) << script;
    }
}

TEST(Playback, AShortRightClickWithinAFramesWaitsIsMissed) {
    const Outcome o = play({{500}, 0, -1, 4}, "wait 100\nclick 5 5 right\nwait 2000\n");
    EXPECT_FALSE(o.returned);
    EXPECT_EQ(shown(o.run), 1);
}

TEST(Playback, ThePlayButtonPlaysFromThePanel) {
    TempDrive drive;
    shell_test::Captured got;
    // Play is pressed at 1500 ms and released 40 ms later; the script ends 40 ms after
    // that, in frame 1's delay, so the run stops when frame 1 has had its waits.
    const auto run = shell_test::run_panel(
        drive, "wait 1500\nclick panel.play\n",
        [](editor::EditorState& e) {
            for (int i = 1; i <= 3; ++i) std::memset(e.animation.frames[i], 20 + i, 784);
            e.animation.frameCount = 3;
            e.animation.delays[1] = 400;
            e.animation.loopFlag = -1;
        },
        got);
    ASSERT_EQ(run.error, "");
    EXPECT_EQ(shown(run), 1);
    EXPECT_GE(run.virtualMs, 1500 + 40 + 400);
}

}  // namespace
