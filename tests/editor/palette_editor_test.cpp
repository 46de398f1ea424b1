// The palette box: its buttons, markers and counters, the ramp, the black-out, revert and
// the compaction of the colours in use.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "anim_file_support.h"
#include "editor/files/palette_files.h"
#include "editor/frames/frame_commands.h"
#include "editor/layout.h"
#include "editor/palette/palette_editor.h"
#include "editor/palette/palette_menu.h"
#include "editor/palette/palette_ramp.h"
#include "host/bios.h"
#include "host/test_machine.h"
#include "screen/dac_block.h"

namespace {

namespace pb = editor::layout::palette_button;
using files_test::kPanelUp;
using files_test::Session;

// A click in the middle of palette button `i`.
std::string press(int i, bool right = false) {
    // Clicks the middle of button i's rect, with the right button when asked, then waits 60.
    return shell_test::click_in(editor::layout::kPaletteButtons[i], right) + "wait 60\n";
}

// Repeats press; zero times gives an empty string.
std::string presses(int i, int times, bool right = false) {
    std::string s;
    for (int k = 0; k < times; ++k) s += press(i, right);
    return s;
}

const std::string kClose = press(pb::kClose);

// The defaulted == lets EXPECT_EQ compare whole colours.
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

// Reads entry `index` from the DAC as it stands now, through the BIOS call.
Rgb entry(int index) {
    uint8_t r = 0, g = 0, b = 0;
    host::bios::read_dac_register(static_cast<uint8_t>(index), r, g, b);
    return {r, g, b};
}

void set_entry(int index, Rgb c) {
    screen::set_dac_colour(static_cast<uint8_t>(index), static_cast<uint8_t>(c.r),
                           static_cast<uint8_t>(c.g), static_cast<uint8_t>(c.b));
}

// Runs the palette box from the panel's palette button with `script` after the panel is up.
struct PaletteBox {
    // Tests construct the box first, so that the machine exists, then set DAC entries, then call
    // open(). open() is true only when palette_menu returns before the script runs out.
    explicit PaletteBox(const std::string& script) : session(kPanelUp + script) {}
    bool open() {
        return session.run([] { editor::palette_menu(); });
    }
    Session session;
};

TEST(PaletteEditor, OpensOnColourSixteenWithItsComponents) {
    PaletteBox box(files_test::snapshot("palette_editor_open.png"));
    set_entry(16, {12, 34, 56});
    EXPECT_FALSE(box.open());
    // The script only takes a snapshot, so the box is still open when the script ends; open() is
    // false and the screen shows the box as first drawn.
    const auto screen = box.session.screen();
    for (int k = 0; k < 5; ++k) {  // the colour-11 frame round colour 16's square
        EXPECT_EQ(screen[78 * 320 + 67 + k], editor::layout::kColourCounter);
        EXPECT_EQ(screen[82 * 320 + 67 + k], editor::layout::kColourCounter);
    }
    // (69, 80) lies inside that frame, in colour 16's own square.
    EXPECT_EQ(screen[80 * 320 + 69], 16);
    EXPECT_EQ(shell_test::read_counter(screen.data(), editor::layout::kPaletteRedCounter), 12);
    EXPECT_EQ(shell_test::read_counter(screen.data(), editor::layout::kPaletteGreenCounter), 34);
    EXPECT_EQ(shell_test::read_counter(screen.data(), editor::layout::kPaletteBlueCounter), 56);
}

TEST(PaletteEditor, ButtonsStepAndWrapTheCurrentColourAndItsComponents) {
    struct Case {
        const char* what;
        std::string clicks;
        Rgb start;  // colour of the entry that ends up current, before the clicks
        int colour;
        Rgb end;
    };
    // Left brighten and darken move each component by 1 and stop at 63 or 0. Right ones move each
    // component by 10 only where the result stays in 0..63, so {50, 54, 60} brightens to {60, 54,
    // 60} and {9, 10, 63} darkens to {9, 0, 53}. Colour steps wrap within 16..255: 250 + 10 = 260
    // gives 16, and 20 - 10 = 10 gives 255.
    const Case cases[] = {
        {"colour down at 16 gives 255", press(pb::kColourDown), {1, 2, 3}, 255, {1, 2, 3}},
        {"+10 at 250 gives 16",
         press(pb::kColourDown) + presses(pb::kColourDown, 5) + press(pb::kColourUp, true),
         {4, 5, 6},
         16,
         {4, 5, 6}},
        {"-10 at 20 gives 255",
         presses(pb::kColourUp, 4) + press(pb::kColourDown, true),
         {7, 8, 9},
         255,
         {7, 8, 9}},
        {"red +10 at 60 gives 0, green -10 at 5 gives 63",
         press(pb::kRedUp, true) + press(pb::kGreenDown, true),
         {60, 5, 30},
         16,
         {0, 63, 30}},
        {"red +1 at 63 gives 0, blue -1 at 0 gives 63",
         press(pb::kRedUp) + press(pb::kBlueDown),
         {63, 9, 0},
         16,
         {0, 9, 63}},
        {"brighten right", press(pb::kBrighten, true), {50, 54, 60}, 16, {60, 54, 60}},
        {"darken right", press(pb::kDarken, true), {9, 10, 63}, 16, {9, 0, 53}},
        {"brighten left stops at 63", press(pb::kBrighten), {62, 63, 0}, 16, {63, 63, 1}},
        {"darken left stops at 0", press(pb::kDarken), {0, 1, 63}, 16, {0, 0, 62}},
        {"right click on compact only animates",
         press(pb::kCompact, true),
         {5, 5, 5},
         16,
         {5, 5, 5}},
    };
    for (const Case& c : cases) {
        PaletteBox box(c.clicks);
        set_entry(c.colour, c.start);
        EXPECT_FALSE(box.open()) << c.what;
        // The final current colour is read from the shared dialog state after the run.
        const editor::DialogUi& ui = editor::state().dialogUi;
        EXPECT_EQ(ui.currentColour, c.colour) << c.what;
        EXPECT_EQ(entry(c.colour), c.end) << c.what;
        const auto screen = box.session.screen();
        EXPECT_EQ(shell_test::read_counter(screen.data(), editor::layout::kPaletteColourCounter),
                  c.colour)
            << c.what;
        EXPECT_EQ(shell_test::read_counter(screen.data(), editor::layout::kPaletteRedCounter),
                  c.end.r)
            << c.what;
        EXPECT_EQ(screen[98 * 320 + 253], c.colour) << c.what;  // the swatch
    }
}

TEST(PaletteEditor, ReleaseOverALaterButtonRunsThatOneToo) {
    const editor::layout::Rect& red = editor::layout::kPaletteButtons[pb::kRedUp];
    const editor::layout::Rect& next = editor::layout::kPaletteButtons[pb::kColourUp];
    auto at = [](const editor::layout::Rect& r) {
        return std::to_string(r.x + 2) + " " + std::to_string(r.y + 2) + "\n";
    };
    // A right press on red up let go over colour up: both run, each with the right button.
    PaletteBox box("move " + at(red) + "press right\nwait 60\nmove " + at(next) +
                   "wait 60\nrelease right\nwait 60\n");
    // Red up adds 10 to entry 16 (20 to 30). Colour up then adds 10 to the current colour (16 to
    // 26), whose entry stays (3, 4, 5).
    set_entry(16, {20, 1, 2});
    set_entry(26, {3, 4, 5});
    EXPECT_FALSE(box.open());
    EXPECT_EQ(entry(16), (Rgb{30, 1, 2}));
    EXPECT_EQ(editor::state().dialogUi.currentColour, 26);
    EXPECT_EQ(entry(26), (Rgb{3, 4, 5}));
}

TEST(PaletteEditor, CloseAndCommandButtonsEndTheBoxWithTheirResult) {
    struct Case {
        int button;
        uint8_t result;
    };
    for (const Case c : {Case{pb::kClose, 0}, Case{pb::kLoad, 1}, Case{pb::kSave, 2},
                         Case{pb::kImportPcx, 3}, Case{pb::kCompact, 4}}) {
        // A right click first: these buttons have no right-click action.
        Session s(kPanelUp + press(c.button, true) + press(c.button));
        // 99 is none of the result codes 0..4, so a result that was never assigned fails the
        // check.
        uint8_t result = 99;
        // palette_editor is called directly so its return code can be read: close 0, load 1, save
        // 2, import 3, compact 4.
        ASSERT_TRUE(s.run([&] { result = palette_editor(editor::state().dialogUi, 40); }))
            << c.button;
        EXPECT_EQ(result, c.result) << c.button;
    }
}

TEST(PaletteEditor, ClosingPutsBackWhatTheBoxCovered) {
    PaletteBox box(press(pb::kRangeEndUp, true) + press(pb::kRangeStartUp, true) +
                   files_test::snapshot("palette_editor_range.png") + kClose);
    // The screen is taken before the box opens; after closing it must match byte for byte, even
    // though the range was changed while the box was open.
    const auto before = box.session.screen();
    EXPECT_TRUE(box.open());
    EXPECT_EQ(box.session.screen(), before);
}

// Runs make_gradient on its own TestMachine, with no panel. values lists the entries after `from`
// toward `to`, ending with `to` itself, each expected as the grey (v, v, v); d walks that way
// whether the range rises or falls. `from` must keep its colour.
void expect_ramp(int from, Rgb fromColour, int to, Rgb toColour, const std::vector<int>& values) {
    host::TestMachine machine;
    set_entry(from, fromColour);
    set_entry(to, toColour);
    editor::PaletteEditorState state;
    state.rangeStart = static_cast<int16_t>(from);
    state.rangeEnd = static_cast<int16_t>(to);
    editor::make_gradient(state);
    const int d = to > from ? 1 : -1;
    EXPECT_EQ(entry(from), fromColour);
    for (size_t k = 0; k < values.size(); ++k) {
        const int v = values[k];
        EXPECT_EQ(entry(from + d * int(k + 1)), (Rgb{v, v, v})) << from << ".." << to << " #" << k;
    }
}

TEST(PaletteEditor, RampsStepInSinglePrecision) {
    // 16..26 steps 6.3 per entry: 6.3, 12.6, 18.9 and 25.2 give 6, 12, 18 and 25, so values are
    // truncated. The tenth step, 63 in exact arithmetic, is expected as 62. The falling ramp
    // truncates 56.7, 50.4 and so on down to 0.
    expect_ramp(16, {0, 0, 0}, 19, {63, 63, 63}, {21, 42, 63});
    expect_ramp(16, {0, 0, 0}, 26, {63, 63, 63}, {6, 12, 18, 25, 31, 37, 44, 50, 56, 62});
    expect_ramp(26, {63, 63, 63}, 16, {0, 0, 0}, {56, 50, 44, 37, 31, 25, 18, 12, 6, 0});
}

TEST(PaletteEditor, RampButtonFillsTheRangeAndNeedsTwoEnds) {
    {
        // Three range-end steps from 16 make the range 16..19. From (0, 0, 0) to (63, 30, 9), each
        // of the three steps adds (21, 10, 3).
        PaletteBox box(presses(pb::kRangeEndUp, 3) + press(pb::kRamp));
        set_entry(16, {0, 0, 0});
        set_entry(19, {63, 30, 9});
        EXPECT_FALSE(box.open());
        EXPECT_EQ(entry(17), (Rgb{21, 10, 3}));
        EXPECT_EQ(entry(18), (Rgb{42, 20, 6}));
        EXPECT_EQ(entry(19), (Rgb{63, 30, 9}));
    }
    // With the range left as the box opens it, the ramp button changes no DAC entry.
    PaletteBox box(press(pb::kRamp));
    const auto before = files_test::dac_now();
    EXPECT_FALSE(box.open());
    EXPECT_EQ(files_test::dac_now(), before);
}

// Paints frames 1..3 with colours 16, 20, 200 and 255 (in the clipboard block too).
void paint_sparse_frames() {
    // Block b gets 16, 20 and 200 at bytes 10b..10b + 2 and 255 in its last cell, 783. Blocks 1..3
    // are the frames within frameCount 3, and block 0 is the clipboard.
    editor::Animation& a = editor::state().animation;
    a.frameCount = 3;
    for (int b = 0; b <= 3; ++b) {
        std::memset(a.frames[b], 0, 800);
        a.frames[b][b * 10] = 16;
        a.frames[b][b * 10 + 1] = 20;
        a.frames[b][b * 10 + 2] = 200;
        a.frames[b][783] = 255;
    }
    a.frames[0][5] = 20;  // found in the clipboard block as well
    a.frames[4][0] = 30;  // after frameCount: left as it is
}

TEST(PaletteEditor, CompactionPacksTheColoursInUse) {
    // The colours in use are 0, 16, 20, 200 and 255. Compaction is expected to renumber 16, 20 and
    // 200 to 16, 17 and 18 in blocks 0..3 and move their DAC entries with them. 255 stays where it
    // is, so lastPackedColour is 18.
    PaletteBox box(press(pb::kCompact));
    paint_sparse_frames();
    const auto colours = files_test::sample_palette(4);
    files_test::set_colours(colours.data());
    const Rgb old20 = entry(20), old200 = entry(200), old255 = entry(255), old16 = entry(16);
    set_entry(200, {1, 2, 3});  // edited on the DAC only: compaction keeps the edit
    ASSERT_TRUE(box.open());
    const editor::Animation& a = editor::state().animation;
    EXPECT_EQ(editor::state().lastPackedColour, 18);
    for (int b = 0; b <= 3; ++b) {
        EXPECT_EQ(a.frames[b][b * 10], 16);
        EXPECT_EQ(a.frames[b][b * 10 + 1], 17);
        EXPECT_EQ(a.frames[b][b * 10 + 2], 18);
        EXPECT_EQ(a.frames[b][783], 255);
    }
    EXPECT_EQ(a.frames[0][5], 17);
    EXPECT_EQ(a.frames[4][0], 30);
    EXPECT_EQ(entry(16), old16);
    EXPECT_EQ(entry(17), old20);
    EXPECT_EQ(entry(18), (Rgb{1, 2, 3}));
    // The edit must differ from the palette value, or finding it in entry 18 would prove nothing.
    EXPECT_NE(old200, (Rgb{1, 2, 3}));
    EXPECT_EQ(entry(255), old255);
    const auto dac = files_test::dac_now();
    // Both saved palettes must equal DAC entries 1..255, which start 3 bytes into the DAC dump.
    EXPECT_EQ(std::memcmp(editor::state().referencePalette, dac.data() + 3, 765), 0);
    EXPECT_EQ(std::memcmp(editor::state().workingPalette, dac.data() + 3, 765), 0);
}

TEST(PaletteEditor, BlackOutClearsTheColoursAfterTheLastPackedOne) {
    {
        PaletteBox box(press(pb::kBlackOut));
        const auto before = files_test::dac_now();
        EXPECT_FALSE(box.open());  // before any compaction: nothing
        EXPECT_EQ(files_test::dac_now(), before);
    }
    // The first open() ends with compaction, which packs up to 18. The second resumes the script:
    // it steps the colour from 16 to 255 and 254 and then blacks out. Entries 19..255 turn black
    // except the current colour 254.
    PaletteBox box(press(pb::kCompact) + "wait 500\n" + presses(pb::kColourDown, 2) +
                   press(pb::kBlackOut));
    paint_sparse_frames();
    const auto colours = files_test::sample_palette(6);
    files_test::set_colours(colours.data());
    ASSERT_TRUE(box.open());
    const auto packed = files_test::dac_now();
    EXPECT_FALSE(box.open());  // second opening, current colour 254
    for (int c = 0; c <= 18; ++c)
        EXPECT_EQ(entry(c), (Rgb{packed[3 * c], packed[3 * c + 1], packed[3 * c + 2]})) << c;
    for (int c = 19; c <= 255; ++c)
        if (c != 254) {
            EXPECT_EQ(entry(c), (Rgb{0, 0, 0})) << c;
        }
    EXPECT_EQ(entry(254), (Rgb{packed[3 * 254], packed[3 * 254 + 1], packed[3 * 254 + 2]}));
}

TEST(PaletteEditor, RevertReturnsToTheLastCompaction) {
    // After compaction the edits change entry 16, then step to 17 and brighten it; revert must
    // restore the palette saved by compaction.
    PaletteBox box(press(pb::kCompact) + "wait 500\n" + press(pb::kRedUp, true) +
                   press(pb::kColourUp) + press(pb::kBrighten, true) + press(pb::kRevert) + kClose);
    paint_sparse_frames();
    const auto colours = files_test::sample_palette(7);
    files_test::set_colours(colours.data());
    ASSERT_TRUE(box.open());
    const auto packed = files_test::dac_now();
    ASSERT_TRUE(box.open());
    EXPECT_EQ(files_test::dac_now(), packed);
}

TEST(PaletteEditor, RevertReturnsToALoadedPalette) {
    // A 732-byte file whose colour bytes start at byte 12: 720 bytes taken from the sample block
    // at byte 45, which the loaded DAC must show from byte 48, entry 16, on.
    std::vector<uint8_t> file(732);
    const auto colours = files_test::sample_palette(12);
    std::memcpy(file.data() + 12, colours.data() + 45, 720);
    // load_palette uses the browser OK and the two message-box clicks; the box then opens on the
    // remaining presses.
    PaletteBox box(files_test::kBrowseOk + files_test::kClickBox + files_test::kClickBox +
                   press(pb::kRedDown, true) + press(pb::kColourUp) + press(pb::kDarken, true) +
                   press(pb::kRevert) + kClose);
    // The palette directory points at the test folder that MINE.PAL is written to.
    std::strcpy(editor::state().config.palDir, "\\VELKO\\T\\");
    box.session.drive.write("VELKO/T/MINE.PAL", file);
    ASSERT_TRUE(box.session.run([] { editor::load_palette(); }));
    const auto loaded = files_test::dac_now();
    EXPECT_EQ(std::memcmp(loaded.data() + 48, colours.data() + 45, 720), 0);
    ASSERT_TRUE(box.open());
    EXPECT_EQ(files_test::dac_now(), loaded);
}

}  // namespace
