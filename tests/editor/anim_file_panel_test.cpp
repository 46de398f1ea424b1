// The file commands reached through the control panel in a running editor.
#include <gtest/gtest.h>

#include <cstring>

#include "anim_file_support.h"
#include "editor/files/anim_file_format.h"
#include "editor/layout.h"

namespace {

using files_test::kBrowseOk;
using files_test::kClickBox;
using files_test::snapshot;
using files_test::type_name;

// Clicks inside the button's rectangle and waits, so the next scripted step finds the command
// already running.
std::string click_panel(int button) {
    return shell_test::click_in(editor::layout::kPanelButtons[button]) + "wait 100\n";
}

TEST(AnimFilePanel, SaveThenLoadThroughThePanelButtons) {
    namespace b = editor::layout::panel_button;
    // The script saves as "hop" and then changes the animation: one more frame, loop toggled, next
    // frame. Loading then has to undo all three. The first wait gives the editor time to start.
    const std::string script =
        "wait 2000\n" + click_panel(b::kSaveAnimation) + "type hop\n" +
        snapshot("panel_name_entry.png") + "key enter\nwait 100\n" + snapshot("panel_saved.png") +
        kClickBox + click_panel(b::kMoreFrames) + click_panel(b::kLoop) +
        click_panel(b::kNextFrame) + click_panel(b::kLoadAnimation) + kBrowseOk +
        snapshot("panel_load_confirm.png") + kClickBox + snapshot("panel_loaded.png") + kClickBox +
        "wait 100\n" + snapshot("panel_after_load.png");
    // The folder already has KEEP.TXT in it. The set-up points the animation directory at that
    // folder, so the save lands at VELKO/T/HOP.VKA.
    const shell_test::TempDrive drive;
    drive.write("VELKO/T/KEEP.TXT", {});
    shell_test::Captured captured;
    std::vector<uint8_t> frame1;
    const auto result = shell_test::run_panel(
        drive, script,
        [&](editor::EditorState& e) {
            std::strcpy(e.config.animDir, "\\VELKO\\T\\");
            for (int i = 1; i <= editor::kMaxFrames; ++i)
                shell_test::paint_block(e, i, static_cast<uint8_t>(i));
            e.animation.frameCount = 6;
            e.animation.delays[2] = 321;
            // Frame 1 is copied before the run, to be compared with what the load brings back.
            frame1.assign(e.animation.frames[1], e.animation.frames[1] + 800);
        },
        captured);
    ASSERT_TRUE(captured.valid) << result.error;
    const auto file = drive.read("VELKO/T/HOP.VKA");
    ASSERT_EQ(file.size(), formats::animation_file_bytes(6));
    // The file's loop byte is 0x01, matching the loop flag of 1 seen after the load.
    EXPECT_EQ(file[736], 0x01);
    // Frame 2's record starts 802 bytes after the header; its first two bytes, low byte first,
    // hold the 321 set as its delay.
    EXPECT_EQ(file[737 + 802] | file[737 + 803] << 8, 321);
    // The load undid the extra frame and the loop, and went back to frame 1.
    EXPECT_EQ(captured.frameCount, 6);
    EXPECT_EQ(captured.loopFlag, 1);
    EXPECT_EQ(captured.currentFrame, 1);
    EXPECT_EQ(captured.delays[2], 321);
    EXPECT_TRUE(std::equal(frame1.begin(), frame1.end(), captured.frames[1].begin()));
    // Both counters are read from the screen, so they show what the panel draws after the load,
    // not only the stored state.
    EXPECT_EQ(shell_test::read_counter(result.screen.data(), editor::layout::kFrameCountCounter),
              6);
    EXPECT_EQ(shell_test::read_counter(result.screen.data(), editor::layout::kCurrentFrameCounter),
              1);
    EXPECT_EQ(result.screen[140 * 320 + 311],
              editor::layout::kColourBoxBack);  // loop button raised
}

TEST(AnimFilePanel, PaletteButtonOpensTheEditor) {
    namespace pb = editor::layout::palette_button;
    const editor::layout::Rect& up = editor::layout::kPaletteButtons[pb::kColourUp];
    const editor::layout::Rect& close = editor::layout::kPaletteButtons[pb::kClose];
    // Right-clicks the colour-up button 4 and 3 pixels inside its corner. Then clicks the close
    // button 8 and 20 pixels inside its corner.
    const std::string script =
        "wait 2000\n" + click_panel(editor::layout::panel_button::kPalette) + "click " +
        std::to_string(up.x + 4) + " " + std::to_string(up.y + 3) + " right\nwait 100\n" +
        snapshot("panel_palette_editor.png") + "click " + std::to_string(close.x + 8) + " " +
        std::to_string(close.y + 20) + "\nwait 100\n";
    const shell_test::TempDrive drive;
    shell_test::Captured captured;
    const auto result = shell_test::run_panel(
        drive, script, [](editor::EditorState&) {}, captured);
    ASSERT_TRUE(captured.valid) << result.error;
    // Closing the box leaves the panel exactly as a run without it.
    const auto plain = shell_test::run_panel(
        drive, "wait 2500\n", [](editor::EditorState&) {}, captured);
    EXPECT_EQ(result.screen, plain.screen);
}

}  // namespace
