// The two full-screen picture formats the editor reads.
#pragma once

#include <cstdint>
#include <vector>

#include "bitmap.h"

namespace datagen {

// A raw screen file: the 768-byte palette block, then the 64000 pixels row by row.
std::vector<uint8_t> raw_screen_file(const std::vector<uint8_t>& palette, const Bitmap& picture);
// A planar picture file: the palette block, then planes 3, 2, 1, 0 of 16000 bytes each,
// byte 80r + j of plane p being pixel (4j + p, r).
std::vector<uint8_t> planar_picture_file(const std::vector<uint8_t>& palette,
                                         const Bitmap& picture);

}  // namespace datagen
