#include "vga.h"

#include "machine.h"

namespace host {

namespace {
// Register values at power-on that differ from zero.
constexpr uint8_t kPowerOnMemoryMode = 0x0E;  // chain-4 and odd/even off, extended memory
constexpr uint8_t kAllPlanes = 0x0F;
constexpr uint8_t kAllBits = 0xFF;
constexpr uint8_t kPowerOnRowPitch = 0x28;  // words: 80 bytes a row
// CRTC registers 00h..07h are write-protected while this bit of register 11h is set.
constexpr uint8_t kCrtcProtectRegister = 0x11, kCrtcProtectBit = 0x80, kLastProtected = 0x07;
}  // namespace

Vga::Vga() {
    sequencer[vga::kSeqMemoryMode] = kPowerOnMemoryMode;
    sequencer[vga::kSeqMapMask] = kAllPlanes;
    graphics[vga::kGcBitMask] = kAllBits;
    crtc[vga::kCrtcOffset] = kPowerOnRowPitch;
}

std::vector<uint8_t> Vga::displayed_indices() const {
    if (chain4()) return {linear.begin(), linear.begin() + vga::kLinearSize};
    std::vector<uint8_t> indices(vga::kLinearSize);
    const int pitch = crtc[vga::kCrtcOffset] * 2;
    constexpr int kPlanes = 4;  // pixel x comes from plane x % 4, byte x / 4 of its row
    for (int y = 0; y < vga::kHeight; ++y) {
        uint8_t* row = &indices[size_t(y) * vga::kWidth];
        const int rowStart = displayedStart + y * pitch;
        for (int plane = 0; plane < kPlanes; ++plane) {
            const uint8_t* source = planes[plane].data();
            for (int column = 0; column < vga::kWidth / kPlanes; ++column)
                row[column * kPlanes + plane] = source[static_cast<uint16_t>(rowStart + column)];
        }
    }
    return indices;
}

void Vga::latch_start_address() {
    displayedStart =
        static_cast<uint16_t>((crtc[vga::kCrtcStartHigh] << 8) | crtc[vga::kCrtcStartLow]);
}

namespace vga {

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
    if (index <= kLastProtected && (v.crtc[kCrtcProtectRegister] & kCrtcProtectBit)) return;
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
    m.clock.note_time_read();
    const int64_t now = m.clock.now_us();
    return now - tick_start(tick_of(now)) < kRetraceUs;
}

void wait_while_retrace() {
    auto& m = machine();
    m.sync();
    m.clock.note_time_read();
    const int64_t now = m.clock.now_us();
    const int64_t start = tick_start(tick_of(now));
    if (now - start < kRetraceUs) m.clock.sleep_until(start + kRetraceUs, false);
}

void wait_until_retrace() {
    auto& m = machine();
    m.sync();
    m.clock.note_time_read();
    // A program with its own keyboard handler reads its input at every display frame, so
    // here is where a scripted run of it ends once the script is over.
    if (m.keyboard.int9 && m.backend().script_finished(m.clock.now_us())) throw ScriptEnded{};
    const int64_t now = m.clock.now_us();
    const int64_t tick = tick_of(now);
    if (now - tick_start(tick) >= kRetraceUs) m.clock.sleep_until(tick_start(tick + 1), false);
    m.clock.note_retrace_waited();
}

uint16_t displayed_start_address() {
    return machine().vga.displayedStart;
}

}  // namespace vga

}  // namespace host
