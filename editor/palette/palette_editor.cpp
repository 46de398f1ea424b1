// palette_editor: the palette box's click loop over its 24 buttons.
#include "editor/palette/palette_editor.h"

#include <cstdint>

#include "editor/canvas/canvas_rules.h"
#include "editor/dialogs/dialog_ui.h"
#include "editor/editor_state.h"
#include "editor/layout.h"
#include "editor/palette/palette_grid.h"
#include "editor/palette/palette_ramp.h"
#include "editor/panel/button_press.h"
#include "editor/panel/mouse_layer.h"
#include "screen/dac_block.h"

namespace editor {

namespace {

namespace pb = layout::palette_button;

constexpr int kBrightenLimit = 54;  // a right-click brighten adds 10 only below this
constexpr int kDarkenLimit = 9;     // a right-click darken takes 10 only above this
constexpr int kNoResult = -1;

layout::Rect button_at(int i, int yOffset) {
    layout::Rect r = layout::kPaletteButtons[i];
    r.y = palette_panel_y(r.y, yOffset);
    return r;
}

void add_to(int8_t& component, int amount) {
    component = static_cast<int8_t>(static_cast<uint8_t>(component + amount));
}

void read_current_colour(DialogUi& ui) {
    read_dac_components(ui.currentColour, ui.red, ui.green, ui.blue);
}

void brighten(DialogUi& ui, bool large) {
    for (int8_t* c : {&ui.red, &ui.green, &ui.blue}) {
        if (large) {
            if (*c < kBrightenLimit) add_to(*c, kLargeStep);
        } else if (*c < kMaxComponent) {
            add_to(*c, kSmallStep);
        }
    }
}

void darken(DialogUi& ui, bool large) {
    for (int8_t* c : {&ui.red, &ui.green, &ui.blue}) {
        if (large) {
            if (*c > kDarkenLimit) add_to(*c, -kLargeStep);
        } else if (*c > 0) {
            add_to(*c, -kSmallStep);
        }
    }
}

void black_out_unused() {
    const uint8_t last = state().lastPackedColour;
    if (last < kFirstUserColour) return;
    for (int c = last + 1; c <= kLastColour; ++c)
        screen::set_dac_colour(static_cast<uint8_t>(c), 0, 0, 0);
}

void draw_markers(const DialogUi& ui, int yOffset) {
    mark_current_colour(ui.currentColour, yOffset);
    mark_range_start(ui.rangeStart, yOffset);
    mark_range_end(ui.rangeEnd, yOffset);
}

// Everything one button does with mouse button `b` after its press animation; returns the
// editor's result when the button ends it, otherwise kNoResult.
int handle_button(DialogUi& ui, int i, uint16_t b, int yOffset) {
    EditorState& e = state();
    const bool left = b == kLeftButton;
    const int step = left ? kSmallStep : kLargeStep;
    unmark_colour(ui.currentColour, yOffset);
    unmark_colour(ui.rangeStart, yOffset);
    unmark_colour(ui.rangeEnd, yOffset);

    if (i == pb::kRevert && left) screen::set_dac_block(e.referencePalette);

    int colour = ui.currentColour;
    if (i == pb::kColourUp) colour += step;
    if (i == pb::kColourDown) colour -= step;
    if (i == pb::kToRangeStart && left) colour = ui.rangeStart;
    if (i == pb::kToRangeEnd && left) colour = ui.rangeEnd;
    ui.currentColour = wrap_colour(colour);
    read_current_colour(ui);

    if (i == pb::kRedUp) add_to(ui.red, step);
    if (i == pb::kRedDown) add_to(ui.red, -step);
    if (i == pb::kGreenUp) add_to(ui.green, step);
    if (i == pb::kGreenDown) add_to(ui.green, -step);
    if (i == pb::kBlueUp) add_to(ui.blue, step);
    if (i == pb::kBlueDown) add_to(ui.blue, -step);

    if (i == pb::kRangeStartUp) ui.rangeStart = static_cast<int16_t>(ui.rangeStart + step);
    if (i == pb::kRangeStartDown) ui.rangeStart = static_cast<int16_t>(ui.rangeStart - step);
    if (i == pb::kRangeEndUp) ui.rangeEnd = static_cast<int16_t>(ui.rangeEnd + step);
    if (i == pb::kRangeEndDown) ui.rangeEnd = static_cast<int16_t>(ui.rangeEnd - step);

    if (left) {
        if (i == pb::kCompact) return kPaletteChoseCompact;
        if (i == pb::kImportPcx) return kPaletteChosePcx;
        if (i == pb::kLoad) return kPaletteChoseLoad;
        if (i == pb::kSave) return kPaletteChoseSave;
        if (i == pb::kBlackOut) black_out_unused();
    }
    if (i == pb::kBrighten) brighten(ui, !left);
    if (i == pb::kDarken) darken(ui, !left);
    if (i == pb::kClose && left) return kPaletteChoseNothing;

    // Written back on every click, so the current colour survives a black-out or a revert
    // only as far as its components were read before.
    write_dac_components(ui.currentColour, ui.red, ui.green, ui.blue);
    if (i == pb::kRamp && left && ui.rangeEnd != ui.rangeStart) make_gradient(ui);
    ui.rangeStart = wrap_colour(ui.rangeStart);
    ui.rangeEnd = wrap_colour(ui.rangeEnd);

    draw_markers(ui, yOffset);
    draw_palette_readouts(ui, yOffset);
    mouse_show(ui);
    return kNoResult;
}

}  // namespace

uint8_t palette_editor(DialogUi& ui, int yOffset) {
    static_cast<PaletteEditorState&>(ui) = PaletteEditorState{};
    mark_current_colour(ui.currentColour, yOffset);
    read_current_colour(ui);
    draw_component_counters(ui, yOffset);
    for (;;) {
        mouse_show(ui);
        mouse_read(ui);
        const uint16_t b = ui.mouseState.buttons;
        if (b != kLeftButton && b != kRightButton) continue;
        // A press let go over a later button of the table runs that one too.
        for (int i = 0; i < pb::kCount; ++i) {
            const layout::Rect r = button_at(i, yOffset);
            if (!layout::contains(r, ui.mouseState.x, ui.mouseState.y)) continue;
            show_press_until_release(ui, r);
            const int result = handle_button(ui, i, b, yOffset);
            if (result != kNoResult) return static_cast<uint8_t>(result);
        }
    }
}

}  // namespace editor
