#include "editor/palette/palette_menu.h"

#include "editor/dialogs/box_picture.h"
#include "editor/editor_state.h"
#include "editor/files/palette_files.h"
#include "editor/layout.h"
#include "editor/palette/palette_compact.h"
#include "editor/palette/palette_editor.h"
#include "editor/panel/panel_text.h"

namespace editor {

void palette_menu() {
    EditorState& e = state();
    open_box_picture(layout::kPalettePanelPicture, e.pictures.palettePanel);
    draw_text(e.panelUi, "Please read the manual", layout::kPaletteNoteLine1.x,
              layout::kPaletteNoteLine1.y, layout::kColourBodyText);
    draw_text(e.panelUi, "for further information.", layout::kPaletteNoteLine2.x,
              layout::kPaletteNoteLine2.y, layout::kColourBodyText);
    const uint8_t choice = palette_editor(e.dialogUi, layout::kPaletteEditorOffset);
    close_box_picture(layout::kPalettePanelPicture);
    switch (choice) {
        case kPaletteChoseCompact:
            compact_palette();
            break;
        case kPaletteChosePcx:
            load_pcx_palette();
            break;
        case kPaletteChoseLoad:
            load_palette();
            break;
        case kPaletteChoseSave:
            save_palette();
            break;
        default:
            break;
    }
}

}  // namespace editor
