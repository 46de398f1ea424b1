/*
 * Runs the palette button: it opens the palette panel picture with a two-line note and lets
 * palette_editor run until it hands back a choice. After close_box_picture it looks the choice up
 * in a table and runs the matching load, save, PCX import or compaction command.
 */
#include "editor/palette/palette_menu.h"

#include <iterator>

#include "editor/dialogs/box_picture.h"
#include "editor/editor_state.h"
#include "editor/files/palette_files.h"
#include "editor/layout.h"
#include "editor/palette/palette_compact.h"
#include "editor/palette/palette_editor.h"
#include "editor/panel/panel_text.h"

namespace editor {

namespace {

// The panel's command for each choice the palette editor hands back, by choice number.
void (*const kPaletteCommands[])() = {
    nullptr,           // kPaletteChoseNothing
    load_palette,      // kPaletteChoseLoad
    save_palette,      // kPaletteChoseSave
    load_pcx_palette,  // kPaletteChosePcx
    compact_palette,   // kPaletteChoseCompact
};
// Keeps exactly one table entry for each kPaletteChose* value, from 0 up to kPaletteChoseCompact.
static_assert(std::size(kPaletteCommands) == kPaletteChoseCompact + 1);

}  // namespace

void palette_menu() {
    EditorState& e = state();
    open_box_picture(layout::kPalettePanelPicture, e.pictures.palettePanel);
    draw_text(e.panelUi, "Please read the manual", layout::kPaletteNoteLine1.x,
              layout::kPaletteNoteLine1.y, layout::kColourBodyText);
    draw_text(e.panelUi, "for further information.", layout::kPaletteNoteLine2.x,
              layout::kPaletteNoteLine2.y, layout::kColourBodyText);
    const uint8_t choice = palette_editor(e.dialogUi, layout::kPaletteEditorOffset);
    close_box_picture(layout::kPalettePanelPicture);
    // A choice past the table's end, or the null entry for kPaletteChoseNothing, runs nothing.
    if (choice < std::size(kPaletteCommands) && kPaletteCommands[choice])
        kPaletteCommands[choice]();
}

}  // namespace editor
