// A plain PCX reader for checking what the generator writes.
#pragma once

#include <cstdint>
#include <vector>

namespace data_test {

// A decoded 256-colour PCX picture; `ok` is false when the file is not one.
struct PcxPicture {
    bool ok = false;
    int width = 0;
    int height = 0;
    int bytesPerLine = 0;
    std::vector<uint8_t> pixels;   // width x height, padding dropped
    std::vector<uint8_t> padding;  // the padding bytes of every row, in order
    std::vector<uint8_t> palette;  // 768 bytes, 8-bit components
};

// Decodes a run-length coded 8-bit single-plane PCX file with its palette at the end.
inline PcxPicture decode_pcx(const std::vector<uint8_t>& f) {
    constexpr size_t kHeader = 128;
    constexpr size_t kTail = 769;
    PcxPicture p;
    if (f.size() < kHeader + kTail || f[0] != 0x0A || f[2] != 1 || f[3] != 8 || f[65] != 1)
        return p;
    auto get16 = [&f](size_t at) { return f[at] | (f[at + 1] << 8); };
    p.width = get16(8) - get16(4) + 1;
    p.height = get16(10) - get16(6) + 1;
    p.bytesPerLine = get16(66);
    if (f[f.size() - kTail] != 0x0C) return p;
    const size_t end = f.size() - kTail;
    size_t at = kHeader;
    std::vector<uint8_t> rows;
    const size_t total = static_cast<size_t>(p.bytesPerLine) * static_cast<size_t>(p.height);
    while (rows.size() < total && at < end) {
        uint8_t b = f[at++];
        size_t count = 1;
        if ((b & 0xC0) == 0xC0) {
            count = b & 0x3F;
            if (at >= end) return p;
            b = f[at++];
        }
        // A run never reaches into the next row.
        if ((rows.size() % p.bytesPerLine) + count > static_cast<size_t>(p.bytesPerLine)) return p;
        rows.insert(rows.end(), count, b);
    }
    if (rows.size() != total || at != end) return p;
    for (int y = 0; y < p.height; ++y) {
        const auto row = rows.begin() + static_cast<long>(y) * p.bytesPerLine;
        p.pixels.insert(p.pixels.end(), row, row + p.width);
        p.padding.insert(p.padding.end(), row + p.width, row + p.bytesPerLine);
    }
    p.palette.assign(f.end() - 768, f.end());
    p.ok = true;
    return p;
}

}  // namespace data_test
