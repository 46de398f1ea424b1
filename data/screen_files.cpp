/*
 * Turns a palette block and a screen Bitmap into file bytes. raw_screen_file appends the pixels
 * row by row. planar_picture_file appends four planes, highest first, each holding every fourth
 * pixel of each row.
 */
#include "screen_files.h"

namespace datagen {
namespace {

constexpr int kPlanes = 4;
constexpr int kPlaneRowBytes = kScreenWidth / kPlanes;

}  // namespace

std::vector<uint8_t> raw_screen_file(const std::vector<uint8_t>& palette, const Bitmap& picture) {
    std::vector<uint8_t> bytes(palette);
    bytes.insert(bytes.end(), picture.pixels.begin(), picture.pixels.end());
    return bytes;
}

std::vector<uint8_t> planar_picture_file(const std::vector<uint8_t>& palette,
                                         const Bitmap& picture) {
    std::vector<uint8_t> bytes(palette);
    // Plane 3 comes first. Within a plane, byte j of row r is pixel (4j + plane, r); for example,
    // plane 3, row 0, byte 1 is pixel (7, 0).
    for (int plane = kPlanes - 1; plane >= 0; --plane)
        for (int r = 0; r < kScreenHeight; ++r)
            for (int j = 0; j < kPlaneRowBytes; ++j)
                bytes.push_back(picture.at(kPlanes * j + plane, r));
    return bytes;
}

}  // namespace datagen
