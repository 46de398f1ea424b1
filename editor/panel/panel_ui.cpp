#include "editor/panel/panel_ui.h"

#include <cstring>

#include "host/dos.h"
#include "host/mouse.h"

namespace editor {

namespace {

// Reads the font file into `font`; a missing or short file leaves the rest 0.
void load_glyph_font(GlyphFont& font) {
    uint16_t handle = 0;
    if (host::dos::open(kFontFile, host::dos::Access::read, handle) != host::dos::kOk) return;
    uint16_t done = 0;
    host::dos::read(handle, font.bytes, kGlyphFileBytes, done);
    host::dos::close(handle);
}

}  // namespace

PanelUi::PanelUi() {
    mouseState.present = host::mouse::reset();
    // Without a driver the start-up stops anyway, so nothing else is loaded.
    if (mouseState.present == 0) return;
    load_glyph_font(glyphFont);
    std::memcpy(digitMasks, kDigitMasks, sizeof digitMasks);
}

PanelUi::~PanelUi() {
    host::mouse::hide();
}

}  // namespace editor
