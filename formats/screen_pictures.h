// The two full-screen picture files: a raw screen file (a Palette block, then the 64000
// pixels of the 320 x 200 screen row by row) and a planar picture file (a Palette block,
// then the four planes of the unchained screen, plane 3 first).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "formats/blocks.h"

namespace formats {

constexpr int kPictureWidth = 320;
constexpr int kPictureHeight = 200;
constexpr size_t kPicturePixels = size_t(kPictureWidth) * kPictureHeight;  // 64000
constexpr size_t kScreenFileBytes = kPaletteBytes + kPicturePixels;
constexpr int kPicturePlanes = 4;  // pixel x lies in plane x mod 4, byte x div 4 of its row
constexpr int kPlaneRowBytes = kPictureWidth / kPicturePlanes;          // 80
constexpr size_t kPicturePlaneBytes = kPicturePixels / kPicturePlanes;  // 16000
constexpr size_t kPlanarPictureBytes = kPaletteBytes + kPicturePixels;

// The planes in the order a planar picture file stores them.
inline constexpr int kPlaneFileOrder[kPicturePlanes] = {3, 2, 1, 0};

// A raw screen file of the Palette block `palette` and the kPicturePixels `pixels`.
std::vector<uint8_t> encode_raw_screen(const uint8_t* palette, const uint8_t* pixels);
// A planar picture file of the Palette block `palette` and the kPicturePixels `pixels`
// (row-major): byte 80r + j of plane p is pixel (4j + p, r).
std::vector<uint8_t> encode_planar_picture(const uint8_t* palette, const uint8_t* pixels);

}  // namespace formats
