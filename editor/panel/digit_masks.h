// The seven-segment masks of the digit counters, shared by the editor and the pictures the
// generator draws counters into.
#pragma once

#include <cstdint>

namespace editor {

constexpr int kDigitCount = 10;
// Mask of digit d (0..9). Segment bits: 1 top, 2 upper right, 4 lower right, 8 bottom,
// 16 lower left, 32 middle, 64 upper left.
inline constexpr uint8_t kDigitMasks[kDigitCount] = {0x5F, 0x06, 0x3B, 0x2F, 0x66,
                                                     0x6D, 0x7D, 0x07, 0x7F, 0x6F};

}  // namespace editor
