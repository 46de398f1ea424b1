/*
 * Runs a modal Yes/No choice with the mouse: the two button rectangles are offsets moved to the
 * box origin (x, y). A left press inside a button draws it pressed and waits for release, then
 * draws it raised again and returns true for Yes and false for No.
 */
#include "editor/yes_no_box.h"

#include "editor/button_look.h"
#include "editor/layout.h"
#include "editor/mouse_layer.h"

namespace {

// Example: an offset of (10, 20) on a box at (100, 50) gives the rectangle at (110, 70) with the
// offset's size.
layout::Rect moved(const layout::Rect& offset, int16_t x, int16_t y) {
    return {static_cast<int16_t>(x + offset.x), static_cast<int16_t>(y + offset.y), offset.w,
            offset.h};
}

}  // namespace

bool ask_yes_no(PanelUi& ui, int16_t x, int16_t y) {
    const layout::Rect buttons[2] = {moved(layout::kConfirmYesOffset, x, y),
                                     moved(layout::kConfirmNoOffset, x, y)};
    for (;;) {
        mouse_show(ui);
        mouse_read(ui);
        // Only the left button alone counts; both buttons down, or a press outside both
        // rectangles, keeps the loop going.
        if (ui.mouseState.buttons != kLeftButton) continue;
        for (int i = 0; i < 2; ++i) {
            if (!layout::contains(buttons[i], ui.mouseState.x, ui.mouseState.y)) continue;
            mouse_hide(ui);
            draw_pressed(buttons[i]);
            mouse_show(ui);
            // The choice is made by the press; releasing outside the button still returns that
            // button's answer.
            do mouse_read(ui);
            while (ui.mouseState.buttons == kLeftButton);
            mouse_hide(ui);
            draw_raised(buttons[i]);
            mouse_show(ui);
            return i == 0;
        }
    }
}
