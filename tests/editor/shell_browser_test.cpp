// The file browser: listing, scrolling by lines and pages, OK and Cancel.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "editor/editor_state.h"
#include "editor/files/file_list.h"
#include "editor/panel/panel_setup.h"
#include "host/machine.h"
#include "host/test_machine.h"
#include "host/vga.h"
#include "shell_support.h"

namespace {

// Scripted presses on the browser's buttons, with time for the scrolling to finish.
const std::string kFill = "wait 3500\n";  // the panel fades in, then the names come
// Line presses get 400 ms and page presses 2500 ms; OK and Cancel get only 100 ms, and the tests
// still expect browse_files to return within it.
const std::string kLineDown = "click browser.line_down\nwait 400\n";
const std::string kLineUp = "click browser.line_up\nwait 400\n";
const std::string kPageDown = "click browser.page_down\nwait 2500\n";
const std::string kPageUp = "click browser.page_up\nwait 2500\n";
const std::string kOk = "click browser.ok\nwait 100\n";
const std::string kCancel = "click browser.cancel\nwait 100\n";

// Holds what the browser held when the run stopped, copied out so the tests can check it after the
// machine is gone; finished is true only when browse_files returned before the script ran out.
struct Browse {
    // Tests read windowEnd - 13 as the list index of the top visible row, so five files still give
    // 13.
    int16_t windowEnd = 0;
    int16_t count = 0;
    // Starts at -1 so an untouched result shows; the tests see 1 after OK and 0 after Cancel.
    int16_t result = -1;
    std::string selected;
    std::vector<std::string> names;
    std::vector<uint8_t> screen;
    bool finished = false;
};

// Creates `files` in \VELKO\T\ and browses "*.VKA" there with `script`.
Browse browse(const std::vector<std::string>& files, const std::string& script) {
    const shell_test::TempDrive drive;
    for (const auto& f : files) drive.write("VELKO/T/" + f, {1, 2, 3});
    host::TestMachine machine(shell_test::headless(drive, ""), script);
    editor::EditorScope scope;
    editor::set_up_panel();
    Browse out;
    editor::FileBrowser& b = editor::state().fileBrowser;
    // ScriptEnded comes when the script runs out while the browser still waits for a press; the
    // state below is copied in both cases.
    try {
        editor::browse_files(b, "\\VELKO\\T\\*.VKA");
        out.finished = true;
    } catch (const host::ScriptEnded&) {
    }
    out.windowEnd = b.windowEnd;
    out.count = b.count;
    out.result = b.result;
    out.selected = editor::state().selectedName;
    // Only the first count names are copied, so an empty listing gives no names.
    for (int i = 0; i < b.count; ++i) out.names.emplace_back(b.names[i]);
    const uint8_t* screen = host::vga::linear_memory();
    // Mode 13h keeps 320 × 200 pixels at one byte each.
    out.screen.assign(screen, screen + 64000);
    return out;
}

// Colours found in list row `row` (0 = top) over the name column.
std::set<uint8_t> row_colours(const std::vector<uint8_t>& screen, int row) {
    std::set<uint8_t> colours;
    // Row r spans y from 9 + 9r to 16 + 9r, so row 2 covers y 27..34; colour 0 is dropped below so
    // that an empty row gives an empty set.
    for (int y = 9 + 9 * row; y < 17 + 9 * row; ++y)
        for (int x = 240; x < 300; ++x) colours.insert(screen[y * 320 + x]);
    colours.erase(0);
    return colours;
}

std::vector<std::string> numbered(int n) {
    std::vector<std::string> files;
    // Numbers from 100 give names of equal length: 5 gives F100.VKA to F104.VKA.
    for (int i = 0; i < n; ++i) files.push_back("F" + std::to_string(100 + i) + ".VKA");
    return files;
}

TEST(ShellBrowser, FiveFilesStandOnTheTopRowsWithTheFirstHighlighted) {
    const auto b =
        browse({"WALK.VKA", "RUN.VKA", "JUMP.VKA", "DUCK.VKA", "HIT.VKA", "NOTE.TXT"},
               kFill + "snapshot " + (shell_test::shot_dir() / "shell_browser.png").string() +
                   "\nwait 100\n");
    // NOTE.TXT does not match *.VKA, and the names are kept without their extension.
    ASSERT_EQ(b.count, 5);
    EXPECT_EQ(b.windowEnd, 13);
    std::set<std::string> names(b.names.begin(), b.names.end());
    EXPECT_EQ(names, (std::set<std::string>{"WALK", "RUN", "JUMP", "DUCK", "HIT"}));
    // The highlighted top row is drawn in colour 11 and the other names in colour 7.
    EXPECT_EQ(row_colours(b.screen, 0), std::set<uint8_t>{11});
    for (int row = 1; row < 5; ++row) EXPECT_EQ(row_colours(b.screen, row), std::set<uint8_t>{7});
    for (int row = 5; row < 13; ++row) EXPECT_TRUE(row_colours(b.screen, row).empty()) << row;
}

TEST(ShellBrowser, LineDownStopsWithTheLastNameOnTop) {
    const auto files = numbered(5);
    struct Case {
        int lineDowns;
        int windowEnd;
    };
    // With five names each line down moves the top row by one until the last name, index 4, is on
    // top (windowEnd 17); the two extra presses in the third case leave it there.
    for (const Case& c : {Case{1, 14}, Case{4, 17}, Case{6, 17}}) {
        std::string script = kFill;
        for (int i = 0; i < c.lineDowns; ++i) script += kLineDown;
        const auto b = browse(files, script + kOk);
        ASSERT_TRUE(b.finished);
        EXPECT_EQ(b.windowEnd, c.windowEnd) << c.lineDowns;
        EXPECT_EQ(b.result, 1);
        // OK selects the name on the top row.
        EXPECT_EQ(b.selected, b.names[c.windowEnd - 13]);
        EXPECT_EQ(row_colours(b.screen, 0), std::set<uint8_t>{7});  // OK turned the highlight off
    }
}

TEST(ShellBrowser, PagesOverThirtyFiles) {
    const auto files = numbered(30);
    struct Case {
        std::string presses;
        int top;
    };
    // With 30 names page down moves 13 rows but stops at top 17, where names 17..29 fill the
    // window; page up goes back 12 rows, from 17 to 5 or from 13 to 1, and never below 0.
    const Case cases[] = {
        {kPageDown, 13},
        {kPageDown + kPageDown, 17},
        {kPageDown + kPageDown + kPageUp, 5},
        {kPageDown + kPageUp, 1},  // back by twelve of the thirteen rows
        {kPageDown + kPageUp + kPageUp, 0},
        {kLineDown + kLineDown + kLineUp, 1},
        {kLineUp, 0},
        {kPageUp, 0},
    };
    for (const auto& c : cases) {
        const auto b = browse(files, kFill + c.presses + kOk);
        ASSERT_TRUE(b.finished);
        EXPECT_EQ(b.windowEnd - 13, c.top) << c.presses;
        EXPECT_EQ(b.selected, b.names[c.top]);
    }
}

TEST(ShellBrowser, CancelAndAnEmptyListGiveNoName) {
    const auto cancelled = browse(numbered(3), kFill + kCancel);
    EXPECT_TRUE(cancelled.finished);
    EXPECT_EQ(cancelled.result, 0);
    EXPECT_EQ(cancelled.selected, "");

    // OK on an empty list still gives result 1, but no name.
    const auto empty = browse({}, kFill + kOk);
    EXPECT_TRUE(empty.finished);
    EXPECT_EQ(empty.count, 0);
    EXPECT_EQ(empty.result, 1);
    EXPECT_EQ(empty.selected, "");
    for (int row = 0; row < 13; ++row) EXPECT_TRUE(row_colours(empty.screen, row).empty());
}

TEST(ShellBrowser, TakesAtMostFiveHundredNames) {
    const auto b = browse(numbered(503), kFill + kCancel);
    EXPECT_EQ(b.count, 500);
    EXPECT_EQ(b.selected, "");
}

}  // namespace
