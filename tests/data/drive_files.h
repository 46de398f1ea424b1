// Reading the generated data files of the test drive, and screens put together from them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "editor/layout.h"

namespace data_test {

inline constexpr int kWidth = 320;        // screen width in pixels
inline constexpr int kHeight = 200;       // screen height in pixels
inline constexpr int kPaletteSize = 768;  // the palette block ahead of the pixels
inline constexpr int kFirstGlyph = 33;    // the font's first record is character 33
inline constexpr int kGlyphRecord = 9;    // eight row bytes and a signed advance

// The bytes of VELKO\<name> on the test drive; empty when it cannot be read.
inline std::vector<uint8_t> read_drive_file(const std::string& name) {
    std::ifstream in(std::string(VELKO_TEST_DRIVE) + "/VELKO/" + name, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), {});
}

// A glyph of the panel font: how far it moves the pen and how wide its ink is.
struct GlyphSize {
    int advance = 0;
    int inkWidth = 0;  // columns from the pen to the rightmost ink column, inclusive
};

// The size of character `ch`'s record in the font file `font`.
inline GlyphSize glyph_size(const std::vector<uint8_t>& font, int ch) {
    const size_t at = static_cast<size_t>((ch - kFirstGlyph) * kGlyphRecord);
    GlyphSize size;
    size.advance = static_cast<int8_t>(font[at + 8]);
    for (int row = 0; row < 8; ++row)
        for (int k = 0; k < 8; ++k)
            if (font[at + static_cast<size_t>(row)] & (1 << k))
                size.inkWidth = std::max(size.inkWidth, k + 1);
    return size;
}

// A 320 x 200 screen of palette indices.
struct Screen {
    std::vector<uint8_t> pixels = std::vector<uint8_t>(kWidth * kHeight, 0);
    // Colour at (x, y), which must lie on the screen.
    uint8_t at(int x, int y) const { return pixels[static_cast<size_t>(y * kWidth + x)]; }
};

// The screen of a raw screen file (palette block, then 64000 pixels).
inline Screen raw_screen(const std::vector<uint8_t>& file) {
    Screen s;
    if (file.size() >= kPaletteSize + s.pixels.size())
        std::copy(file.begin() + kPaletteSize, file.begin() + kPaletteSize + 64000,
                  s.pixels.begin());
    return s;
}

// `base` with a box picture cut from `sheet` and restored where the editor shows it.
inline Screen with_box(const Screen& base, const Screen& sheet,
                       const editor::layout::BoxPicture& box) {
    Screen s = base;
    for (int y = 0; y < box.height; ++y)
        for (int x = 0; x < box.width; ++x)
            s.pixels[static_cast<size_t>((box.shown.y + y) * kWidth + box.shown.x + x)] =
                sheet.at(box.cut.x + x, box.cut.y + y);
    return s;
}

}  // namespace data_test
