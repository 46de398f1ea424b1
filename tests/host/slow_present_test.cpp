// A window whose every present takes 30 ms must not slow the programs' own time: the game
// still runs 70 half-frames a second of machine time, playback keeps its delays, and
// machine time stays with the backend's clock while presents are skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "editor/editor_state.h"
#include "editor/frames/playback.h"
#include "game/game_state.h"
#include "game/half_frames.h"
#include "game/loading.h"
#include "host/backend.h"
#include "host/bios.h"
#include "host/clock.h"
#include "host/machine.h"
#include "tests/editor/shell_support.h"
#include "tests/game/game_fixture.h"

namespace {

constexpr int64_t kSlowPresentUs = 30000;
constexpr int64_t kUs = 1000000;
constexpr int kPreviewCentre = (8 + 14) * 320 + 10 + 14;  // the middle of the 28 x 28 preview

// What a test window saw: the program time of every present, and its own clock at the end.
struct WindowLog {
    std::vector<int64_t> presentsAt;
    std::vector<uint8_t> previews;  // the editor's preview colour at each present
    int64_t backendUs = 0;
    int64_t programUs = 0;
};

// Virtual time like the headless backend, no input, and a present that costs
// `presentUs` of the window's clock. Input polls end the run after `endUs`.
class TestWindow : public host::Backend {
   public:
    TestWindow(int64_t presentUs, int64_t endUs, WindowLog& log)
        : presentUs_(presentUs), endUs_(endUs), log_(log) {}
    ~TestWindow() override { log_.backendUs = now_; }
    int64_t now_us() override { return now_; }
    void wait(int64_t deadline, bool) override { now_ = std::max(now_, deadline); }
    void pump(host::Machine&) override {}
    void present(host::Machine& m) override {
        log_.presentsAt.push_back(m.now_us());
        log_.previews.push_back(m.vga.linear[kPreviewCentre]);
        now_ += presentUs_;
    }
    bool audio_available() override { return false; }
    void play_audio(const uint8_t*, uint32_t, uint32_t) override {}
    bool script_finished(int64_t now) override { return now >= endUs_; }

   private:
    int64_t presentUs_, endUs_;
    WindowLog& log_;
    int64_t now_ = 0;
};

// Runs the game's loop for `seconds` on a window whose presents cost `presentUs`; returns
// the program time of every half-frame's end.
std::vector<int64_t> game_half_frames(int64_t presentUs, int seconds, WindowLog& log) {
    game_test::GameDrive drive;
    host::RunOptions o;
    o.driveRoot = drive.root.string();
    o.currentDir = "\\GAME\\";
    o.echoText = false;
    std::vector<int64_t> ends;
    const auto result =
        host::run_on(o, std::make_unique<TestWindow>(presentUs, seconds * kUs, log), [&] {
            game::GameScope scope;
            game::load_game_data();
            game::state().enemies.pathIndex = game::state().paths.startIndex;
            game::start_screen();
            for (;;) {
                game::half_frame_1();
                ends.push_back(host::machine().clock.now_us());
                game::half_frame_2();
                ends.push_back(host::machine().clock.now_us());
                log.programUs = host::machine().clock.now_us();
            }
        });
    EXPECT_FALSE(result.exited);
    return ends;
}

TEST(SlowPresent, GameKeepsSeventyHalfFramesASecondOfMachineTime) {
    WindowLog fast, slow;
    const auto free = game_half_frames(0, 4, fast);
    const auto held = game_half_frames(kSlowPresentUs, 4, slow);
    int counted = 0;
    for (int64_t t : held) counted += t >= 1 * kUs && t < 3 * kUs;
    EXPECT_NEAR(counted, 2 * host::kTicksPerSecond, 1);
    // Every half-frame ends at the same moment of machine time as with a free window.
    ASSERT_GE(held.size(), 4 * 70u - 2);
    for (size_t i = 0; i < 4 * 70 - 2; ++i) ASSERT_EQ(held[i], free[i]) << "half-frame " << i;
    // Presents are skipped, not ticks: fewer than one a tick, yet several a second, and
    // machine time trails the window's clock by no more than a present and a tick.
    EXPECT_LT(slow.presentsAt.size(), fast.presentsAt.size() * 2 / 3);
    EXPECT_GT(slow.presentsAt.size(), 4u * 20);
    EXPECT_LE(slow.backendUs - slow.programUs, kSlowPresentUs + host::kTickUs);
}

// Plays frames 1..n once with their delays on a window whose presents cost `presentUs`;
// returns the playback's length in machine milliseconds and logs the presents.
uint32_t play_once(const std::vector<uint16_t>& delays, uint16_t speed, int64_t presentUs,
                   WindowLog& log) {
    shell_test::TempDrive drive;
    uint32_t playedMs = 0;
    bool returned = false;
    host::run_on(shell_test::headless(drive, ""),
                 std::make_unique<TestWindow>(presentUs, 20 * kUs, log), [&] {
                     editor::EditorScope scope;
                     host::bios::set_video_mode(0x13);
                     editor::Animation& a = editor::state().animation;
                     for (int i = 1; i <= 30; ++i) std::memset(a.frames[i], 20 + i, 784);
                     a.frameCount = uint16_t(delays.size());
                     for (size_t i = 0; i < delays.size(); ++i) a.delays[i + 1] = delays[i];
                     a.speed = speed;
                     a.loopFlag = 1;
                     a.currentFrame = 1;
                     const uint32_t start = host::clock::milliseconds();
                     editor::play_animation();
                     playedMs = host::clock::milliseconds() - start;
                     returned = true;
                 });
    EXPECT_TRUE(returned);
    return playedMs;
}

TEST(SlowPresent, PlaybackKeepsItsDelays) {
    // Short delays make a stretched wait show at once: twenty frames of 20 ms, and a few
    // long ones that the window has time to show.
    std::vector<uint16_t> delays(20, 20);
    delays.insert(delays.end(), {300, 100, 250});
    WindowLog fast, slow;
    const uint32_t free = play_once(delays, 10, 0, fast);
    const uint32_t held = play_once(delays, 10, kSlowPresentUs, slow);
    EXPECT_GE(free, 20u * 30 + 310 + 110 + 260);
    EXPECT_EQ(held, free);
    // The long frames (colours 41..43) each reach the window.
    for (uint8_t colour : {41, 42, 43})
        EXPECT_NE(std::find(slow.previews.begin(), slow.previews.end(), colour),
                  slow.previews.end())
            << int(colour);
}

}  // namespace
