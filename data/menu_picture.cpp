/*
 * Draws the editor's main panel picture. compose_menu fills the whole screen with the box colour
 * and adds the title strip. It then draws the canvas, the left column, the bottom row and the
 * right column. Each widget is placed from the editor::layout tables and painted with the helpers
 * from widgets.h. Later drawing overwrites earlier pixels, so the order matters where shapes
 * touch, as with the shadow line drawn after the Cancel and Loop buttons.
 */
#include "icons.h"
#include "panel_palette.h"
#include "pictures.h"
#include "widgets.h"

namespace datagen {
namespace {

using namespace editor::layout;
namespace pb = editor::layout::panel_button;

// The title strip covers rows 0 to 6 across the full width.
constexpr int kTitleStripHeight = 7;
// Regions use inclusive corners, so this is the whole 320 x 200 screen.
constexpr Region kPanelArea{0, 0, 319, 199};

// Looks up a panel button's rectangle by one of the pb indices.
const Rect& button(int n) {
    return kPanelButtons[static_cast<size_t>(n)];
}

// The zoomed canvas: cells in colour 0 on a lattice of grid lines, in a recessed frame.
void draw_canvas(Bitmap& b) {
    // The lattice reaches one pixel past the canvas area on every side and is filled with the grid
    // colour. The cells painted over it leave grid lines wherever kCanvasPitch exceeds
    // kCanvasCell, including the outer border.
    const Region lattice{kCanvasArea.left - 1, kCanvasArea.top - 1, kCanvasArea.right + 1,
                         kCanvasArea.bottom + 1};
    recessed(b, lattice, kColourGrid);
    for (int r = 0; r < editor::layout::kFrameSide; ++r)
        for (int c = 0; c < editor::layout::kFrameSide; ++c) {
            // Cell (r, c) starts kCanvasPitch pixels per step from kCanvasOrigin, so its left edge
            // is origin.x + pitch * c.
            const int x = kCanvasOrigin.x + editor::layout::kCanvasPitch * c;
            const int y = kCanvasOrigin.y + editor::layout::kCanvasPitch * r;
            b.fill(x, y, x + kCanvasCell - 1, y + kCanvasCell - 1, 0);
        }
}

// The file list: black, recessed on the left, top and bottom; the scroll buttons close it
// on the right.
void draw_file_list(Bitmap& b) {
    const Region& l = kFileListArea;
    // Shadow on the top and left, light edge on the bottom. The right side gets no edge because
    // the scroll buttons close it.
    b.fill(l, 0);
    b.hline(l.left - 1, l.right, l.top - 1, kColourShadow);
    b.vline(l.left - 1, l.top - 1, l.bottom + 1, kColourShadow);
    b.hline(l.left, l.right, l.bottom + 1, kColourLightEdge);
    namespace bb = editor::layout::browser_button;
    const auto& buttons = kBrowserButtons;
    // A count of 2 stacks two triangles, marking the page-scroll buttons apart from the
    // single-line ones.
    arrow_button(b, buttons[bb::kPageUp], Arrow::up, 2);
    arrow_button(b, buttons[bb::kLineUp], Arrow::up);
    arrow_button(b, buttons[bb::kLineDown], Arrow::down);
    arrow_button(b, buttons[bb::kPageDown], Arrow::down, 2);
    text_button(b, buttons[bb::kOk], "OK");
    text_button(b, buttons[bb::kCancel], "Cancel");
}

void draw_left_column(Bitmap& b) {
    // The preview is an unframed-size square, kFrameSide pixels on each side, filled with colour 0
    // inside a recessed frame.
    recessed(b,
             {kPreview.x, kPreview.y, kPreview.x + editor::layout::kFrameSide - 1,
              kPreview.y + editor::layout::kFrameSide - 1},
             0);
    icon_button(b, button(pb::kMirrorLeftRight), icons::kMirrorLeftRight);
    icon_button(b, button(pb::kMirrorTopBottom), icons::kMirrorTopBottom);
    arrow_button(b, button(pb::kPreviousFrame), Arrow::left);
    arrow_button(b, button(pb::kNextFrame), Arrow::right);
    // Each entry pairs a panel button index with its label, and the loop draws every one as a text
    // button.
    const struct {
        int n;
        const char* label;
    } commands[] = {
        {pb::kPlay, "Play"},
        {pb::kEdit, "Edit"},
        {pb::kNoAction, "Done"},
        {pb::kLoadPalette, "Load Pal"},
        {pb::kSavePalette, "Save Pal"},
        {pb::kPalette, "Palette"},
        {pb::kNew, "New"},
        {pb::kLoadAnimation, "Load Anim"},
        {pb::kSaveAnimation, "Save Anim"},
        {pb::kQuit, "Quit"},
    };
    for (const auto& c : commands) text_button(b, button(c.n), c.label);

    counter_field(b, kCurrentFrameCounter);
    // The label starts at column 3 on the counter's top row.
    draw_text(b, "Frame", 3, kCurrentFrameCounter.y, kColourLabel);
    counter_field(b, kFrameCountCounter);
    draw_text(b, "Total", 2, kFrameCountCounter.y, kColourLabel);
    arrow_button(b, button(pb::kMoreFrames), Arrow::up);
    arrow_button(b, button(pb::kFewerFrames), Arrow::down);
    text_button(b, button(pb::kSettings), "Setup");
}

void draw_bottom_row(Bitmap& b) {
    text_button(b, button(pb::kCopy), "Copy");
    text_button(b, button(pb::kPaste), "Paste");
}

void draw_right_column(Bitmap& b) {
    draw_file_list(b);
    // The loop button: a loop arrow over its name.
    const Rect& loop = button(pb::kLoop);
    raised_button(b, loop);
    // The loop icon is centred as if it were 7 pixels wide and sits 3 rows below the button's top.
    // The name goes on row 11 of the button.
    draw_mask(b, icons::kLoop, loop.x + (loop.w - 7) / 2, loop.y + 3, kColourLabel);
    centred_text(b, "Loop", loop.x + 1, loop.x + loop.w - 1, loop.y + 11, kColourLabel);
    // One shadow line under Cancel and Loop, so no light pixel shows between the two.
    const Rect& cancel = kBrowserButtons[editor::layout::browser_button::kCancel];
    b.hline(cancel.x + 1, loop.x + loop.w + 1, loop.y + loop.h + 1, kColourShadow);

    arrow_button(b, button(pb::kDelayUp), Arrow::up);
    arrow_button(b, button(pb::kDelayDown), Arrow::down);
    // The single-letter labels sit at column 261, one row above their counters.
    draw_text(b, "D", 261, kDelayCounter.y - 1, kColourLabel);
    counter_field(b, kDelayCounter);
    arrow_button(b, button(pb::kSpeedUp), Arrow::up);
    arrow_button(b, button(pb::kSpeedDown), Arrow::down);
    draw_text(b, "S", 261, kSpeedCounter.y - 1, kColourLabel);
    counter_field(b, kSpeedCounter);
    icon_button(b, button(pb::kClear), icons::kClear);

    icon_button(b, button(pb::kRotateClockwise), icons::kRotateClockwise);
    icon_button(b, button(pb::kRotateAnticlockwise), icons::kRotateAnticlockwise);
    icon_button(b, button(pb::kResetRotation), icons::kResetRotation);
    icon_button(b, button(pb::kQuarterTurn), icons::kQuarterTurn);
    icon_button(b, button(pb::kRollLeft), icons::kRollLeft);
    icon_button(b, button(pb::kRollRight), icons::kRollRight);
    icon_button(b, button(pb::kRollUp), icons::kRollUp);
    icon_button(b, button(pb::kRollDown), icons::kRollDown);
    text_button(b, button(pb::kUndo), "Undo");
    text_button(b, button(pb::kInsertFrame), "Ins");
    text_button(b, button(pb::kDeleteFrame), "Del");
}

}  // namespace

// The background fill and title strip come first, and the sections are drawn over them.
Bitmap compose_menu() {
    Bitmap b;
    b.fill(kPanelArea, kColourBoxBack);
    title_strip(b, kPanelArea.left, kPanelArea.right, 0, kTitleStripHeight, "ORVANTIS VELKO");
    draw_canvas(b);
    draw_left_column(b);
    draw_bottom_row(b);
    draw_right_column(b);
    return b;
}

}  // namespace datagen
