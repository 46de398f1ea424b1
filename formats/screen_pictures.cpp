/*
 * Builds the two full-screen picture files, each a 768-byte Palette block followed by 64000 bytes.
 * The raw file copies the pixels row by row, while the planar file regroups them by plane.
 */
#include "formats/screen_pictures.h"

#include <algorithm>

namespace formats {

std::vector<uint8_t> encode_raw_screen(const uint8_t* palette, const uint8_t* pixels) {
    std::vector<uint8_t> bytes(kScreenFileBytes);
    std::copy(palette, palette + kPaletteBytes, bytes.begin());
    std::copy(pixels, pixels + kPicturePixels, bytes.begin() + kPaletteBytes);
    return bytes;
}

std::vector<uint8_t> encode_planar_picture(const uint8_t* palette, const uint8_t* pixels) {
    std::vector<uint8_t> bytes(kPlanarPictureBytes);
    std::copy(palette, palette + kPaletteBytes, bytes.begin());
    size_t at = kPaletteBytes;
    // Plane 3 comes first, so the first pixel bytes are (3, 0), (7, 0), and so on; each plane
    // holds 200 rows of 80 bytes.
    for (const int plane : kPlaneFileOrder)
        for (int r = 0; r < kPictureHeight; ++r)
            for (int j = 0; j < kPlaneRowBytes; ++j)
                bytes[at++] =
                    pixels[size_t(r) * kPictureWidth + size_t(kPicturePlanes * j + plane)];
    return bytes;
}

}  // namespace formats
