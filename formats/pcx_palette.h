// The palette at the end of a 256-colour PCX picture: a marker byte, then 256 colours as
// 8-bit red, green, blue. The last 720 bytes are entries 16..255, which is all the editor
// takes from a PCX file.
#pragma once

#include <cstddef>
#include <cstdint>

#include "formats/file_header.h"

namespace formats {

constexpr uint8_t kPcxPaletteMarker = 0x0C;             // the byte before the 768-byte palette
constexpr size_t kPcxPaletteBytes = 768;                // 256 colours, 8-bit components
constexpr size_t kPcxUserTailBytes = kFileColourBytes;  // entries 16..255 at the file's end

// The user colours of the last kPcxUserTailBytes bytes of a PCX file: each 8-bit component
// loses its low two bits to become a DAC component.
UserColours decode_pcx_colours(const uint8_t* tail);

}  // namespace formats
