// Pictures read from image files, before they become frames: every pixel's colour and
// whether it shows, plus the stored palette indices when the file keeps them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/vka/colours.h"

namespace vka {

// The most pixels the readers accept, in one picture and in all the pictures of one import
// together: 30 frames at the largest export scale, with room to spare. Bigger files are
// refused before anything is allocated for them.
constexpr size_t kMaxPicturePixels = size_t(8) << 20;
constexpr int kMaxPictureSide = 16384;

// One picture, row by row.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Rgb> colours;      // width * height
    std::vector<uint8_t> opaque;   // 1 where the pixel shows, 0 where it is transparent
    std::vector<uint8_t> indices;  // the stored palette index of each pixel; empty for a
                                   // file that stores colours
    std::vector<Rgb> palette;      // the file's palette, when `indices` is filled
    int durationMs = -1;           // how long the picture shows; -1 when the file does not say
};

// Everything the tool takes from one image file.
struct DecodedImage {
    std::vector<Picture> pictures;    // one for a PNG, one per frame for a GIF
    std::string note;                 // the tool's timing note, when the file carries one
    std::optional<bool> loopForever;  // what the file says about repeating, if anything
};

}  // namespace vka
