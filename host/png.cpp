/*
 * Scales pictures by nearest neighbour and writes them as 8-bit RGB PNG files. write_png() marks
 * each row with filter type none and deflates all rows into one IDAT chunk through zlib. It then
 * frames the signature and the IHDR, IDAT and IEND chunks with their lengths and CRCs, and writes
 * the file under a temporary name before renaming it into place.
 */
#include "png.h"

#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <vector>

namespace host {

namespace {

constexpr int kPresentWidth = 960;
constexpr int kPresentHeight = 720;

void put32(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v >> 24));
    out.push_back(static_cast<uint8_t>(v >> 16));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    put32(out, static_cast<uint32_t>(data.size()));
    // The CRC covers the chunk type and data but not the length, so it starts right after the
    // length field.
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uint32_t crc =
        static_cast<uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(out.size() - start)));
    put32(out, crc);
}

}  // namespace

Picture scale_frame(const Picture& frame, int width, int height) {
    Picture out;
    out.width = width;
    out.height = height;
    out.rgb.resize(size_t(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        // Floor of y * source height / height: 200 rows shown as 720 map row 719 to 199, and each
        // source row repeats 3 or 4 times.
        const int sy = y * frame.height / height;
        for (int x = 0; x < width; ++x) {
            const int sx = x * frame.width / width;
            const uint8_t* s = &frame.rgb[(size_t(sy) * frame.width + sx) * 3];
            uint8_t* d = &out.rgb[(size_t(y) * width + x) * 3];
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
        }
    }
    return out;
}

Picture present_4x3(const Picture& frame) {
    return scale_frame(frame, kPresentWidth, kPresentHeight);
}

bool write_png(const std::string& path, const Picture& frame) {
    std::vector<uint8_t> raw;
    raw.reserve(size_t(frame.height) * (frame.width * 3 + 1));
    for (int y = 0; y < frame.height; ++y) {
        raw.push_back(0);  // filter: none
        const uint8_t* row = &frame.rgb[size_t(y) * frame.width * 3];
        raw.insert(raw.end(), row, row + size_t(frame.width) * 3);
    }
    // compressBound gives room for the worst case; compress2 then sets packedSize to the bytes
    // actually used, at compression level 6.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) !=
        Z_OK)
        return false;
    packed.resize(packedSize);

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    put32(header, static_cast<uint32_t>(frame.width));
    put32(header, static_cast<uint32_t>(frame.height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter, no interlace
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", packed);
    chunk(png, "IEND", {});

    // Writing to path + ".part" and renaming afterwards means path only ever receives a complete
    // file; a rename error returns false and leaves the temporary file in place.
    const std::string temporary = path + ".part";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
    const bool closed = std::fclose(file) == 0;
    std::error_code ec;
    if (!written || !closed) {
        std::filesystem::remove(temporary, ec);
        return false;
    }
    std::filesystem::rename(temporary, path, ec);
    return !ec;
}

}  // namespace host
