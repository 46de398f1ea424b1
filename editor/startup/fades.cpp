#include "editor/startup/fades.h"

#include <cstring>

#include "formats/blocks.h"
#include "screen/dac_block.h"

namespace editor {

// Bytes compare as signed 8-bit values, so a palette byte above 127 never counts as a
// target above 0 and the fades stay within 63 steps whatever the block holds.
void fade_in(const uint8_t* palette) {
    uint8_t copy[formats::kPaletteBytes] = {};
    for (int step = 0; step < kFadeSteps; ++step) {
        for (size_t j = 0; j < formats::kPaletteBytes; ++j)
            if (static_cast<int8_t>(copy[j]) < static_cast<int8_t>(palette[j])) ++copy[j];
        screen::set_dac_block(copy);
    }
}

void fade_out(const uint8_t* palette) {
    uint8_t copy[formats::kPaletteBytes];
    std::memcpy(copy, palette, formats::kPaletteBytes);
    for (int step = 0; step < kFadeSteps; ++step) {
        for (auto& byte : copy)
            if (static_cast<int8_t>(byte) > 0) --byte;
        screen::set_dac_block(copy);
    }
}

}  // namespace editor
