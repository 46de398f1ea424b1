// The start the editor's files share: animation (.VKA), palette (.PAL) and configuration
// (VELKO.CFG) files begin with the same signature, and .VKA and .PAL files follow it with
// the user colours, DAC entries 16..255.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "formats/blocks.h"

namespace formats {

constexpr size_t kSignatureBytes = 12;  // "1995 * RZ * ", no terminator, never compared
// The twelve signature bytes the editor's files begin with.
inline constexpr uint8_t kFileSignature[kSignatureBytes] = {0x31, 0x39, 0x39, 0x35, 0x20, 0x2A,
                                                            0x20, 0x52, 0x5A, 0x20, 0x2A, 0x20};
constexpr int kFirstFileColour = 16;                // files carry DAC entries 16..255
constexpr size_t kFileColourBytes = 720;            // DAC entries 16..255, three bytes each
constexpr size_t kFileColoursAt = kSignatureBytes;  // where the colours stand in both file kinds
// Where entry 16's red byte stands in a Palette block: the file's colours are that block's
// bytes 45..764.
constexpr size_t kPaletteUserBytesAt = palette_offset(kFirstFileColour);

// The user colours as the files hold them: entries 16..255, red, green, blue, 0..63 each.
using UserColours = std::array<uint8_t, kFileColourBytes>;

// The user colours of the Palette block `palette` (kPaletteBytes).
UserColours user_colours_of(const uint8_t* palette);
// Puts `colours` into bytes 45..764 of the Palette block `palette`; the rest stays.
void put_user_colours(const UserColours& colours, uint8_t* palette);

}  // namespace formats
