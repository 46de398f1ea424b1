/*
 * Emulates the BIOS video-mode set, the DAC register calls and a few identification values by
 * editing the machine's VGA, DAC and text state.
 */
#include "bios.h"

#include "machine.h"

namespace host::bios {

namespace {
constexpr uint8_t kVgaAbsentBit = 0x01;
constexpr uint16_t kEquipmentBase = 0x0020;  // 80 x 25 colour display, no drives counted
constexpr uint16_t kCoprocessorBit = 0x0002;
constexpr uint16_t kDataSegment = 0x1A2F;  // where a small DOS program's data would sit
}  // namespace

void set_video_mode(uint8_t mode) {
    auto& m = machine();
    auto& v = m.vga;
    if (mode == kGraphicsMode) {
        v.mode = mode;
        // Mode 13h clears both the linear buffer and every plane, then loads full register sets
        // for chained 320 x 200.
        v.linear.fill(0);
        for (auto& plane : v.planes) plane.fill(0);
        v.sequencer = {0x03, 0x01, 0x0F, 0x00, 0x0E, 0, 0, 0};
        v.graphics = {0, 0, 0, 0, 0, 0x40, 0x05, 0x0F, 0xFF};
        v.crtc = {0x5F, 0x4F, 0x50, 0x82, 0x54, 0x80, 0xBF, 0x1F, 0x00, 0x41, 0,    0,   0,
                  0,    0,    0,    0x9C, 0x8E, 0x8F, 0x28, 0x40, 0x96, 0xB9, 0xA3, 0xFF};
        v.displayedStart = 0;
        m.dac.rgb = default_vga_palette();
        m.dac.pelMask = 0xFF;
    } else if (mode == kTextMode40 || mode == kTextMode80Grey || mode == kTextMode80) {
        v.mode = mode;
        // Text modes change only the memory-mode register and the start address; the other
        // registers and the planes keep their contents.
        v.sequencer[vga::kSeqMemoryMode] = 0x02;
        v.crtc[vga::kCrtcStartHigh] = v.crtc[vga::kCrtcStartLow] = 0;
        v.displayedStart = 0;
        m.dac.rgb = default_vga_palette();
        m.text.clear();
        m.text.cursorVisible = true;
    }
}

uint8_t video_mode() {
    return machine().vga.mode;
}

void set_dac_register(uint8_t index, uint8_t red, uint8_t green, uint8_t blue) {
    // Each channel is masked to 6 bits, e.g. 0xFF is stored as 63.
    machine().dac.rgb[index] = {static_cast<uint8_t>(red & 0x3F),
                                static_cast<uint8_t>(green & 0x3F),
                                static_cast<uint8_t>(blue & 0x3F)};
}

void read_dac_register(uint8_t index, uint8_t& red, uint8_t& green, uint8_t& blue) {
    const auto& e = machine().dac.rgb[index];
    red = e[0];
    green = e[1];
    blue = e[2];
}

void read_dac_block(uint8_t first, int count, uint8_t* out) {
    const auto& d = machine().dac;
    for (int i = 0; i < count; ++i)
        for (int c = 0; c < 3; ++c) out[i * 3 + c] = d.rgb[(first + i) & 0xFF][c];
}

uint8_t ega_control_byte() {
    // Bit 0 is set only when the options report no display.
    return machine().options().displayPresent ? 0x60 : static_cast<uint8_t>(0x60 | kVgaAbsentBit);
}

uint16_t equipment_word() {
    // The result is always 0x0022, whatever the options.
    return kEquipmentBase | kCoprocessorBit;
}

bool cpu_is_386_or_better() {
    return machine().options().cpu386;
}

void data_area_address(uint16_t& segment, uint16_t& offset) {
    // The segment is fixed and the offset is always 0.
    segment = kDataSegment;
    offset = 0;
}

}  // namespace host::bios
