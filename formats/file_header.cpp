/*
 * Copies the 720 user-colour bytes between a Palette block's bytes 45..764 and a UserColours
 * array; entries 1..15 and the block's last three bytes are never touched.
 */
#include "formats/file_header.h"

#include <cstring>

namespace formats {

UserColours user_colours_of(const uint8_t* palette) {
    UserColours colours;
    std::memcpy(colours.data(), palette + kPaletteUserBytesAt, kFileColourBytes);
    return colours;
}

void put_user_colours(const UserColours& colours, uint8_t* palette) {
    std::memcpy(palette + kPaletteUserBytesAt, colours.data(), kFileColourBytes);
}

}  // namespace formats
