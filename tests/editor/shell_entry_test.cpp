// Keyboard entry of names and paths, and the Yes/No box, driven by scripted input.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "editor/dialogs/name_entry.h"
#include "editor/dialogs/yes_no_box.h"
#include "editor/editor_state.h"
#include "editor/panel/mouse_layer.h"
#include "host/machine.h"
#include "host/mouse.h"
#include "host/test_machine.h"
#include "host/vga.h"
#include "screen/video_mode.h"
#include "shell_support.h"

namespace {

// Headless without a drive or echoed text, enough for tests that only read the text buffer or the
// answer.
host::RunOptions with_mouse() {
    host::RunOptions o;
    o.backend = host::BackendKind::headless;
    o.echoText = false;
    return o;
}

TEST(ShellNameEntry, AcceptsEightNameCharactersUpperCased) {
    struct Case {
        const char* script;
        const char* expected;
    };
    // After eight characters further keys are ignored, and refused characters leave no gap, so "a
    // b-.:_z" keeps only A, B, _ and Z.
    const Case cases[] = {
        {"type abc\nkey enter\n", "ABC"},
        {"type abcdefghi\nkey enter\n", "ABCDEFGH"},  // a full field ignores the ninth
        {"key backspace\ntype x\nkey enter\n", "X"},  // backspace on empty does nothing
        {"type abc\nkey backspace\nkey enter\n", "AB"},
        {"type abc\nkey esc\n", ""},             // Escape gives no name
        {"type a b-.:_z\nkey enter\n", "AB_Z"},  // space - . : refused, _ taken
        {"type 09?@[]^`\nkey enter\n", "09?@[]^`"},
        {"key up\nkey enter\n", "H"},  // 00h is refused, 48h taken
        {"type !#$%&*+\nkey enter\n", ""},
    };
    for (const auto& c : cases) {
        host::TestMachine machine(with_mouse(), c.script);
        editor::EditorScope scope;
        screen::set_mode_13h();
        editor::PanelUi& ui = editor::state().panelUi;
        // The buffer starts with old text longer than eight characters; each result shows that
        // enter_name begins from an empty field instead.
        std::strcpy(ui.textBuffer, "OLDTEXTOLDTEXT");
        // 112, 106 is the field's top-left corner on screen, where the next test looks for the
        // drawn text.
        editor::enter_name(ui, 112, 106);
        EXPECT_STREQ(ui.textBuffer, c.expected) << c.script;
    }
}

TEST(ShellNameEntry, TypedNameStaysOnScreenInColourTwo) {
    const shell_test::TempDrive drive;  // for the panel font
    host::TestMachine machine(shell_test::headless(drive, ""), "type ab\nkey enter\n");
    editor::EditorScope scope;
    screen::set_mode_13h();
    editor::enter_name(editor::state().panelUi, 112, 106);
    // The text was drawn in colour 2 and the cursor stays visible after Enter.
    int label = 0, other = 0;
    const uint8_t* screen = host::vga::linear_memory();
    // The field covers y 106..113 and x 112..159; colour 2 is the text, 0 and 4 are allowed around
    // it, and any other colour counts as stray.
    for (int y = 106; y < 114; ++y)
        for (int x = 112; x < 160; ++x) {
            if (screen[y * 320 + x] == 2)
                ++label;
            else if (screen[y * 320 + x] != 0 && screen[y * 320 + x] != 4)
                ++other;
        }
    // More than ten pixels of colour 2 show that "AB" is still drawn after Enter.
    EXPECT_GT(label, 10);
    EXPECT_EQ(other, 0);
}

TEST(ShellPathEntry, EditsThePathAndAlwaysEndsItWithABackslash) {
    struct Case {
        const char* start;
        const char* script;
        std::string expected;
        bool confirmed;
    };
    const std::string eighteen = "C:\\ABCDEFGHIJKLMNO";  // 18 characters
    // From "AB" two backspaces empty the field, yet Escape still leaves a lone backslash; typing
    // c:\games\sprites\walking stops at 19 characters, C:\GAMES\SPRITES\WA, so the closing
    // backslash makes 20.
    const Case cases[] = {
        {"C:\\DATA", "key enter\n", "C:\\DATA\\", true},
        {"C:\\DATA\\", "key enter\n", "C:\\DATA\\", true},
        {"AB", "key backspace\nkey backspace\nkey esc\n", "\\", false},
        {"\\VELKO\\PAL\\", "type x\nkey esc\n", "\\VELKO\\PAL\\X\\", false},
        {"", "type c:\\games\\sprites\\walking\nkey enter\n", "C:\\GAMES\\SPRITES\\WA\\", true},
        {"", "key up\nkey enter\n", "H\\", true},
        {"", "type a-b c.d\nkey enter\n", "ABCD\\", true},
        // Ctrl+\ stores its code twice; at 20 the second is dropped again.
        {"AB", "keydown ctrl\ntype \\\nkeyup ctrl\nkey enter\n", "AB\x1C\x1C\\", true},
        // A longer text from the caller is cut to 20; the next key is refused and cuts it to 19.
        {"C:\\ABCDEFGHIJKLMNOPQRSTUVWXYZ\\", "type q\nkey enter\n", "C:\\ABCDEFGHIJKLMNOP\\", true},
        {"C:\\ABCDEFGHIJKLMNOP\\", "key esc\n", "C:\\ABCDEFGHIJKLMNOP\\", false},
        {eighteen.c_str(), "keydown ctrl\ntype \\\nkeyup ctrl\nkey enter\n", eighteen + "\x1C\\",
         true},
    };
    for (const auto& c : cases) {
        host::TestMachine machine(with_mouse(), c.script);
        editor::EditorScope scope;
        screen::set_mode_13h();
        editor::PanelUi& ui = editor::state().panelUi;
        std::memset(ui.textBuffer, 'Z', sizeof ui.textBuffer);  // stale bytes must never show
        std::strcpy(ui.textBuffer, c.start);
        // True after Enter and false after Escape; the backslash is added in both cases, as the
        // Escape rows show.
        const bool confirmed = editor::enter_path(ui, 117, 67);
        EXPECT_EQ(std::string(ui.textBuffer), c.expected) << c.start << " / " << c.script;
        EXPECT_EQ(confirmed, c.confirmed) << c.script;
        // Whatever the start or the keys, the result never passes 20 characters.
        EXPECT_LE(std::strlen(ui.textBuffer), 20u);
    }
}

TEST(ShellPathEntry, LeavesTheFieldBlankForTheCaller) {
    const shell_test::TempDrive drive;
    host::TestMachine machine(shell_test::headless(drive, ""), "type ab\nkey enter\n");
    editor::EditorScope scope;
    screen::set_mode_13h();
    std::strcpy(editor::state().panelUi.textBuffer, "C:\\");
    editor::enter_path(editor::state().panelUi, 117, 67);
    const uint8_t* screen = host::vga::linear_memory();
    // No pixel of the field, x 117..199 and y 67..74, may keep the text colour 2 after Enter.
    for (int y = 67; y < 75; ++y)
        for (int x = 117; x < 200; ++x) ASSERT_NE(screen[y * 320 + x], 2) << x << "," << y;
    // It was drawn there, and erased in the box colour.
    int erased = 0;
    for (int y = 67; y < 75; ++y)
        for (int x = 117; x < 200; ++x) erased += screen[y * 320 + x] == 4;
    EXPECT_GT(erased, 10);
}

// Each script presses once; the answer and whether the box answered at all.
TEST(ShellYesNo, ButtonsAnswerOnTheirEdgesOnly) {
    struct Case {
        const char* script;
        bool answers;
        bool yes;
    };
    // With the box at 50, 50, Yes spans x 61..101 and No x 179..219, both over y 113..124; one
    // pixel outside, as at x 102, x 60 or y 125, gets no answer, and right or both-button clicks
    // are ignored.
    const Case cases[] = {
        {"click 61 113\n", true, true},    // Yes, top-left corner
        {"click 101 124\n", true, true},   // Yes, bottom-right corner
        {"click 179 113\n", true, false},  // No, top-left corner
        {"click 219 124\n", true, false},  // No, bottom-right corner
        {"click 102 113\n", false, false},
        {"click 60 113\n", false, false},
        {"click 80 125\n", false, false},
        {"click 80 118 right\n", false, false},
        {"click 80 118 both\n", false, false},
        {"move 70 118\npress left\nwait 50\nmove 190 118\nwait 50\nrelease left\n", true, true},
        {"click 102 113\nclick 200 120\n", true, false},
    };
    for (const auto& c : cases) {
        host::TestMachine machine(with_mouse(), c.script);
        editor::EditorScope scope;
        screen::set_mode_13h();
        // answered stays false when the script ends while the box still waits; a left press on Yes
        // slid onto No before release still answers yes, and after a miss the box waits for the
        // next click, which here lands on No.
        bool answered = false;
        bool yes = false;
        try {
            yes = ask_yes_no(editor::state().dialogUi, 50, 50);
            answered = true;
        } catch (const host::ScriptEnded&) {
        }
        EXPECT_EQ(answered, c.answers) << c.script;
        if (c.answers) {
            EXPECT_EQ(yes, c.yes) << c.script;
        }
    }
}

TEST(ShellYesNo, LeavesThePanelsMousePositionAlone) {
    // The click at 70, 118 falls on Yes of a box at 50, 50.
    host::TestMachine machine(with_mouse(), "move 20 30\nwait 20\nclick 70 118\n");
    editor::EditorScope scope;
    screen::set_mode_13h();
    editor::PanelUi& panel = editor::state().panelUi;
    // The panel reads the mouse first, so its own stored position, 20, 30, is known before the box
    // opens.
    editor::mouse_read(panel);
    const int16_t x = panel.mouseState.x, y = panel.mouseState.y;
    EXPECT_EQ(x, 20);
    EXPECT_EQ(y, 30);
    EXPECT_TRUE(ask_yes_no(editor::state().dialogUi, 50, 50));
    // The box reads into dialogUi only, so panelUi keeps 20, 30 while the dialog sees 70.
    EXPECT_EQ(panel.mouseState.x, x);
    EXPECT_EQ(panel.mouseState.y, y);
    EXPECT_EQ(editor::state().dialogUi.mouseState.x, 70);
}

TEST(ShellMouse, WaitClickWaitsForAReleaseFirst) {
    host::TestMachine machine(with_mouse(),
                              "move 10 10\npress left\nwait 100\nrelease left\nwait 100\n"
                              "move 40 50\npress right\nwait 100\n");
    editor::EditorScope scope;
    editor::PanelUi& ui = editor::state().panelUi;
    // The loop reads until the left button is seen down, so wait_click starts while it is still
    // held; it then waits for the release and returns on the next press, the right one at 40, 50.
    editor::mouse_read(ui);
    while (ui.mouseState.buttons != editor::kLeftButton) editor::mouse_read(ui);
    editor::wait_click(ui);
    EXPECT_EQ(ui.mouseState.buttons, editor::kRightButton);
    EXPECT_EQ(ui.mouseState.x, 40);
    EXPECT_EQ(ui.mouseState.y, 50);
}

}  // namespace

namespace {

// The driver counts x in 0..639; the editor works in 0..319.
TEST(ShellMouse, ReadHalvesTheDriversX) {
    struct Case {
        const char* move;
        int16_t driverX, x, y;
    };
    // The driver reports 2x + 1 for a script x, so 160 gives 321, and mouse_read halves it with
    // the odd bit dropped, so 1 gives 0 and 639 gives 319.
    const Case cases[] = {
        {"move 319 199\n", 639, 319, 199}, {"move 0 0\n", 1, 0, 0}, {"move 160 7\n", 321, 160, 7}};
    for (const auto& c : cases) {
        host::TestMachine machine(with_mouse(), std::string(c.move) + "wait 50\n");
        editor::EditorScope scope;
        editor::PanelUi& ui = editor::state().panelUi;
        int16_t driverX = 0, driverY = 0;
        uint16_t buttons = 0;
        editor::mouse_read(ui);
        host::mouse::read(driverX, driverY, buttons);
        EXPECT_EQ(ui.mouseState.x, c.x) << c.move;
        EXPECT_EQ(ui.mouseState.y, c.y) << c.move;
        EXPECT_EQ(driverX, c.driverX) << c.move;  // the edge the driver reports
    }
}

}  // namespace
