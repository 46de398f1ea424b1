#include "planar.h"

#include "host/vga.h"

namespace {
constexpr uint8_t kCrtcStartHigh = 0x0C;
constexpr uint8_t kCrtcStartLow = 0x0D;
}  // namespace

void set_start_address(uint16_t offset) {
    host::vga::write_crtc(kCrtcStartHigh, static_cast<uint8_t>(offset >> 8));
    host::vga::write_crtc(kCrtcStartLow, static_cast<uint8_t>(offset & 0xFF));
}
