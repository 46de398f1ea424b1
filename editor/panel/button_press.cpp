/*
 * Draws a button pressed, waits with the pointer shown until the mouse is released, then draws it
 * raised and returns with the pointer hidden. The pointer is hidden around each drawing.
 */
#include "editor/panel/button_press.h"

#include "editor/panel/button_look.h"
#include "editor/panel/mouse_layer.h"
#include "editor/panel/panel_ui.h"

namespace editor {

void show_press_until_release(PanelUi& ui, const layout::Rect& button) {
    mouse_hide(ui);
    draw_pressed(button);
    mouse_show(ui);
    while (ui.mouseState.buttons == kLeftButton) mouse_read(ui);
    while (ui.mouseState.buttons == kRightButton) mouse_read(ui);
    mouse_hide(ui);
    draw_raised(button);
}

void show_press_of(PanelUi& ui, const layout::Rect& button, uint16_t held) {
    mouse_hide(ui);
    draw_pressed(button);
    mouse_show(ui);
    do mouse_read(ui);
    while (ui.mouseState.buttons == held);
    mouse_hide(ui);
    draw_raised(button);
}

}  // namespace editor
