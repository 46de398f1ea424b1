/*
 * Builds the panel screen from three picture files. The five box pictures are cut into the
 * editor's picture buffers while the screen stays black, and the panel picture is loaded last. The
 * panel is then faded in and its counters are drawn, so the other screens can later restore these
 * boxes from memory.
 */
#include "editor/panel/panel_setup.h"

#include <cstring>

#include "editor/editor_state.h"
#include "editor/layout.h"
#include "editor/panel/panel_counters.h"
#include "editor/startup/fades.h"
#include "formats/blocks.h"
#include "screen/dac_block.h"
#include "screen/saved_rect.h"
#include "screen/screen_file.h"
#include "screen/video_mode.h"

namespace editor {

namespace {

// Saves the box's width by height rectangle at its cut position into `picture`, so the box must be
// on screen at that moment.
void cut(const layout::BoxPicture& box, uint8_t* picture) {
    screen::save_rect(box.cut.x, box.cut.y, box.width, box.height, picture);
}

}  // namespace

void set_up_panel() {
    EditorState& e = state();
    screen::set_mode_13h();
    // The DAC is loaded from an all-zero palette before any picture arrives, which keeps the
    // cutting that follows out of sight.
    std::memset(e.referencePalette, 0, formats::kPaletteBytes);
    screen::set_dac_block(e.referencePalette);
    screen::load_screen_file(layout::kZoominFile, e.referencePalette);
    cut(layout::kCanvasMenuPicture, e.pictures.canvasMenu);
    cut(layout::kSettingsBoxPicture, e.pictures.settingsBox);
    screen::load_screen_file(layout::kPanelFile, e.workingPalette);
    cut(layout::kConfirmBoxPicture, e.pictures.confirmBox);
    cut(layout::kPalettePanelPicture, e.pictures.palettePanel);
    cut(layout::kMessageBoxPicture, e.pictures.messageBox);
    // The panel picture goes last, over the cut screens, so it is what remains visible; fade_in
    // then brings the display up to referencePalette.
    screen::load_screen_file(layout::kMenuFile, e.referencePalette);
    fade_in(e.referencePalette);
    draw_panel_counters();
}

}  // namespace editor
