// The settings box over the panel: mouse speed bounds, directory edits, closing.
#include <gtest/gtest.h>

#include <string>

#include "editor/editor_state.h"
#include "shell_support.h"

namespace {

using shell_test::Captured;
using shell_test::run_panel;
using shell_test::TempDrive;

// Every run starts with this 1500 wait before the test's own script, and the scripts below are
// built by joining these fragments.
const std::string kSettle = "wait 1500\n";
const std::string kOpen = "click panel.settings\nwait 200\n";
const std::string kClose = "click settings.close\nwait 200\n";
const std::string kEditPal = "click settings.palette_dir\nwait 100\n";

// Runs the panel on a fresh drive with the mouse speed set through run_panel's prepare hook,
// before the panel is shown, adds a closing wait of 100, copies the final screen out when `screen`
// is given and returns the captured state.
Captured run_settings(const std::string& script, int16_t speed,
                      std::vector<uint8_t>* screen = nullptr) {
    TempDrive drive;
    Captured got;
    const auto run = run_panel(
        drive, kSettle + script + "wait 100\n",
        [&](editor::EditorState& e) { e.config.mouseSpeed = speed; }, got);
    if (screen) *screen = run.screen;
    return got;
}

TEST(ShellSettings, MouseSpeedStepsStopAtFourAndAHundred) {
    struct Case {
        const char* press;
        int16_t before, after;
    };
    // A left click steps by 1 and a right click by 10, and a step that would pass a bound leaves
    // the value as it was: 91 + 10 keeps 91. Down by ten needs a result above 4, so 15 gives 5 but
    // 14 stays 14, while single steps still reach 4.
    const Case cases[] = {
        {"click settings.speed_up\n", 99, 100},
        {"click settings.speed_up\n", 100, 100},
        {"click settings.speed_up right\n", 90, 100},
        {"click settings.speed_up right\n", 91, 91},
        {"click settings.speed_down\n", 5, 4},
        {"click settings.speed_down\n", 4, 4},
        {"click settings.speed_down right\n", 15, 5},
        {"click settings.speed_down right\n", 14, 14},
        {"click settings.speed_down right\n", 50, 40},
        {"click settings.speed_down\n", 50, 49},
    };
    // Each case is a separate run on its own drive, so no case sees another's speed.
    for (const auto& c : cases) {
        const auto got = run_settings(kOpen + c.press, c.before);
        EXPECT_EQ(got.config.mouseSpeed, c.after) << c.press << " from " << c.before;
    }
}

TEST(ShellSettings, NewSpeedMovesThePointerAtOnce) {
    std::vector<uint8_t> closed, plain;
    // At speed 100 the pointer moves twice as far: 15 pixels down from the speed-up button
    // land on the close button (at speed 50 they would land on speed down).
    const auto got =
        run_settings(kOpen + "click 68 70 right\nwait 100\nclick 68 85\nwait 200\n", 90, &closed);
    EXPECT_EQ(got.config.mouseSpeed, 100);
    // Reference screen of a panel whose box was never opened, at the same speed.
    run_settings("", 90, &plain);
    // The compared area, x 60..250 and y 60..119, covers the settings box; the screen is 320
    // pixels wide, hence y * 320 + x.
    for (int y = 60; y < 120; ++y)
        for (int x = 60; x < 251; ++x)
            ASSERT_EQ(closed[y * 320 + x], plain[y * 320 + x])
                << "box still open at " << x << "," << y;
}

TEST(ShellSettings, CloseAnswersBothButtonsAndRestoresThePanel) {
    std::vector<uint8_t> plain;
    run_settings("", 50, &plain);
    // Left and right clicks on close must each shut the box, give back the untouched panel pixel
    // for pixel and leave the speed at 50.
    for (const char* close : {"click settings.close\n", "click settings.close right\n"}) {
        std::vector<uint8_t> screen;
        const auto got =
            run_settings(kOpen + "snapshot shell_settings_box.png\n" + close, 50, &screen);
        EXPECT_EQ(got.config.mouseSpeed, 50);
        EXPECT_EQ(screen, plain) << close;
    }
}

TEST(ShellSettings, DirectoryEditsKeepOrReplaceTheDirectory) {
    struct Case {
        std::string script;
        std::string pal, anim, pcx;
    };
    // Esc drops the edit and Enter keeps it. Typed letters are stored upper-case, and the closing
    // backslash is added back on Enter: backspace on "\VELKO\PCX\" removes that backslash, "2"
    // follows, and Enter gives "\VELKO\PCX2\".
    const Case cases[] = {
        {kEditPal + "type x\nkey esc\n", "\\VELKO\\PAL\\", "\\VELKO\\ANIM\\", "\\VELKO\\PCX\\"},
        {kEditPal + "type x\nkey enter\n", "\\VELKO\\PAL\\X\\", "\\VELKO\\ANIM\\",
         "\\VELKO\\PCX\\"},
        {"click settings.animation_dir\nwait 100\nkey backspace\nkey backspace\nkey esc\n",
         "\\VELKO\\PAL\\", "\\VELKO\\ANIM\\", "\\VELKO\\PCX\\"},
        {"click settings.pcx_dir\nwait 100\nkey backspace\ntype 2\nkey enter\n", "\\VELKO\\PAL\\",
         "\\VELKO\\ANIM\\", "\\VELKO\\PCX2\\"},
    };
    // Each case starts from a fresh drive with the default directories, so only the field a case
    // edits may differ.
    for (const auto& c : cases) {
        const auto got = run_settings(kOpen + c.script, 50);
        EXPECT_EQ(std::string(got.config.palDir), c.pal) << c.script;
        EXPECT_EQ(std::string(got.config.animDir), c.anim) << c.script;
        EXPECT_EQ(std::string(got.config.pcxDir), c.pcx) << c.script;
    }
}

// Letters typed while only the panel is up are not kept: opening the palette entry afterwards and
// pressing Enter leaves it as it was.
TEST(ShellSettings, KeysTypedOnThePanelNeverReachAnEntry) {
    const auto got = run_settings("type abc\nwait 200\n" + kOpen + kEditPal + "key enter\n", 50);
    EXPECT_EQ(std::string(got.config.palDir), "\\VELKO\\PAL\\");
}

}  // namespace
