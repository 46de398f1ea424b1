// The transform buttons reached through the panel: the free rotation while a button is held,
// one step per display frame, and the wiring of the quarter turn, insert and delete.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "editor/editor_state.h"
#include "editor/layout.h"
#include "shell_support.h"

namespace {

using shell_test::Captured;
using shell_test::TempDrive;

constexpr int kSide = 28;
const std::string kSettle = "wait 1500\n";  // the panel fades in first

// An arrow pointing up: easy to see turning.
uint8_t arrow(int row, int c) {
    const bool shaft = c >= 12 && c <= 15 && row >= 10 && row <= 25;
    const bool head = row >= 2 && row < 10 && c >= 14 - (row - 2) - 1 && c <= 13 + (row - 2) + 1;
    return shaft || head ? 40 : 16;
}

void draw_arrow(editor::EditorState& e) {
    for (int row = 0; row < kSide; ++row)
        for (int c = 0; c < kSide; ++c) e.animation.frames[1][row * kSide + c] = arrow(row, c);
}

TEST(FreeRotationPanel, HeldButtonsTurnOneStepPerDisplayFrame) {
    struct Case {
        const char* name;
        int x;  // rotate clockwise or anticlockwise
        int holdMs;
        int low, high;  // angle range after the hold (70 steps a second, 2 degrees each)
    };
    const Case cases[] = {
        {"clockwise 500 ms", 244, 500, 2 * 34, 2 * 37},
        {"anticlockwise 500 ms", 254, 500, 359 - 2 * 36, 359 - 2 * 33},
        {"clockwise, one tick", 244, 5, 2, 4},
    };
    for (const auto& c : cases) {
        TempDrive drive;
        Captured got;
        const std::string shot = "rotate_" + std::to_string(&c - cases) + ".png";
        const auto run = shell_test::run_panel(
            drive,
            kSettle + "move " + std::to_string(c.x) + " 177\npress left\nwait " +
                std::to_string(c.holdMs) + "\nrelease left\nwait 50\nsnapshot " + shot + "\n",
            draw_arrow, got);
        ASSERT_EQ(run.error, "") << c.name;
        EXPECT_GE(got.rotationAngle, c.low) << c.name;
        EXPECT_LE(got.rotationAngle, c.high) << c.name;
        if (c.x == 254) {
            EXPECT_EQ(got.rotationAngle % 2, 1) << "from 359 on, odd angles";
        }
        // The frame stays as it was; the turned picture is in the preview and the clipboard.
        for (int i = 0; i < 784; ++i)
            ASSERT_EQ(got.frames[1][i], arrow(i / kSide, i % kSide)) << c.name << " " << i;
        const auto preview = shell_test::preview_of(run.screen.data());
        for (int i = 0; i < 784; ++i) ASSERT_EQ(preview[i], got.frames[0][i]) << c.name << " " << i;
    }
}

TEST(FreeRotationPanel, TheAngleIsKeptBetweenPressesAndAcrossFrames) {
    TempDrive drive;
    Captured got;
    // Three short presses of one or two steps each (two when the press spans a display
    // tick), then next frame, which keeps the angle.
    const std::string tap = "press left\nwait 5\nrelease left\nwait 50\n";
    shell_test::run_panel(drive,
                          kSettle + "move panel.rotate_clockwise\n" + tap + tap + tap +
                              "click panel.next_frame\nwait 50\n",
                          draw_arrow, got);
    EXPECT_GE(got.rotationAngle, 6);
    EXPECT_LE(got.rotationAngle, 12);
    EXPECT_EQ(got.rotationAngle % 2, 0);
    EXPECT_EQ(got.currentFrame, 2);
    // Next frame grabbed the turned preview into frame 1.
    EXPECT_EQ(got.frames[1], got.frames[0]);
}

TEST(TransformButtons, QuarterTurnInsertAndDeleteAnswerTheirButtons) {
    struct Case {
        const char* name;
        const char* click;
        uint16_t wantCount;
        int block2Pixel;  // pixel 0 of block 2 afterwards
    };
    const Case cases[] = {
        {"insert", "click panel.insert_frame\n", 6, 0},
        {"delete", "click panel.delete_frame\n", 4, 3},
        {"quarter turn", "click panel.quarter_turn\n", 5, 99},
    };
    for (const auto& c : cases) {
        TempDrive drive;
        Captured got;
        const auto run = shell_test::run_panel(
            drive, kSettle + c.click + "wait 50\n",
            [](editor::EditorState& e) {
                for (int i = 1; i <= 5; ++i) std::memset(e.animation.frames[i], i, 784);
                e.animation.frames[2][27 * kSide] = 99;  // bottom-left: top-left after a turn
                e.animation.frameCount = 5;
                e.animation.currentFrame = 2;
            },
            got);
        ASSERT_EQ(run.error, "") << c.name;
        EXPECT_EQ(got.frameCount, c.wantCount) << c.name;
        EXPECT_EQ(got.frames[2][0], c.block2Pixel) << c.name;
        EXPECT_EQ(shell_test::read_counter(run.screen.data(), editor::layout::kFrameCountCounter),
                  c.wantCount)
            << c.name;
        EXPECT_EQ(run.screen[8 * 320 + 10], c.block2Pixel) << c.name;
    }
}

}  // namespace
