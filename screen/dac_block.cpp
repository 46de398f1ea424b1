#include "dac_block.h"

#include "formats/blocks.h"
#include "host/bios.h"
#include "host/dac.h"
#include "host/vga.h"

namespace screen {

namespace {
constexpr uint8_t kPelMaskAll = 0xFF;
constexpr uint8_t kFirstBlockEntry = 1;  // entry 0 keeps the black of the mode set
constexpr int kBlockEntries = 255;
}  // namespace

void set_dac_block(const uint8_t* palette) {
    // Start at the beginning of a retrace: never twice in one display frame.
    host::vga::wait_while_retrace();
    host::vga::wait_until_retrace();
    host::dac::write_pel_mask(kPelMaskAll);
    host::dac::set_write_index(kFirstBlockEntry);
    for (size_t i = 0; i < formats::kPaletteDacBytes; ++i) host::dac::write_data(palette[i]);
}

void read_dac_block(uint8_t* palette) {
    host::vga::wait_until_retrace();
    host::bios::read_dac_block(kFirstBlockEntry, kBlockEntries, palette);
}

void set_dac_colour(uint8_t index, uint8_t red, uint8_t green, uint8_t blue) {
    host::bios::set_dac_register(index, red, green, blue);
}

}  // namespace screen
