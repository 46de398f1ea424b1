// Canvas mode driven through the panel with scripted mouse input: painting and its edges,
// picking, the colour and component buttons and their wraps, the frame buttons, copy,
// paste and clear, and leaving the mode.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <string>

#include "editor/canvas/canvas_rules.h"
#include "editor/editor_state.h"
#include "editor/layout.h"
#include "formats/blocks.h"
#include "host/run.h"
#include "host/vga.h"
#include "screen/dac_block.h"
#include "screen/pixels.h"
#include "shell_support.h"

namespace {

using shell_test::TempDrive;

// Frames are square; these tests fill a frame with 784 = 28 × 28 bytes and index rows and columns
// up to 27.
constexpr int kSide = editor::layout::kFrameSide;
// Pressing this far past a cell's top-left corner puts the point inside the cell rather than on
// its edge.
constexpr int kCellInside = 2;  // a click lands this far inside a zoomed cell

// Where the scripts press.
const std::string kEnter = "wait 1500\nclick panel.edit\nwait 100\n";  // after the fade-in
const std::string kDone = "click canvas.done\nwait 100\n";
// Each of these button clicks is a single line with no wait, so right() can turn any of them into
// a right click.
const std::string kColourUp = "click canvas.colour_up\n";
const std::string kColourDown = "click canvas.colour_down\n";
const std::string kRedUp = "click canvas.red_up\n";
const std::string kRedDown = "click canvas.red_down\n";
const std::string kGreenDown = "click canvas.green_down\n";
const std::string kBlueUp = "click canvas.blue_up\n";
const std::string kClear = "click canvas.clear\n";
const std::string kPrevious = "click canvas.previous_frame\n";
const std::string kNext = "click canvas.next_frame\n";
const std::string kMore = "click canvas.more_frames\n";
const std::string kFewer = "click canvas.fewer_frames\n";
const std::string kCopy = "click canvas.copy\n";
const std::string kPaste = "click canvas.paste\n";

// Turns a one-line click into a right click by dropping the final newline and appending the
// button, so the line "click canvas.copy" becomes "click canvas.copy right"; on a multi-line
// string only the last line would change.
std::string right(const std::string& click) {
    return click.substr(0, click.size() - 1) + " right\n";
}

// Screen x of a canvas column: the canvas origin plus one pitch per column, nudged kCellInside
// pixels in; cell_y does the same for rows.
int cell_x(int column) {
    return editor::layout::kCanvasOrigin.x + editor::layout::kCanvasPitch * column + kCellInside;
}
int cell_y(int row) {
    return editor::layout::kCanvasOrigin.y + editor::layout::kCanvasPitch * row + kCellInside;
}

// A left click on frame cell (row, column).
std::string paint(int row, int column) {
    return "click " + std::to_string(cell_x(column)) + " " + std::to_string(cell_y(row)) + "\n";
}

// The state as a run left it, read by row and column. The rotation angle starts at -1 so a
// run that never captured shows.
struct Seen : shell_test::Captured {
    Seen() { rotationAngle = -1; }
    // Reads block `block` row-major with kSide bytes per row; block 0 is the clipboard (the copy
    // test finds the copied cell there) and blocks 1 and up are the animation frames.
    uint8_t at(int block, int row, int column) const { return frames[block][row * kSide + column]; }
};

// Runs the panel over a ready state on a fresh drive: `prepare` may change the state (and
// the DAC) before the current frame and the counters are drawn, `decorate` may draw over
// the panel after.
host::RunResult run_editor(const std::string& script, Seen& seen,
                           const std::function<void(editor::EditorState&)>& prepare = {},
                           const std::function<void()>& decorate = {}) {
    // Each call builds its own TempDrive, used only for this run.
    TempDrive drive;
    return shell_test::run_panel(drive, script, prepare, seen, decorate);
}

// The captured screen is row-major with host::vga::kWidth bytes per row.
uint8_t pixel(const host::RunResult& r, int x, int y) {
    return r.screen[y * host::vga::kWidth + x];
}

int counter(const host::RunResult& r, const editor::layout::CounterPlace& place) {
    return shell_test::read_counter(r.screen.data(), place);
}

// Preview, zoomed canvas and the frame block agree on every pixel.
void expect_views_match(const host::RunResult& r, const Seen& s, int block) {
    for (int row = 0; row < kSide; ++row)
        for (int c = 0; c < kSide; ++c) {
            const uint8_t want = s.at(block, row, c);
            ASSERT_EQ(pixel(r, editor::layout::kPreview.x + c, editor::layout::kPreview.y + row),
                      want)
                << row << "," << c;
            ASSERT_EQ(pixel(r, cell_x(c), cell_y(row)), want) << row << "," << c;
        }
}

TEST(CanvasCells, PointerPlacesMapToCellsWithSeparatorsJoiningTheNextCell) {
    struct Case {
        int x, y;
        bool over;
        int row, column;
    };
    // x 66 and 234 lie just outside the canvas while 67 and 233 lie just inside; y 8 and 176 lie
    // outside while 9 and 175 lie inside. (233, 175) and (228, 170) fall in the last cell, (227,
    // 169) in the one before it.
    const Case cases[] = {
        {66, 50, false, 0, 0},    {67, 9, true, 0, 0},      {72, 20, true, 2, 1},
        {71, 14, true, 1, 0},     {233, 175, true, 27, 27}, {234, 100, false, 0, 0},
        {150, 8, false, 0, 0},    {150, 176, false, 0, 0},  {78, 15, true, 1, 2},
        {228, 170, true, 27, 27}, {227, 169, true, 26, 26},
    };
    for (const auto& c : cases) {
        editor::CanvasCell cell;
        ASSERT_EQ(editor::canvas_cell_at(c.x, c.y, cell), c.over) << c.x << "," << c.y;
        // The cell holds nothing meaningful when the point is off the canvas, so row and column
        // are checked only for points over it.
        if (!c.over) continue;
        EXPECT_EQ(cell.row, c.row) << c.x << "," << c.y;
        EXPECT_EQ(cell.column, c.column) << c.x << "," << c.y;
    }
}

TEST(CanvasValues, ColoursAndComponentsWrapToTheOppositeEnd) {
    struct Case {
        int in, colour, component;
    };
    // Colours live in 16..255 and components in 0..63. A colour below 16 wraps to 255 (15, 6, 0,
    // -1 and -10 all give 255) and one above 255 wraps to 16. A component below 0 wraps to 63 and
    // one above 63 to 0 (64, 73 and 255 give 0). Values inside the range pass through.
    const Case cases[] = {{256, 16, 0}, {260, 16, 0}, {15, 255, 15}, {-1, 255, 63},
                          {6, 255, 6},  {16, 16, 16}, {255, 255, 0}, {63, 63, 63},
                          {64, 64, 0},  {0, 255, 0},  {73, 73, 0},   {-10, 255, 63}};
    for (const auto& c : cases) {
        EXPECT_EQ(editor::wrap_colour(c.in), c.colour) << c.in;
        EXPECT_EQ(editor::wrap_component(c.in), c.component) << c.in;
    }
    // Picking accepts colour 0 and 16..255 but none of the panel colours 1..15.
    EXPECT_TRUE(editor::pickable_colour(0));
    EXPECT_TRUE(editor::pickable_colour(16));
    EXPECT_TRUE(editor::pickable_colour(255));
    for (int c = 1; c <= 15; ++c) EXPECT_FALSE(editor::pickable_colour(uint8_t(c))) << c;
}

TEST(Canvas, ADragPaintsATrailIntoTheBlockThePreviewAndTheCanvas) {
    std::string drag = "move " + std::to_string(cell_x(2)) + " " + std::to_string(cell_y(3)) +
                       "\npress left\nwait 30\n";
    for (int c = 3; c <= 10; ++c)
        drag +=
            "move " + std::to_string(cell_x(c)) + " " + std::to_string(cell_y(3)) + "\nwait 30\n";
    drag += "release left\nwait 50\n";
    Seen s;
    // The drag runs on frame 2, so the checks also show that painting goes to the current frame,
    // not frame 1.
    const auto r =
        run_editor(kEnter + drag, s, [](editor::EditorState& e) { e.animation.currentFrame = 2; });
    ASSERT_EQ(r.error, "");
    for (int row = 0; row < kSide; ++row)
        for (int c = 0; c < kSide; ++c)
            ASSERT_EQ(s.at(2, row, c), row == 3 && c >= 2 && c <= 10 ? editor::kFirstUserColour : 0)
                << row << "," << c;
    expect_views_match(r, s, 2);
    // Frame 2 starts blank, so an all-zero undo block shows that painting never wrote the undo
    // block after entry.
    const std::array<uint8_t, 800> blank{};
    EXPECT_EQ(s.undo, blank) << "undo keeps the picture from the entry";
}

// A smiley: a disc of colour 16 with eyes and a mouth of colour 17.
uint8_t smiley(int row, int c) {
    const bool eye = (row == 10 || row == 11) && (c == 10 || c == 11 || c == 17 || c == 18);
    const bool mouth = (row == 18 && c >= 11 && c <= 17) || (row == 17 && (c == 10 || c == 18));
    if (eye || mouth) return 17;
    const int dr = row - 14, dc = c - 14;
    return dr * dr + dc * dc <= 81 ? 16 : 0;
}

TEST(Canvas, PaintsASmileyWithDragsAndClicks) {
    std::string script = kEnter;
    // The disc, one drag per row; then colour 17 for the features, one click each.
    for (int row = 0; row < kSide; ++row) {
        int first = -1, last = -1;
        for (int c = 0; c < kSide; ++c)
            if (smiley(row, c) != 0) {
                if (first < 0) first = c;
                last = c;
            }
        // Rows without disc cells get no drag. Elsewhere the drag covers first..last and paints
        // the feature cells 16 as well; the clicks after kColourUp repaint them 17.
        if (first < 0) continue;
        script += "move " + std::to_string(cell_x(first)) + " " + std::to_string(cell_y(row)) +
                  "\npress left\nwait 15\n";
        for (int c = first + 1; c <= last; ++c)
            script += "move " + std::to_string(cell_x(c)) + " " + std::to_string(cell_y(row)) +
                      "\nwait 15\n";
        script += "release left\nwait 15\n";
    }
    // One step up from the starting colour 16 gives 17 for the features.
    script += kColourUp;
    for (int row = 0; row < kSide; ++row)
        for (int c = 0; c < kSide; ++c)
            if (smiley(row, c) == 17) script += paint(row, c);
    // The pointer is moved off the canvas before the snapshots are taken.
    script += "move 160 195\nwait 20\nsnapshot canvas_smiley.png\n" + kDone +
              "snapshot canvas_smiley_done.png\n";
    Seen s;
    const auto r = run_editor(script, s, [](editor::EditorState&) {
        // These DAC colours only shape the snapshots. The checks compare colour indexes in frame
        // 1, which is current by default.
        screen::set_dac_colour(16, 63, 54, 0);
        screen::set_dac_colour(17, 20, 8, 0);
    });
    ASSERT_EQ(r.error, "");
    for (int row = 0; row < kSide; ++row)
        for (int c = 0; c < kSide; ++c)
            ASSERT_EQ(s.at(1, row, c), smiley(row, c)) << row << "," << c;
    expect_views_match(r, s, 1);
}

TEST(Canvas, OnlyPressesInsideTheCanvasEdgesPaintAndSameColourCellsAreNotRedrawn) {
    // Cell (5, 5) already has colour 16; a marker drawn into its zoomed square survives
    // only when the click there redraws nothing.
    const std::string script = kEnter + "click 66 20\nclick 150 8\nclick 67 9\nclick 72 20\n" +
                               "click 233 175\nclick 234 100\nclick 150 176\n" + paint(5, 5);
    Seen s;
    const auto r = run_editor(
        script, s, [](editor::EditorState& e) { e.animation.frames[1][5 * kSide + 5] = 16; },
        [] { screen::put_pixel(uint16_t(cell_x(5)), uint16_t(cell_y(5)), 9); });
    ASSERT_EQ(r.error, "");
    // Only (67, 9), (72, 20), (233, 175) and paint(5, 5) are over the canvas. The presses at (66,
    // 20), (150, 8), (234, 100) and (150, 176) lie just outside its edges and must paint nothing.
    for (int row = 0; row < kSide; ++row)
        for (int c = 0; c < kSide; ++c) {
            const bool painted = (row == 0 && c == 0) || (row == 2 && c == 1) ||
                                 (row == 27 && c == 27) || (row == 5 && c == 5);
            ASSERT_EQ(s.at(1, row, c), painted ? 16 : 0) << row << "," << c;
        }
    // The marker 9 differs from the cell's colour 16, so it survives only if the click on (5, 5)
    // skipped redrawing that square.
    EXPECT_EQ(pixel(r, cell_x(5), cell_y(5)), 9);
}

TEST(Canvas, RightButtonPicksZeroAndUserColoursButNeverPanelColours) {
    // Picks are recorded by painting a cell after each: (0, c) gets the colour then current.
    const std::string script = kEnter + right(paint(10, 10)) + paint(0, 0) +  // colour 0
                               "click 160 195 right\n" + paint(0, 1) +        // colour 77
                               "click 150 195 right\n" + paint(0, 2) +        // panel colour 3
                               right(paint(12, 12)) + paint(0, 3) +           // a canvas cell of 50
                               right(paint(20, 20)) + paint(0, 4);  // a cell of panel colour 5
    Seen s;
    const auto r = run_editor(
        script, s,
        [](editor::EditorState& e) {
            // Every cell starts as 40, so a 0 painted into row 0 can only come from the pick of
            // cell (10, 10).
            std::memset(e.animation.frames[1], 40, 784);
            e.animation.frames[1][10 * kSide + 10] = 0;
            e.animation.frames[1][12 * kSide + 12] = 50;
            e.animation.frames[1][20 * kSide + 20] = 5;
        },
        [] {
            screen::put_pixel(150, 195, 3);
            screen::put_pixel(160, 195, 77);
        });
    ASSERT_EQ(r.error, "");
    // Trace: 0 from cell (10, 10) paints (0, 0), and 77 from the decorated pixel (160, 195) paints
    // (0, 1). The panel colour 3 at (150, 195) is refused, so (0, 2) still gets 77. 50 from cell
    // (12, 12) paints (0, 3). Cell (20, 20) holds the panel colour 5, which is refused, so (0, 4)
    // also gets 50, and the counters show 50 with its DAC components.
    EXPECT_EQ(s.at(1, 0, 0), 0);
    EXPECT_EQ(s.at(1, 0, 1), 77);
    EXPECT_EQ(s.at(1, 0, 2), 77) << "a panel colour is never picked";
    EXPECT_EQ(s.at(1, 0, 3), 50);
    EXPECT_EQ(s.at(1, 10, 10), 0) << "a right press paints nothing";
    EXPECT_EQ(s.at(1, 12, 12), 50);
    EXPECT_EQ(s.at(1, 0, 4), 50);
    EXPECT_EQ(s.at(1, 20, 20), 5) << "a right press over the canvas never paints";
    EXPECT_EQ(counter(r, editor::layout::kCanvasColourCounter), 50);
    EXPECT_EQ(counter(r, editor::layout::kCanvasRedCounter), r.dac[50 * 3]);
    EXPECT_EQ(counter(r, editor::layout::kCanvasGreenCounter), r.dac[50 * 3 + 1]);
    EXPECT_EQ(counter(r, editor::layout::kCanvasBlueCounter), r.dac[50 * 3 + 2]);
}

TEST(Canvas, ColourButtonsWrapAndTheCountersShowTheColoursEntry) {
    // After each step a cell of row 0 is painted, recording the current colour.
    const std::string script = kEnter + kColourDown + paint(0, 0) +  // 16 - 1: 255
                               right(kColourDown) + paint(0, 1) +    // 245
                               kColourUp + kColourUp + kColourUp + kColourUp + kColourUp +
                               paint(0, 2) +                       // 250
                               right(kColourUp) + paint(0, 3) +    // 260: 16
                               right(kColourDown) + paint(0, 4) +  // 6: 255
                               kColourUp + paint(0, 5) +           // 256: 16
                               kColourDown;                        // 255 again, shown
    Seen s;
    const auto r = run_editor(script, s);
    ASSERT_EQ(r.error, "");
    const int want[] = {255, 245, 250, 16, 255, 16};
    for (int c = 0; c < 6; ++c) EXPECT_EQ(s.at(1, 0, c), want[c]) << c;
    EXPECT_EQ(counter(r, editor::layout::kCanvasColourCounter), 255);
    EXPECT_EQ(counter(r, editor::layout::kCanvasRedCounter), r.dac[255 * 3]);
    EXPECT_EQ(counter(r, editor::layout::kCanvasGreenCounter), r.dac[255 * 3 + 1]);
    EXPECT_EQ(counter(r, editor::layout::kCanvasBlueCounter), r.dac[255 * 3 + 2]);
    // A fresh state shows frame 1 of 10.
    EXPECT_EQ(counter(r, editor::layout::kCurrentFrameCounter), 1);
    EXPECT_EQ(counter(r, editor::layout::kFrameCountCounter), 10);
}

TEST(Canvas, ComponentsWrapGoToTheDacAtOnceAndToTheWorkingPaletteWhenDone) {
    // Colour 16 starts as (60, 0, 5).
    const auto prepare = [](editor::EditorState&) { screen::set_dac_colour(16, 60, 0, 5); };
    const std::string steps = kEnter + right(kRedUp) + kGreenDown + kBlueUp;  // 0, 63, 6
    struct Case {
        bool done;
    };
    // Both runs make the same three changes; only the second presses done, which must copy the DAC
    // entry into the working palette.
    for (const Case c : {Case{false}, Case{true}}) {
        Seen s;
        const auto r = run_editor(steps + (c.done ? kDone : ""), s, prepare);
        ASSERT_EQ(r.error, "");
        EXPECT_EQ(r.dac[16 * 3], 0);
        EXPECT_EQ(r.dac[16 * 3 + 1], 63);
        EXPECT_EQ(r.dac[16 * 3 + 2], 6);
        // formats::palette_offset locates colour 16's three components within the working palette.
        const uint8_t* entry = s.working.data() + formats::palette_offset(16);
        if (c.done) {
            EXPECT_EQ(entry[0], 0);
            EXPECT_EQ(entry[1], 63);
            EXPECT_EQ(entry[2], 6);
        } else {
            EXPECT_EQ(counter(r, editor::layout::kCanvasRedCounter), 0);
            EXPECT_EQ(counter(r, editor::layout::kCanvasGreenCounter), 63);
            EXPECT_EQ(counter(r, editor::layout::kCanvasBlueCounter), 6);
            // The whole triple is checked together, since the starting working entry may already
            // share one of these values.
            EXPECT_FALSE(entry[0] == 0 && entry[1] == 63 && entry[2] == 6)
                << "the working palette waits for done";
        }
    }
    // Red down at 0 gives 63; red up by 10 at 63 gives 0 (73 is above 63).
    Seen s;
    const auto r = run_editor(kEnter + kRedDown + right(kRedUp) + kRedDown, s,
                              [](editor::EditorState&) { screen::set_dac_colour(16, 0, 1, 2); });
    EXPECT_EQ(r.dac[16 * 3], 63);
}

TEST(Canvas, ComponentButtonsLeaveEntryZeroBlackAfterAPickOfZero) {
    Seen s;
    // A right press on the blank cell (4, 4) picks colour 0. The red and blue buttons then act on
    // entry 0, which must stay black.
    const auto r =
        run_editor(kEnter + right(paint(4, 4)) + right(kRedUp) + kBlueUp + kColourDown, s);
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.dac[0], 0);
    EXPECT_EQ(r.dac[1], 0);
    EXPECT_EQ(r.dac[2], 0);
    // Colour down from 0 follows the wrap rule: -1 is below 16, so 255.
    EXPECT_EQ(counter(r, editor::layout::kCanvasColourCounter), 255);
}

TEST(Canvas, FrameButtonsStepWithinTheirBoundsWithoutTouchingUndo) {
    struct Case {
        const char* name;
        std::string press;
        uint16_t current, count, wantCurrent, wantCount;
    };
    // Right presses step by 10 and do nothing when the result would leave the bounds. Next from 2
    // of 12 reaches 12 but from 5 of 12 stays, previous from 11 reaches 1 but from 10 stays, fewer
    // from 11 reaches 1, and more from 20 reaches 30 but from 21 stays. Left presses step by 1:
    // next stops at the count, fewer at 1 and more at 30. Fewer leaves the current frame alone,
    // and previous from 12 gives 11 even with only 5 frames.
    const Case cases[] = {
        {"next right, 5 of 12", right(kNext), 5, 12, 5, 12},
        {"next right, 2 of 12", right(kNext), 2, 12, 12, 12},
        {"next right, 5 frames", right(kNext), 1, 5, 1, 5},
        {"next left at the count", kNext, 5, 5, 5, 5},
        {"previous left", kPrevious, 5, 12, 4, 12},
        {"previous right at 10", right(kPrevious), 10, 12, 10, 12},
        {"previous right at 11", right(kPrevious), 11, 12, 1, 12},
        {"previous above the count", kPrevious, 12, 5, 11, 5},
        {"fewer at 12 of 12", kFewer, 12, 12, 12, 11},
        {"fewer right at 10", right(kFewer), 1, 10, 1, 10},
        {"fewer right at 11", right(kFewer), 1, 11, 1, 1},
        {"fewer at 1", kFewer, 1, 1, 1, 1},
        {"more at 30", kMore, 1, 30, 1, 30},
        {"more right at 20", right(kMore), 1, 20, 1, 30},
        {"more right at 21", right(kMore), 1, 21, 1, 21},
    };
    for (const auto& c : cases) {
        Seen s;
        const auto r = run_editor(kEnter + c.press, s, [&](editor::EditorState& e) {
            e.animation.currentFrame = c.current;
            e.animation.frameCount = c.count;
            // Frame i is filled with 100 + i. The pixel at (10, 8) then tells which frame is
            // shown, and the first undo byte tells which frame was current on entry.
            for (int i = 1; i <= 30; ++i) std::memset(e.animation.frames[i], 100 + i, 784);
        });
        ASSERT_EQ(r.error, "") << c.name;
        EXPECT_EQ(s.currentFrame, c.wantCurrent) << c.name;
        EXPECT_EQ(s.frameCount, c.wantCount) << c.name;
        EXPECT_EQ(counter(r, editor::layout::kCurrentFrameCounter), c.wantCurrent) << c.name;
        EXPECT_EQ(counter(r, editor::layout::kFrameCountCounter), c.wantCount) << c.name;
        EXPECT_EQ(s.undo[0], 100 + c.current) << c.name << ": undo keeps the entry picture";
        EXPECT_EQ(pixel(r, 10, 8), 100 + c.wantCurrent) << c.name << ": the frame is shown";
    }
}

TEST(Canvas, CopyPasteAndClearTouchPixelsOnly) {
    // Paint on frame 1, copy, go to frame 2, paste; then clear frame 3.
    const std::string script = kEnter + paint(7, 7) + kCopy + kNext + kPaste + kNext + kClear;
    Seen s;
    const auto r = run_editor(script, s, [](editor::EditorState& e) {
        for (int i = 1; i <= 3; ++i) {
            std::memset(e.animation.frames[i], 60 + i, 784);
            e.animation.delays[i] = uint16_t(100 * i);
        }
        std::memset(e.animation.undoBlock, 90, 800);
        e.animation.delays[0] = 7;
    });
    ASSERT_EQ(r.error, "");
    // Trace: frame 1 (all 61) gets 16 at (7, 7) and is copied into block 0. Frame 2 is replaced by
    // that copy. Frame 3 is cleared across its whole 800-byte block. Delays, including block 0's
    // 7, stay as prepared, and the undo block's 90s are replaced by frame 1 on entry and never
    // again.
    EXPECT_EQ(s.at(0, 7, 7), 16);
    EXPECT_EQ(s.at(0, 0, 0), 61);
    for (int i = 0; i < 784; ++i) ASSERT_EQ(s.frames[2][i], s.frames[0][i]) << i;
    for (int i = 0; i < 800; ++i) ASSERT_EQ(s.frames[3][i], 0) << i;
    EXPECT_EQ(s.delays[0], 7);
    EXPECT_EQ(s.delays[1], 100);
    EXPECT_EQ(s.delays[2], 200);
    EXPECT_EQ(s.delays[3], 300);
    EXPECT_EQ(s.undo[0], 61) << "entry filled the undo block with frame 1, nothing since";
    expect_views_match(r, s, 3);
}

TEST(Canvas, DoneRestoresExactlyTheAreaUnderTheMenu) {
    const auto& menu = editor::layout::kCanvasMenuPicture;
    // Pattern values fall in 16..255, clear of the panel colours.
    const auto pattern = [](int x, int y) { return uint8_t(16 + (x * 7 + y * 3) % 240); };
    const auto decorate = [&] {
        for (int y = menu.shown.y; y < menu.shown.y + menu.height; ++y)
            for (int x = menu.shown.x; x < menu.shown.x + menu.width; ++x)
                screen::put_pixel(uint16_t(x), uint16_t(y), pattern(x, y));
    };
    for (const bool done : {false, true}) {
        Seen s;
        // decorate paints the menu's screen area after the panel is drawn, so done must bring the
        // pattern back exactly, while the open menu hides most of it.
        const auto r = run_editor(kEnter + (done ? kDone : ""), s, {}, decorate);
        ASSERT_EQ(r.error, "");
        int same = 0;
        for (int y = menu.shown.y; y < menu.shown.y + menu.height; ++y)
            for (int x = menu.shown.x; x < menu.shown.x + menu.width; ++x)
                same += pixel(r, x, y) == pattern(x, y);
        if (done)
            EXPECT_EQ(same, menu.width * menu.height);
        else
            EXPECT_LT(same, menu.width * menu.height / 2) << "the menu covers the area";
        // Just outside the area the panel is left alone.
        EXPECT_NE(pixel(r, menu.shown.x + menu.width, menu.shown.y + 5),
                  pattern(menu.shown.x + menu.width, menu.shown.y + 5));
    }
}

TEST(Canvas, EnteringAfterAFreeRotationKeepsTheRotatedPicture) {
    // A held rotate button, then the canvas: the rotated preview becomes frame 1.
    const std::string script =
        "wait 1500\nmove panel.rotate_clockwise\npress left\nwait 200\nrelease left\nwait 50\n" +
        std::string("click panel.edit\nwait 100\n");
    Seen s;
    const auto r = run_editor(script, s, [](editor::EditorState& e) {
        for (int row = 0; row < kSide; ++row)
            for (int c = 0; c < kSide; ++c)
                e.animation.frames[1][row * kSide + c] = uint8_t(c < 14 ? 30 : 31 + row % 3);
    });
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(s.rotationAngle, 0);
    // changed rebuilds the starting picture from each byte index (column i % 28, row i / 28). Any
    // difference shows that the rotated picture, not the prepared one, became frame 1.
    bool changed = false;
    for (int i = 0; i < 784; ++i) {
        ASSERT_EQ(s.frames[1][i], s.frames[0][i]) << i << ": the clipboard held the rotation";
        ASSERT_EQ(s.undo[i], s.frames[1][i]) << i;
        changed = changed || s.frames[1][i] != (i % 28 < 14 ? 30 : 31 + (i / 28) % 3);
    }
    EXPECT_TRUE(changed);
    expect_views_match(r, s, 1);
}

}  // namespace
