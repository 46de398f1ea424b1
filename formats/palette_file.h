// Palette files (.PAL): the signature and the user colours, nothing else.
#pragma once

#include <cstddef>
#include <cstdint>

#include "formats/file_header.h"

namespace formats {

constexpr size_t kPaletteFileBytes = kSignatureBytes + kFileColourBytes;  // 732

// Writes the palette file of `colours` into `out` (kPaletteFileBytes); returns its length.
size_t encode_palette(const UserColours& colours, uint8_t* out);
// The colours of a palette file of at least kPaletteFileBytes bytes; later bytes are ignored.
UserColours decode_palette(const uint8_t* bytes);

}  // namespace formats
