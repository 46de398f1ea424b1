// A 256-colour PCX writer: 128-byte header, run-length coded 8-bit rows, palette at the end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace datagen {

inline constexpr int kPcxHeaderSize = 128;
inline constexpr uint8_t kPcxPaletteMarker = 0x0C;  // byte before the 768-byte palette
inline constexpr int kPcxMaxRun = 63;               // a run byte holds counts 1..63
inline constexpr uint8_t kPcxRunFlag = 0xC0;        // top two bits set mark a run byte

// Encodes a width x height picture (one palette index a pixel, row-major) with its palette of
// 256 colours as 8-bit red, green, blue (768 bytes) into a PCX file.
inline std::vector<uint8_t> encode_pcx(int width, int height, const std::vector<uint8_t>& pixels,
                                       const std::vector<uint8_t>& rgb) {
    std::vector<uint8_t> out(kPcxHeaderSize, 0);
    auto put16 = [&out](std::size_t at, int v) {
        out[at] = static_cast<uint8_t>(v & 0xFF);
        out[at + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
    };
    constexpr int kDpi = 72;
    const int bytesPerLine = (width + 1) & ~1;  // rows are padded to an even length
    out[0] = 0x0A;                              // manufacturer: ZSoft
    out[1] = 5;                                 // version 3.0 and later, with a palette
    out[2] = 1;                                 // run-length encoding
    out[3] = 8;                                 // bits per pixel and plane
    put16(4, 0);
    put16(6, 0);
    put16(8, width - 1);
    put16(10, height - 1);
    put16(12, kDpi);
    put16(14, kDpi);
    out[65] = 1;  // one colour plane
    put16(66, bytesPerLine);
    put16(68, 1);  // palette of colours, not greys
    for (int y = 0; y < height; ++y) {
        std::vector<uint8_t> row(pixels.begin() + static_cast<long>(y) * width,
                                 pixels.begin() + static_cast<long>(y + 1) * width);
        row.resize(static_cast<std::size_t>(bytesPerLine), 0);
        for (std::size_t x = 0; x < row.size();) {
            std::size_t run = 1;
            while (x + run < row.size() && row[x + run] == row[x] && run < kPcxMaxRun) ++run;
            if (run > 1 || (row[x] & kPcxRunFlag) == kPcxRunFlag)
                out.push_back(static_cast<uint8_t>(kPcxRunFlag | run));
            out.push_back(row[x]);
            x += run;
        }
    }
    out.push_back(kPcxPaletteMarker);
    out.insert(out.end(), rgb.begin(), rgb.end());
    return out;
}

}  // namespace datagen
