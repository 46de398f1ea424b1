/*
 * Builds a straight colour ramp in the DAC between two palette entries. Both end colours are read
 * through the BIOS, and each component is stepped by (to - from) / n in float.
 */
#include "editor/palette/palette_ramp.h"

#include <cstdint>
#include <cstdlib>

#include "host/bios.h"
#include "screen/dac_block.h"

namespace editor {

namespace {

constexpr int kComponents = 3;

void read_entry(int index, uint8_t (&rgb)[kComponents]) {
    host::bios::read_dac_register(static_cast<uint8_t>(index), rgb[0], rgb[1], rgb[2]);
}

}  // namespace

void make_gradient(const PaletteEditorState& state) {
    uint8_t from[kComponents] = {};
    uint8_t to[kComponents] = {};
    read_entry(state.rangeStart, from);
    read_entry(state.rangeEnd, to);
    const int n = std::abs(state.rangeEnd - state.rangeStart);
    if (n == 0) return;
    const int direction = state.rangeEnd >= state.rangeStart ? 1 : -1;
    // Single precision on purpose: the end colour can come out one below its target.
    float step[kComponents] = {};
    float value[kComponents] = {};
    for (int k = 0; k < kComponents; ++k) {
        // For example, red from 10 to 20 over n = 4 gives a step of 2.5, so the entries get 12,
        // 15, 17 and 20 after truncation.
        step[k] = static_cast<float>(to[k] - from[k]) / static_cast<float>(n);
        value[k] = static_cast<float>(from[k]);
    }
    int index = state.rangeStart;
    for (int i = 0; i < n; ++i) {
        // The index moves before each write, so rangeStart is never rewritten and the last write
        // lands on rangeEnd.
        index += direction;
        for (int k = 0; k < kComponents; ++k) value[k] = value[k] + step[k];
        screen::set_dac_colour(static_cast<uint8_t>(index), static_cast<uint8_t>(value[0]),
                               static_cast<uint8_t>(value[1]), static_cast<uint8_t>(value[2]));
    }
}

}  // namespace editor
