/*
 * Passes the editor's pointer calls on to the host mouse driver. Show and hide ignore their
 * PanelUi, while each read stores the halved x, the y and the buttons in that PanelUi's
 * mouseState.
 */
#include "editor/panel/mouse_layer.h"

#include "host/mouse.h"

namespace editor {

void mouse_show(PanelUi&) {
    host::mouse::show();
}

void mouse_hide(PanelUi&) {
    host::mouse::hide();
}

void mouse_read(PanelUi& ui) {
    int16_t x = 0;
    int16_t y = 0;
    uint16_t buttons = 0;
    host::mouse::read(x, y, buttons);
    ui.mouseState.x = static_cast<int16_t>(x >> 1);  // arithmetic: the driver counts 0..639
    ui.mouseState.y = y;
    ui.mouseState.buttons = buttons;
}

// The first loop waits out a button still held from an earlier press, so only a fresh press ends
// the wait.
void wait_click(PanelUi& ui) {
    do mouse_read(ui);
    while (ui.mouseState.buttons != 0);
    do mouse_read(ui);
    while (ui.mouseState.buttons == 0);
}

void mouse_set_speed(PanelUi&, int16_t speed) {
    const auto sensitivity = static_cast<uint16_t>(speed);
    host::mouse::set_sensitivity(sensitivity, sensitivity, kDoubleSpeedThreshold);
}

}  // namespace editor
