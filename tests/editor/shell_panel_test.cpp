// The main loop over the control panel: hit tests, press feedback, and the frame commands
// as a user reaches them with the mouse.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "editor/editor_state.h"
#include "editor/layout.h"
#include "screen/frame_views.h"
#include "screen/pixels.h"
#include "shell_support.h"

namespace {

using shell_test::Captured;
using shell_test::run_panel;
using shell_test::TempDrive;

// Where the scripts press the panel's buttons.
const std::string kPrevious = "click panel.previous_frame\n";
// New and the confirm answers are followed by 200 ms so the box can appear or go before the next
// press.
const std::string kNext = "click panel.next_frame\n";
const std::string kCopy = "click panel.copy\n";
const std::string kPaste = "click panel.paste\n";
const std::string kUndo = "click panel.undo\n";
const std::string kClear = "click panel.clear\n";
const std::string kNew = "click panel.new\nwait 200\n";
const std::string kLoop = "click panel.loop\n";
const std::string kYes = "click confirm.yes\nwait 200\n";
const std::string kNo = "click confirm.no\nwait 200\n";
const std::string kSettle = "wait 1500\n";  // the panel fades in first

// The edge colours of panel button n: right edge and top edge.
std::pair<uint8_t, uint8_t> edges(const std::vector<uint8_t>& screen, int n) {
    // Looks one column past the right edge at mid height, and along the top row at mid width; the
    // shading of these two swaps between raised and pressed.
    const auto& r = editor::layout::kPanelButtons[n];
    const int midY = r.y + r.h / 2, midX = r.x + r.w / 2;
    return {screen[midY * 320 + r.x + r.w], screen[r.y * 320 + midX]};
}

// Pressed draws colour 6 on the right and 4 on top; raised draws the reverse.
constexpr std::pair<uint8_t, uint8_t> kPressedLook{6, 4};
constexpr std::pair<uint8_t, uint8_t> kRaisedLook{4, 6};

TEST(ShellMainLoop, ButtonZeroAnswersOnItsCornersAndNotBeside) {
    struct Case {
        const char* press;
        uint16_t frame;
    };
    // Button 0 covers x 40..51 and y 8..36 and lowers the current frame from 5 to 4; button 1
    // starts at x 53 and raises it to 6; a miss leaves 5.
    const Case cases[] = {
        {"click 40 8\n", 4},         // top-left corner
        {"click 51 36\n", 4},        // bottom-right corner
        {"click 39 8\n", 5},         // left of it
        {"click 52 20\n", 5},        // between buttons 0 and 1
        {"click 45 37\n", 5},        // below it
        {"click 45 20 both\n", 5},   // both buttons: no scan at all
        {"click 45 20 right\n", 5},  // the right scan skips button 0
        {"click 53 8\n", 6},         // button 1's corner
    };
    for (const auto& c : cases) {
        TempDrive drive;
        Captured got;
        const auto run = run_panel(
            drive, kSettle + c.press + "wait 100\n",
            [](editor::EditorState& e) { e.animation.currentFrame = 5; }, got);
        ASSERT_EQ(run.error, "");
        ASSERT_TRUE(got.valid);
        // The frame is checked both in the state and in the counter read back from the screen.
        EXPECT_EQ(got.currentFrame, c.frame) << c.press;
        EXPECT_EQ(shell_test::read_counter(run.screen.data(), editor::layout::kCurrentFrameCounter),
                  c.frame)
            << c.press;
    }
}

TEST(ShellMainLoop, ReleasingOverALaterButtonRunsBoth) {
    TempDrive drive;
    Captured got;
    // Press delay up, slide down onto speed up, release there.
    const auto run = run_panel(
        drive,
        kSettle +
            "move 244 155\npress left\nwait 60\nmove 244 166\nwait 60\nrelease left\nwait 100\n",
        [](editor::EditorState&) {}, got);
    // Both buttons ran once, so delay and speed each went from 0 to 1.
    EXPECT_EQ(got.delays[1], 1);
    EXPECT_EQ(got.speed, 1);
    EXPECT_EQ(shell_test::read_counter(run.screen.data(), editor::layout::kDelayCounter), 1);
    EXPECT_EQ(shell_test::read_counter(run.screen.data(), editor::layout::kSpeedCounter), 1);
}

TEST(ShellMainLoop, RightPressesStepByTenWithinBounds) {
    struct Case {
        const char* press;
        uint16_t delayBefore, delayAfter, countBefore, countAfter;
    };
    // Right presses move by ten only when the result stays within bounds: delay 990 goes to 1000
    // but 991 stays, 10 goes to 0 but 9 stays; the frame count 20 goes to 30 but 21 stays, 11 goes
    // to 1 but 10 stays.
    const Case cases[] = {
        {"click panel.delay_up right\n", 990, 1000, 10, 10},
        {"click panel.delay_up right\n", 991, 991, 10, 10},
        {"click panel.delay_down right\n", 10, 0, 10, 10},
        {"click panel.delay_down right\n", 9, 9, 10, 10},
        {"click panel.more_frames right\n", 0, 0, 20, 30},
        {"click panel.more_frames right\n", 0, 0, 21, 21},
        {"click panel.fewer_frames right\n", 0, 0, 11, 1},
        {"click panel.fewer_frames right\n", 0, 0, 10, 10},
        {"click panel.copy right\n", 5, 5, 10, 10},  // copy: feedback only
    };
    for (const auto& c : cases) {
        TempDrive drive;
        Captured got;
        const auto run = run_panel(
            drive, kSettle + c.press + "wait 100\n",
            [&](editor::EditorState& e) {
                e.animation.delays[1] = c.delayBefore;
                e.animation.frameCount = c.countBefore;
            },
            got);
        EXPECT_EQ(got.delays[1], c.delayAfter) << c.press << c.delayBefore;
        EXPECT_EQ(got.frameCount, c.countAfter) << c.press << c.countBefore;
        EXPECT_EQ(shell_test::read_counter(run.screen.data(), editor::layout::kDelayCounter),
                  c.delayAfter);
        EXPECT_EQ(shell_test::read_counter(run.screen.data(), editor::layout::kFrameCountCounter),
                  c.countAfter);
    }
}

TEST(ShellMainLoop, LoopButtonStaysPressedWhileLooping) {
    struct Case {
        std::string presses;
        int8_t loopFlag;
        std::pair<uint8_t, uint8_t> look;
    };
    // A left press flips loopFlag between 1 and -1 and leaves the button pressed while it is -1; a
    // right press only redraws it raised.
    const Case cases[] = {
        {kLoop, -1, kPressedLook},
        {kLoop + kLoop, 1, kRaisedLook},
        {kLoop + "click panel.loop right\n", -1, kRaisedLook},  // right press: raised, flag kept
    };
    for (const auto& c : cases) {
        TempDrive drive;
        Captured got;
        const auto run = run_panel(
            drive, kSettle + c.presses + "wait 100\n", [](editor::EditorState&) {}, got);
        EXPECT_EQ(got.loopFlag, c.loopFlag) << c.presses;
        EXPECT_EQ(edges(run.screen, editor::layout::panel_button::kLoop), c.look) << c.presses;
    }
}

TEST(ShellMainLoop, ButtonFourShowsItsFeedbackOnly) {
    TempDrive drive;
    Captured got;
    // 30, 64 lies on the button with no action: the snapshot is taken while it is held, and after
    // the release it is raised again with the frame unchanged.
    const auto run = run_panel(
        drive,
        kSettle +
            "move 30 64\npress left\nwait 100\nsnapshot shell_pressed.png\nrelease left\nwait "
            "100\n",
        [](editor::EditorState& e) { e.animation.currentFrame = 2; }, got);
    EXPECT_EQ(got.currentFrame, 2);
    // Both the pressed button and the play button are raised once the release has been handled.
    EXPECT_EQ(edges(run.screen, editor::layout::panel_button::kNoAction), kRaisedLook);
    EXPECT_EQ(edges(run.screen, editor::layout::panel_button::kPlay), kRaisedLook);
}

// Frame 3 (delay 40) copied and pasted on frame 7 (delay 70), then undone.
TEST(ShellFrameCommands, CopyPasteAndUndo) {
    // Blocks 3 and 7 get different pictures so that the copy, paste and undo results can be told
    // apart.
    const auto prepare = [](editor::EditorState& e) {
        shell_test::paint_block(e, 3, 3);
        shell_test::paint_block(e, 7, 7);
        e.animation.delays[3] = 40;
        e.animation.delays[7] = 70;
        e.animation.currentFrame = 3;
    };
    TempDrive drive;
    Captured start;
    // A short run with no presses records the frames as prepared, the reference for the cases
    // below.
    run_panel(drive, "wait 10\n", prepare, start);
    const auto three = start.frames[3];
    const auto seven = start.frames[7];
    ASSERT_NE(three, seven);

    struct Case {
        std::string presses;
        const std::array<uint8_t, 800>* frame7;
        uint16_t delay7;
    };
    // Copy on frame 3, four presses of next to reach frame 7, then paste.
    const std::string toSeven = kCopy + kNext + kNext + kNext + kNext + kPaste;
    const Case cases[] = {
        {toSeven, &three, 40},
        {toSeven + kUndo, &seven, 40},          // the picture comes back, the delay does not
        {toSeven + kUndo + kUndo, &seven, 40},  // a second undo repeats the first
    };
    for (const auto& c : cases) {
        Captured got;
        const auto run = run_panel(drive, kSettle + c.presses + "wait 100\n", prepare, got);
        EXPECT_EQ(got.currentFrame, 7);
        EXPECT_TRUE(
            std::equal(got.frames[7].begin(), got.frames[7].begin() + 784, c.frame7->begin()))
            << c.presses;
        EXPECT_EQ(got.delays[7], c.delay7);
        // Block 0 holds the copied delay 40 in every case, and frame 3 itself never changes.
        EXPECT_EQ(got.delays[0], 40);
        EXPECT_TRUE(std::equal(got.frames[3].begin(), got.frames[3].end(), three.begin()));
        // The preview shows frame 7 as it ends up, the pasted or the restored picture.
        const auto preview = shell_test::preview_of(run.screen.data());
        EXPECT_TRUE(std::equal(preview.begin(), preview.end(), c.frame7->begin())) << c.presses;
    }
}

TEST(ShellFrameCommands, ClearEmptiesTheFrameAndUndoBringsOnlyThePictureBack) {
    const auto prepare = [](editor::EditorState& e) {
        shell_test::paint_block(e, 1, 9);
        e.animation.delays[1] = 25;
    };
    TempDrive drive;
    Captured cleared, undone;
    // Two separate runs from the same prepared state: one clears frame 1, the other clears and
    // then undoes.
    run_panel(drive, kSettle + kClear + "wait 100\n", prepare, cleared);
    run_panel(drive, kSettle + kClear + kUndo + "wait 100\n", prepare, undone);
    EXPECT_TRUE(std::all_of(cleared.frames[1].begin(), cleared.frames[1].end(),
                            [](uint8_t b) { return b == 0; }));
    EXPECT_EQ(cleared.delays[1], 0);
    // The expected first pixel for a block painted with 9 is 16 + 279 % 240 = 55, so undo restored
    // the picture while the delay stays at the cleared 0.
    EXPECT_EQ(undone.frames[1][0], static_cast<uint8_t>(16 + (9 * 31) % 240));
    EXPECT_EQ(undone.delays[1], 0);
}

TEST(ShellFrameCommands, UndoRightAfterStartShowsAnEmptyFrame) {
    TempDrive drive;
    Captured got;
    const auto run = run_panel(
        drive, kSettle + kUndo + "wait 100\n",
        [](editor::EditorState& e) { shell_test::paint_block(e, 1, 4); }, got);
    // Undo before any change yields an empty frame, not the block painted on frame 1 before the
    // loop started.
    EXPECT_TRUE(std::all_of(got.frames[1].begin(), got.frames[1].begin() + 784,
                            [](uint8_t b) { return b == 0; }));
}

TEST(ShellFrameCommands, LoweredCountKeepsTheCurrentFrameAboveIt) {
    TempDrive drive;
    Captured next, previous;
    const auto prepare = [](editor::EditorState& e) {
        e.animation.currentFrame = 10;
        e.animation.frameCount = 5;
    };
    run_panel(drive, kSettle + kNext + "wait 100\n", prepare, next);
    run_panel(drive, kSettle + kPrevious + "wait 100\n", prepare, previous);
    // With current frame 10 above a count of 5, next leaves it at 10 while previous still lowers
    // it to 9.
    EXPECT_EQ(next.currentFrame, 10);
    EXPECT_EQ(previous.currentFrame, 9);
}

// A state with something everywhere, to see what New keeps.
void busy_state(editor::EditorState& e) {
    // Block 0, the slot that copy fills and paste reads, is painted too, and block i gets delay 10
    // + i.
    for (int i = 0; i < editor::kFrameBlocks; ++i) {
        shell_test::paint_block(e, i, static_cast<uint8_t>(i));
        e.animation.delays[i] = static_cast<uint16_t>(10 + i);
    }
    e.animation.frameCount = 12;
    e.animation.speed = 33;
    e.animation.loopFlag = -1;
    e.animation.currentFrame = 5;
}

TEST(ShellNewAnimation, YesEmptiesTheFramesAndKeepsTheSettings) {
    TempDrive drive;
    Captured got;
    const auto run = run_panel(
        drive, kSettle + kNew + "snapshot shell_new_box.png\n" + kYes + kPaste + "wait 100\n",
        busy_state, got);
    // Yes returns to frame 1 and keeps the count, speed and loop flag; the frame checks start at 2
    // because the paste below fills frame 1.
    EXPECT_EQ(got.currentFrame, 1);
    EXPECT_EQ(got.frameCount, 12);
    EXPECT_EQ(got.speed, 33);
    EXPECT_EQ(got.loopFlag, -1);
    // Every frame from 2 up to kMaxFrames is empty with delay 0, whatever busy_state put there.
    for (int i = 2; i <= editor::kMaxFrames; ++i) {
        EXPECT_TRUE(std::all_of(got.frames[i].begin(), got.frames[i].end(), [](uint8_t b) {
            return b == 0;
        })) << i;
        EXPECT_EQ(got.delays[i], 0) << i;
    }
    // Paste after New still brings back the clipboard block and its delay.
    EXPECT_EQ(got.frames[1][0], got.frames[0][0]);
    EXPECT_NE(got.frames[1][0], 0);
    // 10 is block 0's delay from busy_state, carried to frame 1 by the paste.
    EXPECT_EQ(got.delays[1], 10);
}

TEST(ShellNewAnimation, NoKeepsEverythingButRedrawsTheCurrentFrame) {
    TempDrive drive;
    Captured got;
    // A picture in the preview that was never grabbed, as a free rotation leaves it.
    const auto run = run_panel(drive, kSettle + kNew + kNo + "wait 100\n", busy_state, got,
                               [] { screen::fill_square(10, 8, 200, 28); });
    // After No the current frame is still 5, with its delay 10 + 5 = 15 and first pixel 16 + 155 %
    // 240 = 171.
    EXPECT_EQ(got.currentFrame, 5);
    EXPECT_EQ(got.delays[5], 15);
    EXPECT_EQ(got.frames[5][0], static_cast<uint8_t>(16 + (5 * 31) % 240));
    const auto preview = shell_test::preview_of(run.screen.data());
    // The preview shows frame 5 again, not the square drawn over it before the run.
    EXPECT_TRUE(std::equal(preview.begin(), preview.end(), got.frames[5].begin()));
    // The box is gone again: the panel under it is back.
    EXPECT_EQ(edges(run.screen, editor::layout::panel_button::kPlay), kRaisedLook);
}

}  // namespace
