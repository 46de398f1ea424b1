// compact_palette: packs the colours the frames use to the front of the user colours.
#include "editor/palette/palette_compact.h"

#include <cstring>

#include "editor/canvas/canvas_rules.h"
#include "editor/editor_state.h"
#include "editor/frames/frame_commands.h"
#include "formats/blocks.h"
#include "screen/dac_block.h"

namespace editor {

namespace {

constexpr int kLastExamined = 254;  // colour 255 is never moved
constexpr int kColourCount = 256;
constexpr size_t kEntryBytes = 3;  // red, green, blue

bool colour_in_use(const Animation& a, uint8_t colour) {
    for (int b = 0; b <= a.frameCount; ++b)
        if (std::memchr(a.frames[b], colour, formats::kFramePixels) != nullptr) return true;
    return false;
}

void replace_colour(Animation& a, uint8_t from, uint8_t to) {
    for (int b = 0; b <= a.frameCount; ++b) {
        uint8_t* pixels = a.frames[b];
        for (size_t i = 0; i < formats::kFramePixels; ++i)
            if (pixels[i] == from) pixels[i] = to;
    }
}

}  // namespace

void compact_palette() {
    EditorState& e = state();
    Animation& a = e.animation;
    // Start from the colours on screen, so edits made in the palette box are kept.
    screen::read_dac_block(e.workingPalette);
    uint8_t oldColourOf[kColourCount] = {};
    e.lastPackedColour = kFirstUserColour - 1;
    for (int c = kFirstUserColour; c <= kLastExamined; ++c) {
        if (!colour_in_use(a, static_cast<uint8_t>(c))) continue;
        oldColourOf[e.lastPackedColour] = static_cast<uint8_t>(c);
        ++e.lastPackedColour;
        replace_colour(a, static_cast<uint8_t>(c), e.lastPackedColour);
    }
    uint8_t copy[formats::kPaletteBytes];
    std::memcpy(copy, e.workingPalette, formats::kPaletteBytes);
    for (int j = kFirstUserColour; j <= e.lastPackedColour; ++j)
        std::memcpy(e.workingPalette + formats::palette_offset(j),
                    copy + formats::palette_offset(oldColourOf[j - 1]), kEntryBytes);
    show_block(a.currentFrame);
    screen::set_dac_block(e.workingPalette);
    screen::read_dac_block(e.referencePalette);
}

}  // namespace editor
