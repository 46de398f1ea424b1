// The VGA DAC: 256 colour registers of three 6-bit components, reached through its ports, and
// the standard default palette it is loaded with. Programs use the host::dac port functions;
// the host uses class Dac.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "backend.h"
#include "formats/dac_levels.h"

namespace host {

namespace dac {

constexpr int kEntries = 256;

void write_pel_mask(uint8_t mask);    // port 3C6h: every displayed index is ANDed with it
uint8_t read_pel_mask();              // port 3C6h read
void set_write_index(uint8_t index);  // port 3C8h: next data write goes to red of `index`
void set_read_index(uint8_t index);   // port 3C7h: next data read comes from red of `index`
// Port 3C9h write: red, green, blue in turn (low 6 bits kept); after blue the write index
// moves to the next entry, wrapping from 255 to 0.
void write_data(uint8_t value);
// Port 3C9h read: the components of the read index in turn, auto-incrementing the same way.
uint8_t read_data();

// Direct look at one entry's component (0 red, 1 green, 2 blue), 0..63; tests and display.
uint8_t component(int index, int rgb);

// 6-bit component to the 8-bit level shown on screen: round(v * 255 / 63).
constexpr uint8_t to_8bit(uint8_t v6) {
    return formats::dac_to_8bit(v6);
}

}  // namespace dac

// 256 entries of red, green, blue, 6 bits each (0..63).
using Palette = std::array<std::array<uint8_t, 3>, dac::kEntries>;

// The standard VGA default palette of mode 13h: the 16 EGA colours, 16 greys, and nine rings
// of 24 hues (three intensities times three saturations).
const Palette& default_vga_palette();

// The DAC's registers and its port state.
class Dac {
   public:
    // `width` x `height` palette indices (row by row) as the display shows them: each index
    // ANDed with the pel mask and looked up, in 8-bit RGB.
    Picture colour(const std::vector<uint8_t>& indices, int width, int height) const;

    Palette rgb = default_vga_palette();
    uint8_t pelMask = 0xFF;
    uint8_t writeIndex = 0, writeComponent = 0;
    uint8_t readIndex = 0, readComponent = 0;
};

}  // namespace host
