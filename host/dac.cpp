/*
 * Keeps the emulated DAC in the current machine's `Dac` record, builds the default palette once,
 * and turns index buffers into 8-bit RGB pictures. The port functions share the write and read
 * cursors: setting an index restarts at red, and each data access steps red, green, blue, then the
 * next entry. The pel mask is only stored by its port; it takes effect when `colour` looks indices
 * up, so stored entries never change through it.
 */
#include "dac.h"

#include <bit>
#include <cstring>

#include "machine.h"

namespace host {

namespace {
// Keeps the low 6 bits of a component write, so writing 0xFF stores 63.
constexpr uint8_t kComponentMask = 0x3F;
}  // namespace

const Palette& default_vga_palette() {
    // Built once, on the first call, by the lambda; every `Dac` then starts from a copy of it.
    static const Palette palette = [] {
        Palette p{};
        constexpr uint8_t ega[16][3] = {{0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},
                                        {42, 0, 0},   {42, 0, 42},  {42, 21, 0},  {42, 42, 42},
                                        {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
                                        {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63}};
        // Entries 0..15 are the EGA colours.
        for (int i = 0; i < 16; ++i) p[i] = {ega[i][0], ega[i][1], ega[i][2]};
        constexpr uint8_t greys[16] = {0, 5, 8, 11, 14, 17, 20, 24, 28, 32, 36, 40, 45, 50, 56, 63};
        // Entries 16..31 are the greys.
        for (int i = 0; i < 16; ++i) p[16 + i] = {greys[i], greys[i], greys[i]};
        // Nine groups of 24 hues: three intensities times three saturations, each group
        // a ring through blue, magenta, red, yellow, green and cyan over five levels.
        constexpr uint8_t levels[9][5] = {
            {0, 16, 31, 47, 63}, {31, 39, 47, 55, 63}, {45, 49, 54, 58, 63},
            {0, 7, 14, 21, 28},  {14, 17, 21, 24, 28}, {20, 22, 24, 26, 28},
            {0, 4, 8, 12, 16},   {8, 10, 12, 14, 16},  {11, 12, 13, 15, 16}};
        constexpr uint8_t ring[24][3] = {
            {0, 0, 4}, {1, 0, 4}, {2, 0, 4}, {3, 0, 4}, {4, 0, 4}, {4, 0, 3}, {4, 0, 2}, {4, 0, 1},
            {4, 0, 0}, {4, 1, 0}, {4, 2, 0}, {4, 3, 0}, {4, 4, 0}, {3, 4, 0}, {2, 4, 0}, {1, 4, 0},
            {0, 4, 0}, {0, 4, 1}, {0, 4, 2}, {0, 4, 3}, {0, 4, 4}, {0, 3, 4}, {0, 2, 4}, {0, 1, 4}};
        // Entries 32..247 (9 × 24 = 216). Entries 248..255 stay black from `p{}`. Example: g 0, h
        // 5 gives ring {4, 0, 3}, so levels {63, 0, 47}.
        for (int g = 0; g < 9; ++g)
            for (int h = 0; h < 24; ++h)
                p[32 + g * 24 + h] = {levels[g][ring[h][0]], levels[g][ring[h][1]],
                                      levels[g][ring[h][2]]};
        return p;
    }();
    return palette;
}

Picture Dac::colour(const std::vector<uint8_t>& indices, int width, int height) const {
    Picture f;
    f.width = width;
    f.height = height;
    f.rgb.resize(size_t(width) * height * 3);
    // With no indices the picture stays all zero bytes from the resize.
    if (indices.empty()) return f;
    // Each entry's three bytes in one word, stored four bytes at a time: the fourth byte
    // lands on the next pixel's red, which that pixel then overwrites.
    static_assert(std::endian::native == std::endian::little, "red must be the word's first byte");
    // Rebuilt on each call from the current registers; an entry of {63, 0, 0} packs to 0x0000FF.
    std::array<uint32_t, dac::kEntries> packed;
    for (int i = 0; i < dac::kEntries; ++i)
        packed[i] = uint32_t(dac::to_8bit(rgb[i][0])) | uint32_t(dac::to_8bit(rgb[i][1])) << 8 |
                    uint32_t(dac::to_8bit(rgb[i][2])) << 16;
    uint8_t* out = f.rgb.data();
    const size_t last = indices.size() - 1;
    for (size_t i = 0; i < last; ++i) {
        // The pel mask applies before lookup: with mask 0x0F, index 0x1F shows entry 0x0F.
        const uint32_t word = packed[indices[i] & pelMask];
        std::memcpy(out + i * 3, &word, sizeof word);
    }
    const uint32_t word = packed[indices[last] & pelMask];
    std::memcpy(out + last * 3, &word, 3);  // the last pixel has no byte to spare after it
    return f;
}

namespace dac {

void write_pel_mask(uint8_t mask) {
    // Stored only; `colour` applies it at display time.
    machine().dac.pelMask = mask;
}
uint8_t read_pel_mask() {
    return machine().dac.pelMask;
}

void set_write_index(uint8_t index) {
    auto& d = machine().dac;
    d.writeIndex = index;
    // The next data write starts at red.
    d.writeComponent = 0;
}

void set_read_index(uint8_t index) {
    auto& d = machine().dac;
    d.readIndex = index;
    d.readComponent = 0;
}

void write_data(uint8_t value) {
    auto& d = machine().dac;
    d.rgb[d.writeIndex][d.writeComponent] = value & kComponentMask;
    if (++d.writeComponent == 3) {
        d.writeComponent = 0;
        ++d.writeIndex;  // uint8_t: 255 wraps to 0
    }
}

uint8_t read_data() {
    auto& d = machine().dac;
    const uint8_t value = d.rgb[d.readIndex][d.readComponent];
    if (++d.readComponent == 3) {
        d.readComponent = 0;
        ++d.readIndex;
    }
    return value;
}

uint8_t component(int index, int rgb) {
    // Folds arguments into range: component(261, 4) reads entry 5's green.
    return machine().dac.rgb[index & 0xFF][rgb % 3];
}

}  // namespace dac

}  // namespace host
