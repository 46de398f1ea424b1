/*
 * Opening saves the area a box covers into the one shared save-under buffer and then draws its
 * picture; closing puts that area back.
 */
#include "editor/dialogs/box_picture.h"

#include "editor/editor_state.h"
#include "screen/saved_rect.h"

namespace editor {

void open_box_picture(const layout::BoxPicture& box, const uint8_t* picture) {
    // Must run before the restore below, or what lay under the box is lost.
    screen::save_rect(box.shown.x, box.shown.y, box.width, box.height, state().pictures.saveUnder);
    screen::restore_rect(box.shown.x, box.shown.y, picture);
}

void close_box_picture(const layout::BoxPicture& box) {
    screen::restore_rect(box.shown.x, box.shown.y, state().pictures.saveUnder);
}

}  // namespace editor
