#include "editor/panel/main_loop.h"

#include "editor/editor_state.h"
#include "editor/layout.h"
#include "editor/panel/button_actions.h"
#include "editor/panel/button_look.h"
#include "editor/panel/button_press.h"
#include "editor/panel/mouse_layer.h"
#include "editor/panel/panel_counters.h"
#include "editor/startup/quit_editor.h"
#include "host/clock.h"
#include "host/dos.h"

namespace editor {

namespace {

namespace button = layout::panel_button;

bool hit(const PanelUi& ui, int n) {
    return layout::contains(layout::kPanelButtons[n], ui.mouseState.x, ui.mouseState.y);
}

void run_if(void (*action)()) {
    if (action != nullptr) action();
}

// One left press on button n, from the pressed look to the redrawn counters.
void press_left(PanelUi& ui, int n) {
    const layout::Rect& r = layout::kPanelButtons[n];
    const LeftAction& action = kLeftActions[n];
    mouse_hide(ui);
    draw_pressed(r);
    mouse_show(ui);
    if (action.when == ActionTime::whileHeld) {
        mouse_hide(ui);
        run_if(action.run);
    }
    do mouse_read(ui);
    while (ui.mouseState.buttons == kLeftButton);
    mouse_hide(ui);
    if (action.when == ActionTime::beforeRedraw) run_if(action.run);
    // The loop button stays pressed-looking while looping is on.
    if (!(n == button::kLoop && state().animation.loopFlag == -1)) draw_raised(r);
    if (action.when == ActionTime::afterRedraw) run_if(action.run);
    draw_panel_counters();
    mouse_show(ui);
}

void press_right(PanelUi& ui, int n) {
    show_press_of(ui, layout::kPanelButtons[n], kRightButton);
    run_if(kRightActions[n - button::kFirstRight]);
    draw_panel_counters();
    mouse_show(ui);
}

// A scan does not stop at a hit: later buttons are tested against the latest reading.
void left_scan(PanelUi& ui) {
    for (int n = 0; n < button::kCount; ++n)
        if (hit(ui, n)) press_left(ui, n);
}

void right_scan(PanelUi& ui) {
    for (int n = button::kFirstRight; n <= button::kLastRight; ++n)
        if (hit(ui, n)) press_right(ui, n);
}

// The window's close button asks the Quit question, so no work is lost to it.
void answer_close_request(PanelUi& ui) {
    host::clock::clear_close_request();
    mouse_hide(ui);
    quit_editor();
    draw_panel_counters();
    mouse_show(ui);
}

}  // namespace

void main_loop_poll() {
    PanelUi& ui = state().panelUi;
    mouse_show(ui);
    mouse_read(ui);
    host::dos::flush_key_buffer();
    if (host::clock::close_requested()) {
        answer_close_request(ui);
        return;
    }
    if (ui.mouseState.buttons == kLeftButton) left_scan(ui);
    if (ui.mouseState.buttons == kRightButton) right_scan(ui);
}

void run_main_loop() {
    for (;;) main_loop_poll();
}

}  // namespace editor
