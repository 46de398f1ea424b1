// The 16-bit words of the file formats, stored low byte first.
#pragma once

#include <cstdint>

namespace formats {

// Writes `value` into out[0] (low byte) and out[1] (high byte).
inline void put_word(uint8_t* out, uint16_t value) {
    out[0] = static_cast<uint8_t>(value & 0xFF);
    out[1] = static_cast<uint8_t>(value >> 8);
}

// The word stored at in[0] (low byte) and in[1] (high byte).
inline uint16_t get_word(const uint8_t* in) {
    return static_cast<uint16_t>(in[0] | (in[1] << 8));
}

}  // namespace formats
