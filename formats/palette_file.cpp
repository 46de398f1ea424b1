/*
 * Builds and reads 732-byte .PAL images: the 12-byte signature, then the 720 user-colour bytes.
 * Decoding copies bytes 12..731 and does not compare the signature.
 */
#include "formats/palette_file.h"

#include <cstring>

namespace formats {

size_t encode_palette(const UserColours& colours, uint8_t* out) {
    std::memcpy(out, kFileSignature, kSignatureBytes);
    std::memcpy(out + kFileColoursAt, colours.data(), kFileColourBytes);
    return kPaletteFileBytes;
}

UserColours decode_palette(const uint8_t* bytes) {
    UserColours colours;
    std::memcpy(colours.data(), bytes + kFileColoursAt, kFileColourBytes);
    return colours;
}

}  // namespace formats
