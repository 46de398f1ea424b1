// DAC components (6 bits) and the 8-bit levels a display shows for them, both ways. The
// host's display and the command-line tools use the same rule, so a colour exported by a
// tool looks exactly as it does on screen.
#pragma once

#include <cstdint>

#include "formats/blocks.h"

namespace formats {

constexpr int kMaxLevel = 255;  // 8-bit colour levels

// A 6-bit DAC component (0..63) as the 8-bit level shown on screen: round(v * 255 / 63).
constexpr uint8_t dac_to_8bit(uint8_t v6) {
    return static_cast<uint8_t>((v6 * kMaxLevel + kMaxComponent / 2) / kMaxComponent);
}

// The 6-bit DAC component nearest to an 8-bit level: round(v * 63 / 255); the inverse of
// dac_to_8bit on the levels it yields.
constexpr uint8_t dac_from_8bit(uint8_t v8) {
    return static_cast<uint8_t>((v8 * kMaxComponent + kMaxLevel / 2) / kMaxLevel);
}

}  // namespace formats
