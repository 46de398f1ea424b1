/*
 * Gives every screen routine its access to the frame buffer. screen_offset maps (x, y) to a 16-bit
 * offset, and single bytes go through the range-checked poke and peek. A run is one memcpy or
 * memset when it lies wholly within the displayed bytes; otherwise it goes byte by byte, with each
 * offset wrapped and checked on its own.
 */
#include "screen_memory.h"

#include <cstring>

#include "host/vga.h"

namespace screen {

namespace {

// True when the run [offset, offset + count) lies inside the displayed bytes, so it can be
// moved as one block.
bool run_on_screen(uint16_t offset, int count) {
    // The sum is taken in int so it cannot wrap. Offset 63990 with count 20 gives 64010, which is
    // past the limit, so the byte path runs and its last 10 writes are dropped.
    return count >= 0 && int(offset) + count <= host::vga::kLinearSize;
}

}  // namespace

uint16_t screen_offset(uint16_t x, uint16_t y) {
    constexpr uint16_t kRowLowBits = 0xFF;
    // For example, (10, 300) gives 300 & 0xFF = 44, and 44 * 320 + 10 = 14090.
    return static_cast<uint16_t>((y & kRowLowBits) * host::vga::kWidth + x);
}

void screen_poke(uint16_t offset, uint8_t colour) {
    if (offset < host::vga::kLinearSize) host::vga::linear_memory()[offset] = colour;
}

uint8_t screen_peek(uint16_t offset) {
    return offset < host::vga::kLinearSize ? host::vga::linear_memory()[offset] : 0;
}

void screen_write_run(uint16_t offset, const uint8_t* source, int count) {
    if (run_on_screen(offset, count)) {
        std::memcpy(host::vga::linear_memory() + offset, source, size_t(count));
        return;
    }
    // Each offset wraps at 16 bits, so a run from 65530 drops its first six bytes and writes the
    // rest from offset 0.
    for (int i = 0; i < count; ++i) screen_poke(static_cast<uint16_t>(offset + i), source[i]);
}

void screen_read_run(uint16_t offset, uint8_t* target, int count) {
    if (run_on_screen(offset, count)) {
        std::memcpy(target, host::vga::linear_memory() + offset, size_t(count));
        return;
    }
    for (int i = 0; i < count; ++i) target[i] = screen_peek(static_cast<uint16_t>(offset + i));
}

void screen_fill_run(uint16_t offset, uint8_t colour, int count) {
    if (run_on_screen(offset, count)) {
        std::memset(host::vga::linear_memory() + offset, colour, size_t(count));
        return;
    }
    for (int i = 0; i < count; ++i) screen_poke(static_cast<uint16_t>(offset + i), colour);
}

}  // namespace screen
