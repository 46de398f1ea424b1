// PNG files through libpng: writing indexed pictures with their palette, reading any PNG
// as a picture. Both work on byte buffers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/vka/colours.h"
#include "tools/vka/picture.h"

namespace vka {

// An 8-bit indexed picture as the PNG writer takes it.
struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height palette indices
    ShownPalette palette{};
    bool transparentZero = false;  // entry 0 is stored as fully transparent
    std::string comment;           // stored as a "Comment" text chunk when not empty
};

// The PNG file of `picture` (colour type 3, bit depth 8, all 256 palette entries). Throws
// Failure when libpng refuses it.
std::vector<uint8_t> encode_png(const IndexedPicture& picture);

// The picture in the PNG `bytes`, with its palette indices when it is an indexed PNG and the
// text of a "Comment" chunk as the note. Throws Failure starting with `name` when the bytes
// are not a whole PNG or it is larger than kMaxPicturePixels.
DecodedImage decode_png(const std::string& name, const uint8_t* bytes, size_t length);

}  // namespace vka
