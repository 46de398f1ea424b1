/*
 * Turns the Yes and No offsets into screen rectangles for a box at (x, y), then polls the mouse
 * until a left press lands in one of them.
 */
#include "editor/dialogs/yes_no_box.h"

#include "editor/layout.h"
#include "editor/panel/button_press.h"
#include "editor/panel/mouse_layer.h"

namespace editor {

bool ask_yes_no(PanelUi& ui, int16_t x, int16_t y) {
    const layout::Rect buttons[2] = {layout::moved(layout::kConfirmYesOffset, {x, y}),
                                     layout::moved(layout::kConfirmNoOffset, {x, y})};
    for (;;) {
        mouse_show(ui);
        mouse_read(ui);
        // Only a mask of exactly the left button counts, so right presses and presses of both
        // buttons are ignored.
        if (ui.mouseState.buttons != kLeftButton) continue;
        for (int i = 0; i < 2; ++i) {
            if (!layout::contains(buttons[i], ui.mouseState.x, ui.mouseState.y)) continue;
            show_press_of(ui, buttons[i], kLeftButton);
            mouse_show(ui);
            return i == 0;
        }
    }
}

}  // namespace editor
