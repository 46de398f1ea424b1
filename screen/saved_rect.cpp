/*
 * Saves a screen rectangle into a caller-owned buffer as a little-endian width word, a height word
 * and the packed rows. restore_rect reads the size back from those words, so it needs only a
 * top-left corner and can put the copy anywhere.
 */
#include "saved_rect.h"

#include "screen_memory.h"

namespace screen {

namespace {

// Low byte first: a width of 300 (0x012C) is stored as 0x2C, 0x01.
void put_word(uint8_t* at, uint16_t value) {
    at[0] = static_cast<uint8_t>(value & 0xFF);
    at[1] = static_cast<uint8_t>(value >> 8);
}

uint16_t get_word(const uint8_t* at) {
    return static_cast<uint16_t>(at[0] | (at[1] << 8));
}

}  // namespace

void save_rect(uint16_t x, uint16_t y, uint16_t width, uint16_t height, uint8_t* rect) {
    put_word(rect, width);
    put_word(rect + 2, height);
    uint8_t* pixels = rect + kSavedRectHeader;
    for (int row = 0; row < height; ++row)
        screen_read_run(screen_offset(x, static_cast<uint16_t>(y + row)),
                        pixels + size_t(row) * width, width);
}

void restore_rect(uint16_t x, uint16_t y, const uint8_t* rect) {
    const uint16_t width = get_word(rect);
    const uint16_t height = get_word(rect + 2);
    const uint8_t* pixels = rect + kSavedRectHeader;
    for (int row = 0; row < height; ++row)
        screen_write_run(screen_offset(x, static_cast<uint16_t>(y + row)),
                         pixels + size_t(row) * width, width);
}

}  // namespace screen
