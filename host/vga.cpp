#include "vga.h"

#include "machine.h"

namespace host::vga {

uint8_t* linear_memory() {
    return machine().vga.linear.data();
}

void write_sequencer(uint8_t index, uint8_t value) {
    auto& v = machine().vga;
    if (index < v.sequencer.size()) v.sequencer[index] = value;
}

void write_graphics(uint8_t index, uint8_t value) {
    auto& v = machine().vga;
    if (index < v.graphics.size()) v.graphics[index] = value;
}

void write_crtc(uint8_t index, uint8_t value) {
    auto& v = machine().vga;
    if (index >= v.crtc.size()) return;
    // Registers 00h..07h are write-protected while bit 7 of register 11h is set (07h's
    // line-compare bit 4 stays writable, which nothing here uses).
    if (index <= 0x07 && (v.crtc[0x11] & 0x80)) return;
    v.crtc[index] = value;
}

uint8_t read_crtc(uint8_t index) {
    auto& v = machine().vga;
    return index < v.crtc.size() ? v.crtc[index] : 0xFF;
}

void write_misc_output(uint8_t value) {
    machine().vga.misc = value;
}

void planar_write(uint16_t address, uint8_t value) {
    auto& v = machine().vga;
    const uint8_t mask = v.sequencer[kSeqMapMask];
    const uint8_t bitMask = v.graphics[kGcBitMask];
    for (int p = 0; p < 4; ++p) {
        if (!(mask & (1 << p))) continue;
        v.planes[p][address] = static_cast<uint8_t>((value & bitMask) | (v.latches[p] & ~bitMask));
    }
}

uint8_t planar_read(uint16_t address) {
    auto& v = machine().vga;
    for (int p = 0; p < 4; ++p) v.latches[p] = v.planes[p][address];
    return v.planes[v.graphics[kGcReadMap] & 3][address];
}

uint8_t plane_byte(int plane, uint16_t address) {
    return machine().vga.planes[plane & 3][address];
}

bool unchained() {
    return !machine().vga.chain4();
}

bool in_retrace() {
    auto& m = machine();
    m.sync();
    const int64_t now = m.now_us();
    return now - Machine::tick_start(Machine::tick_of(now)) < kRetraceUs;
}

void wait_while_retrace() {
    auto& m = machine();
    m.sync();
    const int64_t now = m.now_us();
    const int64_t start = Machine::tick_start(Machine::tick_of(now));
    if (now - start < kRetraceUs) m.sleep_until(start + kRetraceUs, false);
}

void wait_until_retrace() {
    auto& m = machine();
    m.sync();
    // A program with its own keyboard handler reads its input at every display frame, so
    // here is where a scripted run of it ends once the script is over.
    if (m.keyboard.int9 && m.backend().script_finished(m.now_us())) throw ScriptEnded{};
    const int64_t now = m.now_us();
    const int64_t tick = Machine::tick_of(now);
    if (now - Machine::tick_start(tick) < kRetraceUs) return;
    m.sleep_until(Machine::tick_start(tick + 1), false);
}

uint16_t displayed_start_address() {
    return machine().vga.displayedStart;
}

}  // namespace host::vga
