// Canvas mode: the left button paints the current frame cell by cell on the zoomed canvas,
// the right button picks a colour from the screen, and the canvas menu edits the current
// colour's DAC entry and offers a few frame commands. Runs until its done button.
#include "editor/canvas/canvas_mode.h"

#include "editor/canvas/canvas_rules.h"
#include "editor/dialogs/box_picture.h"
#include "editor/editor_state.h"
#include "editor/frames/frame_commands.h"
#include "editor/layout.h"
#include "editor/panel/button_press.h"
#include "editor/panel/mouse_layer.h"
#include "editor/panel/panel_text.h"
#include "screen/dac_block.h"
#include "screen/frame_views.h"
#include "screen/pixels.h"

namespace editor {

namespace {

namespace button = layout::canvas_button;

// The values canvas mode keeps for one call.
struct CanvasMode {
    int16_t colour = kFirstUserColour;  // 0 or 16..255
    int8_t red = 0;                     // the current colour's DAC entry, 0..63 each
    int8_t green = 0;
    int8_t blue = 0;
};

// One reading of the mouse: every test of a pass uses it, whatever is read meanwhile.
struct Pass {
    int x = 0;
    int y = 0;
    uint16_t buttons = 0;
};

Animation& anim() {
    return state().animation;
}

PanelUi& ui() {
    return state().panelUi;
}

void draw(const layout::CounterPlace& place, int value) {
    draw_counter_at(ui(), place, value);
}

void read_components(CanvasMode& mode) {
    read_dac_components(mode.colour, mode.red, mode.green, mode.blue);
}

void draw_components(const CanvasMode& mode) {
    draw(layout::kCanvasRedCounter, mode.red);
    draw(layout::kCanvasGreenCounter, mode.green);
    draw(layout::kCanvasBlueCounter, mode.blue);
}

void draw_all_counters(const CanvasMode& mode) {
    draw(layout::kCurrentFrameCounter, anim().currentFrame);
    draw(layout::kFrameCountCounter, anim().frameCount);
    draw(layout::kCanvasColourCounter, mode.colour);
    draw_components(mode);
}

// The right button alone over a pickable pixel: after the release, that pixel's colour
// becomes the current colour. Our pointer is never in video memory, so the first test
// already sees the picture's own pixel.
void pick(CanvasMode& mode, const Pass& pass) {
    const auto x = static_cast<uint16_t>(pass.x);
    const auto y = static_cast<uint16_t>(pass.y);
    if (pass.buttons != kRightButton || !pickable_colour(screen::get_pixel(x, y))) return;
    do mouse_read(ui());
    while (ui().mouseState.buttons == kRightButton);
    mouse_hide(ui());
    mode.colour = screen::get_pixel(x, y);
    draw(layout::kCanvasColourCounter, mode.colour);
    read_components(mode);
    draw_components(mode);
    mouse_show(ui());
}

// The left button over a cell paints it, unless it already has the current colour. There
// is no wait for the release, so a held button paints a trail.
void paint(const CanvasMode& mode, const CanvasCell& cell, uint16_t buttons) {
    const auto x = static_cast<uint16_t>(layout::kPreview.x + cell.column);
    const auto y = static_cast<uint16_t>(layout::kPreview.y + cell.row);
    const auto colour = static_cast<uint8_t>(mode.colour);
    if (buttons != kLeftButton || screen::get_pixel(x, y) == colour) return;
    mouse_hide(ui());
    screen::put_pixel(x, y, colour);
    screen::fill_square(
        static_cast<uint16_t>(layout::kCanvasOrigin.x + layout::kCanvasPitch * cell.column),
        static_cast<uint16_t>(layout::kCanvasOrigin.y + layout::kCanvasPitch * cell.row), colour,
        layout::kCanvasCell);
    grab_preview(current_frame_block());
    mouse_show(ui());
}

int8_t stepped(int8_t value, int delta) {
    return static_cast<int8_t>(value + delta);
}

// Steps one of the current colour's components. DAC entry 0 is the screen's black and never
// a user colour: after a pick of 0 the component buttons leave it alone.
void step_component(const CanvasMode& mode, int8_t& component, int delta) {
    if (mode.colour == 0) return;
    component = stepped(component, delta);
}

// The canvas menu's actions; `amount` is the small step for the left button, the large one
// for the right.
void colour_up(CanvasMode& mode, Animation&, uint16_t amount) {
    mode.colour = wrap_colour(mode.colour + amount);
}
void colour_down(CanvasMode& mode, Animation&, uint16_t amount) {
    mode.colour = wrap_colour(mode.colour - amount);
}
void red_up(CanvasMode& mode, Animation&, uint16_t amount) {
    step_component(mode, mode.red, amount);
}
void red_down(CanvasMode& mode, Animation&, uint16_t amount) {
    step_component(mode, mode.red, -amount);
}
void green_up(CanvasMode& mode, Animation&, uint16_t amount) {
    step_component(mode, mode.green, amount);
}
void green_down(CanvasMode& mode, Animation&, uint16_t amount) {
    step_component(mode, mode.green, -amount);
}
void blue_up(CanvasMode& mode, Animation&, uint16_t amount) {
    step_component(mode, mode.blue, amount);
}
void blue_down(CanvasMode& mode, Animation&, uint16_t amount) {
    step_component(mode, mode.blue, -amount);
}
void previous(CanvasMode&, Animation& a, uint16_t amount) {
    step_down(a.currentFrame, amount, 1);
}
void next(CanvasMode&, Animation& a, uint16_t amount) {
    step_up(a.currentFrame, amount, a.frameCount);
}
void copy(CanvasMode&, Animation& a, uint16_t) {
    grab_preview(a.frames[kClipboardBlock]);
}
void paste(CanvasMode&, Animation& a, uint16_t) {
    show_picture(a.frames[kClipboardBlock]);
    grab_preview(current_frame_block());
}
void clear(CanvasMode&, Animation&, uint16_t) {
    screen::clear_frame_block(current_frame_block());
}
void more_frames_by(CanvasMode&, Animation& a, uint16_t amount) {
    step_up(a.frameCount, amount, kMaxFrames);
}
void fewer_frames_by(CanvasMode&, Animation& a, uint16_t amount) {
    step_down(a.frameCount, amount, 1);
}

// When in a press a canvas action runs.
enum class CanvasStep : uint8_t {
    choose,  // picks the current colour, before its components are read
    edit,    // after the components are read, before the frame is shown again
    count,   // after the frame is shown again: the frame count
    done,    // no action: the press ends canvas mode
};

struct CanvasAction {
    void (*run)(CanvasMode& mode, Animation& a, uint16_t amount);
    CanvasStep when;
};

constexpr CanvasStep kEdit = CanvasStep::edit;

constexpr CanvasAction kCanvasActions[button::kCount] = {
    {colour_up, CanvasStep::choose},       // colour up
    {colour_down, CanvasStep::choose},     // colour down
    {red_up, kEdit},                       // red up
    {red_down, kEdit},                     // red down
    {green_up, kEdit},                     // green up
    {green_down, kEdit},                   // green down
    {blue_up, kEdit},                      // blue up
    {blue_down, kEdit},                    // blue down
    {clear, kEdit},                        // clear
    {nullptr, CanvasStep::done},           // done
    {previous, kEdit},                     // previous frame
    {next, kEdit},                         // next frame
    {more_frames_by, CanvasStep::count},   // more frames
    {fewer_frames_by, CanvasStep::count},  // fewer frames
    {copy, kEdit},                         // copy
    {paste, kEdit},                        // paste
};

// The action of button i; false when the done button ends the mode.
bool act(CanvasMode& mode, int i, bool left) {
    const CanvasAction& action = kCanvasActions[i];
    Animation& a = anim();
    const uint16_t amount = left ? kSmallStep : kLargeStep;
    auto run_at = [&](CanvasStep step) {
        if (action.when == step) action.run(mode, a, amount);
    };
    run_at(CanvasStep::choose);
    read_components(mode);
    run_at(CanvasStep::edit);
    show_picture(current_frame_block());
    run_at(CanvasStep::count);
    if (action.when == CanvasStep::done) {
        // The press has hidden the pointer already; it stays hidden for the caller.
        close_box_picture(layout::kCanvasMenuPicture);
        screen::read_dac_block(state().workingPalette);
        return false;
    }
    write_dac_components(mode.colour, mode.red, mode.green, mode.blue);
    draw_all_counters(mode);
    return true;
}

// Press feedback, the wait for the release and the action of button i; false after done.
bool press(CanvasMode& mode, int i, uint16_t buttons) {
    const layout::Rect& r = layout::kCanvasButtons[i];
    show_press_until_release(ui(), r);
    const bool goOn = act(mode, i, buttons == kLeftButton);
    if (goOn) mouse_show(ui());
    return goOn;
}

void enter(CanvasMode& mode) {
    Animation& a = anim();
    // Whatever the preview shows, a free rotation not yet kept included, becomes the frame.
    grab_preview(current_frame_block());
    grab_preview(a.undoBlock);
    a.rotationAngle = 0;
    open_box_picture(layout::kCanvasMenuPicture, state().pictures.canvasMenu);
    mode.colour = kFirstUserColour;
    read_components(mode);
    draw_components(mode);
}

}  // namespace

void run_canvas_mode() {
    CanvasMode mode;
    enter(mode);
    for (;;) {
        mouse_show(ui());
        mouse_read(ui());
        const Pass pass{ui().mouseState.x, ui().mouseState.y, ui().mouseState.buttons};
        pick(mode, pass);
        if (pass.buttons != kLeftButton && pass.buttons != kRightButton) continue;
        CanvasCell cell;
        if (canvas_cell_at(pass.x, pass.y, cell)) {
            paint(mode, cell, pass.buttons);
            continue;
        }
        // Buttons never overlap, so at most one of them acts in a pass.
        for (int i = 0; i < button::kCount; ++i)
            if (layout::contains(layout::kCanvasButtons[i], pass.x, pass.y) &&
                !press(mode, i, pass.buttons))
                return;
    }
}

}  // namespace editor
