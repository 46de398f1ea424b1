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

// One press as a button's action sees it.
struct Click {
    bool left;  // left mouse button (else right)
    int step;   // small step for the left button, large for the right
};

// Changes to the current colour, made before its components are read.
void colour_up(DialogUi& ui, const Click& c) {
    ui.currentColour = static_cast<int16_t>(ui.currentColour + c.step);
}
void colour_down(DialogUi& ui, const Click& c) {
    ui.currentColour = static_cast<int16_t>(ui.currentColour - c.step);
}
void to_range_start(DialogUi& ui, const Click&) {
    ui.currentColour = ui.rangeStart;
}
void to_range_end(DialogUi& ui, const Click&) {
    ui.currentColour = ui.rangeEnd;
}
void revert(DialogUi&, const Click&) {
    screen::set_dac_block(state().referencePalette);
}

// Changes made to the components and the range after the current colour's are read.
void red_up(DialogUi& ui, const Click& c) {
    add_to(ui.red, c.step);
}
void red_down(DialogUi& ui, const Click& c) {
    add_to(ui.red, -c.step);
}
void green_up(DialogUi& ui, const Click& c) {
    add_to(ui.green, c.step);
}
void green_down(DialogUi& ui, const Click& c) {
    add_to(ui.green, -c.step);
}
void blue_up(DialogUi& ui, const Click& c) {
    add_to(ui.blue, c.step);
}
void blue_down(DialogUi& ui, const Click& c) {
    add_to(ui.blue, -c.step);
}
void range_start_up(DialogUi& ui, const Click& c) {
    ui.rangeStart = static_cast<int16_t>(ui.rangeStart + c.step);
}
void range_start_down(DialogUi& ui, const Click& c) {
    ui.rangeStart = static_cast<int16_t>(ui.rangeStart - c.step);
}
void range_end_up(DialogUi& ui, const Click& c) {
    ui.rangeEnd = static_cast<int16_t>(ui.rangeEnd + c.step);
}
void range_end_down(DialogUi& ui, const Click& c) {
    ui.rangeEnd = static_cast<int16_t>(ui.rangeEnd - c.step);
}
void brighten_colour(DialogUi& ui, const Click& c) {
    brighten(ui, !c.left);
}
void darken_colour(DialogUi& ui, const Click& c) {
    darken(ui, !c.left);
}
void black_out(DialogUi&, const Click&) {
    black_out_unused();
}

// A ramp needs a range of more than one colour; made after the components are written.
void ramp(DialogUi& ui, const Click&) {
    if (ui.rangeEnd != ui.rangeStart) make_gradient(ui);
}

// When in a click an action runs.
enum class PaletteStep : uint8_t {
    choose,  // picks the current colour (or reverts), before its components are read
    edit,    // after the components are read
    ramp,    // after the components are written back
};

// What a palette editor button does.
struct PaletteAction {
    void (*run)(DialogUi& ui, const Click& c);  // null: nothing but the redraw
    PaletteStep when;
    bool leftOnly;      // the right button does nothing but the redraw
    int16_t leaveWith;  // left click: the editor's result, or kNoResult to stay
};

constexpr PaletteStep kChoose = PaletteStep::choose;
constexpr PaletteStep kEdit = PaletteStep::edit;

constexpr PaletteAction kPaletteActions[pb::kCount] = {
    {red_up, kEdit, false, kNoResult},             // red up
    {red_down, kEdit, false, kNoResult},           // red down
    {green_up, kEdit, false, kNoResult},           // green up
    {green_down, kEdit, false, kNoResult},         // green down
    {blue_up, kEdit, false, kNoResult},            // blue up
    {blue_down, kEdit, false, kNoResult},          // blue down
    {nullptr, kEdit, true, kPaletteChoseNothing},  // close
    {colour_up, kChoose, false, kNoResult},        // colour up
    {colour_down, kChoose, false, kNoResult},      // colour down
    {range_start_up, kEdit, false, kNoResult},     // range start up
    {range_start_down, kEdit, false, kNoResult},   // range start down
    {range_end_up, kEdit, false, kNoResult},       // range end up
    {range_end_down, kEdit, false, kNoResult},     // range end down
    {nullptr, kEdit, true, kPaletteChoseCompact},  // compact
    {nullptr, kEdit, true, kPaletteChosePcx},      // import PCX
    {ramp, PaletteStep::ramp, true, kNoResult},    // ramp
    {nullptr, kEdit, true, kPaletteChoseLoad},     // load palette
    {nullptr, kEdit, true, kPaletteChoseSave},     // save palette
    {revert, kChoose, true, kNoResult},            // revert
    {brighten_colour, kEdit, false, kNoResult},    // brighten
    {darken_colour, kEdit, false, kNoResult},      // darken
    {to_range_start, kChoose, true, kNoResult},    // current colour := range start
    {to_range_end, kChoose, true, kNoResult},      // current colour := range end
    {black_out, kEdit, true, kNoResult},           // black out
};

// Everything one button does with mouse button `b` after its press animation; returns the
// editor's result when the button ends it, otherwise kNoResult.
int handle_button(DialogUi& ui, int i, uint16_t b, int yOffset) {
    const PaletteAction& action = kPaletteActions[i];
    const bool left = b == kLeftButton;
    const Click click{left, left ? kSmallStep : kLargeStep};
    const bool acts = left || !action.leftOnly;
    auto run_at = [&](PaletteStep step) {
        if (acts && action.run && action.when == step) action.run(ui, click);
    };
    unmark_colour(ui.currentColour, yOffset);
    unmark_colour(ui.rangeStart, yOffset);
    unmark_colour(ui.rangeEnd, yOffset);

    run_at(PaletteStep::choose);
    ui.currentColour = wrap_colour(ui.currentColour);
    read_current_colour(ui);
    run_at(PaletteStep::edit);
    if (acts && action.leaveWith != kNoResult) return action.leaveWith;

    // Written back on every click, so the current colour survives a black-out or a revert
    // only as far as its components were read before.
    write_dac_components(ui.currentColour, ui.red, ui.green, ui.blue);
    run_at(PaletteStep::ramp);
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
