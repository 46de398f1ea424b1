/*
 * Builds zlib-format streams without compressing anything: compress2 writes a two-byte header,
 * then the input cut into stored deflate blocks of at most 65535 bytes, then a big-endian Adler-32
 * trailer. crc32 is a table-driven CRC-32 over the same reflected polynomial. compress2 refuses
 * any buffer smaller than compressBound, so its writes stay inside dest.
 */
#include "zlib/zlib.h"

#include <array>
#include <cstring>

namespace {

constexpr uLong kCrcPolynomial = 0xEDB88320UL;
constexpr uLong kAdlerModulus = 65521;
constexpr uLong kMaxStoredBlock = 65535;  // a stored block's 16-bit length field
constexpr uLong kBlockHeader = 5;         // final flag byte, LEN, NLEN
constexpr uLong kStreamHeader = 2;        // CMF, FLG
constexpr uLong kStreamTrailer = 4;       // Adler-32
constexpr Bytef kCmfDeflate32K = 0x78;    // deflate, 32 KB window
constexpr Bytef kFlgNoDictionary = 0x01;  // (0x78 * 256 + 0x01) is a multiple of 31

// Built once, on the first call; each entry is the CRC of one byte value after eight shift steps.
const std::array<uLong, 256>& crc_table() {
    static const std::array<uLong, 256> table = [] {
        std::array<uLong, 256> t{};
        for (uLong n = 0; n < 256; ++n) {
            uLong c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? kCrcPolynomial ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

// Reducing after every byte keeps a and b below 65521; b goes in the high 16 bits.
uLong adler32(const Bytef* data, uLong length) {
    uLong a = 1, b = 0;
    for (uLong i = 0; i < length; ++i) {
        a = (a + data[i]) % kAdlerModulus;
        b = (b + a) % kAdlerModulus;
    }
    return (b << 16) | a;
}

}  // namespace

uLong crc32(uLong crc, const Bytef* data, uInt length) {
    if (!data) return 0;
    const auto& table = crc_table();
    // Inverting before and after lets calls chain: crc32(crc32(0, a), b) is the CRC of a followed
    // by b.
    crc ^= 0xFFFFFFFFUL;
    for (uInt i = 0; i < length; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFUL;
}

uLong compressBound(uLong sourceLength) {
    // For 100000 bytes: 2 blocks, so 2 + 100000 + 10 + 4 = 100016. Zero bytes still count one
    // block, matching the empty final block that compress2 writes.
    const uLong blocks = sourceLength / kMaxStoredBlock + 1;
    return kStreamHeader + sourceLength + blocks * kBlockHeader + kStreamTrailer;
}

int compress2(Bytef* dest, uLongf* destLength, const Bytef* source, uLong sourceLength, int) {
    if (*destLength < compressBound(sourceLength)) return Z_BUF_ERROR;
    Bytef* out = dest;
    *out++ = kCmfDeflate32K;
    *out++ = kFlgNoDictionary;
    uLong left = sourceLength;
    const Bytef* in = source;
    // A do loop, so empty input still gives one final stored block with LEN 0.
    do {
        const uLong n = left < kMaxStoredBlock ? left : kMaxStoredBlock;
        left -= n;
        *out++ = left == 0 ? 1 : 0;  // BFINAL on the last block, BTYPE 00 (stored)
        *out++ = static_cast<Bytef>(n & 0xFF);
        *out++ = static_cast<Bytef>(n >> 8);
        *out++ = static_cast<Bytef>(~n & 0xFF);
        *out++ = static_cast<Bytef>((~n >> 8) & 0xFF);
        if (n) std::memcpy(out, in, n);
        out += n;
        in += n;
    } while (left > 0);
    const uLong adler = adler32(source, sourceLength);
    for (int shift = 24; shift >= 0; shift -= 8) *out++ = static_cast<Bytef>(adler >> shift);
    *destLength = static_cast<uLongf>(out - dest);
    return Z_OK;
}
