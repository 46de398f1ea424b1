#include "rom_font.h"

namespace host {

namespace {
// Placeholder until the character generator's glyphs are drawn.
constexpr uint8_t kBlank[8] = {};
}  // namespace

const uint8_t* rom_glyph(uint8_t code) {
    (void)code;
    return kBlank;
}

}  // namespace host
