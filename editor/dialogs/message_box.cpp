/*
 * Handles the file commands' message box. Opening and closing go through the save-under buffer,
 * and the text helpers draw with panelUi at the box's fixed title, name and extension positions.
 */
#include "editor/dialogs/message_box.h"

#include "editor/dialogs/box_picture.h"
#include "editor/dialogs/confirm_box.h"
#include "editor/editor_state.h"
#include "editor/layout.h"
#include "editor/panel/mouse_layer.h"
#include "editor/panel/panel_text.h"

namespace editor {

void open_message_box() {
    open_box_picture(layout::kMessageBoxPicture, state().pictures.messageBox);
}

void close_message_box() {
    close_box_picture(layout::kMessageBoxPicture);
}

void draw_box_message(const char* text, uint8_t colour) {
    draw_text(state().panelUi, text, layout::kMessageTitle.x, layout::kMessageTitle.y, colour);
}

void draw_box_name(const char* name, uint8_t colour) {
    draw_text(state().panelUi, name, layout::kMessageName.x, layout::kMessageName.y, colour);
}

void draw_box_label(const char* label) {
    draw_text(state().panelUi, label, layout::kMessageExtension.x, layout::kMessageExtension.y,
              layout::kColourLabel);
}

void wait_box_click() {
    PanelUi& ui = state().panelUi;
    wait_click(ui);
    // After the click, this polls until the left button is up, so the press is over before the
    // caller goes on.
    do mouse_read(ui);
    while ((ui.mouseState.buttons & kLeftButton) != 0);
}

// Runs the confirmation box from open to close and returns the answer only after the covered area
// has been put back.
bool ask_overwrite() {
    open_confirm_box("Warning:", "You are about to overwrite", "an existing file.",
                     "Are you sure?");
    const bool yes = confirm_box_answer();
    close_confirm_box();
    return yes;
}

}  // namespace editor
