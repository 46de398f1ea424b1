/*
 * Draws a confirmation box with a heading and three lines, asks Yes or No, and closes it again.
 * Callers open, ask, then close in that order, as ask_overwrite does.
 */
#include "editor/dialogs/confirm_box.h"

#include "editor/dialogs/box_picture.h"
#include "editor/dialogs/yes_no_box.h"
#include "editor/editor_state.h"
#include "editor/layout.h"
#include "editor/panel/mouse_layer.h"
#include "editor/panel/panel_text.h"

namespace editor {

void open_confirm_box(const char* heading, const char* line1, const char* line2,
                      const char* line3) {
    EditorState& e = state();
    open_box_picture(layout::kConfirmBoxPicture, e.pictures.confirmBox);
    draw_text(e.panelUi, heading, layout::kConfirmHeading.x, layout::kConfirmHeading.y,
              layout::kColourHeading);
    // The three lines go, in order, to the three fixed positions in kConfirmLines.
    const char* lines[] = {line1, line2, line3};
    for (int i = 0; i < 3; ++i)
        draw_text(e.panelUi, lines[i], layout::kConfirmLines[i].x, layout::kConfirmLines[i].y,
                  layout::kColourBodyText);
}

bool confirm_box_answer() {
    return ask_yes_no(state().dialogUi, layout::kConfirmBoxAt.x, layout::kConfirmBoxAt.y);
}

void close_confirm_box() {
    // ask_yes_no returns with the pointer shown, so it is hidden here before the covered area
    // comes back.
    mouse_hide(state().panelUi);
    close_box_picture(layout::kConfirmBoxPicture);
}

}  // namespace editor
