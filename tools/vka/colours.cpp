/*
 * Converts between the file's DAC colour triples and the 8-bit RGB the tool hands out, and
 * assembles the full 256-entry palette from the fixed panel colours and the file's user colours.
 */
#include "tools/vka/colours.h"

#include "data/panel_palette.h"
#include "formats/dac_levels.h"

namespace vka {

namespace {

// User colours start at entry kFirstFileColour and take three bytes each: entry 16 is at offset 0
// and entry 17 at offset 3. Entries below 16 have no place in this block.
size_t user_offset(int entry) {
    return size_t(entry - formats::kFirstFileColour) * 3;
}

}  // namespace

const std::array<Rgb, formats::kFirstFileColour>& panel_colours() {
    // Built once, on first use. Entry 0 stays black because the loop starts at 1.
    static const std::array<Rgb, formats::kFirstFileColour> colours = [] {
        std::array<Rgb, formats::kFirstFileColour> shown{};
        const std::vector<uint8_t>& block = datagen::panel_palette();
        for (int k = 1; k < formats::kFirstFileColour; ++k) {
            const uint8_t* c = block.data() + formats::palette_offset(k);
            shown[k] = {formats::dac_to_8bit(c[0]), formats::dac_to_8bit(c[1]),
                        formats::dac_to_8bit(c[2])};
        }
        return shown;
    }();
    return colours;
}

Rgb shown_colour(const formats::UserColours& colours, int entry) {
    const uint8_t* c = colours.data() + user_offset(entry);
    return {formats::dac_to_8bit(c[0]), formats::dac_to_8bit(c[1]), formats::dac_to_8bit(c[2])};
}

ShownPalette shown_palette(const formats::UserColours& colours) {
    ShownPalette shown{};
    const auto& panel = panel_colours();
    // Entries below kFirstFileColour come from the panel and the rest from the file.
    for (int k = 0; k < formats::kFirstFileColour; ++k) shown[k] = panel[k];
    for (int k = formats::kFirstFileColour; k < kPaletteEntries; ++k)
        shown[k] = shown_colour(colours, k);
    return shown;
}

void set_user_colour(formats::UserColours& colours, int entry, Rgb colour) {
    uint8_t* c = colours.data() + user_offset(entry);
    c[0] = formats::dac_from_8bit(colour.r);
    c[1] = formats::dac_from_8bit(colour.g);
    c[2] = formats::dac_from_8bit(colour.b);
}

}  // namespace vka
