// The parts the editor's files share: animation (.VKA), palette (.PAL) and configuration
// files begin with the same signature, and .VKA and .PAL carry the user colours alike.
// Read by the editor, the game and the data generator.
#pragma once

#include <cstddef>
#include <cstdint>

#include "screen/blocks.h"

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
constexpr size_t kPaletteFileBytes = kSignatureBytes + kFileColourBytes;  // 732
constexpr size_t kAnimHeaderBytes = 737;   // signature, colours, count, speed, loop flag
constexpr size_t kFrameRecordBytes = 802;  // a delay word and a Frame block
