// The three zlib calls the PNG writer makes, for the browser build, which has no zlib.
// Deflate output here is "stored" blocks only: valid, uncompressed, byte-exact input.
#pragma once

#include <cstddef>
#include <cstdint>

using uLong = unsigned long;
using uLongf = unsigned long;
using uInt = unsigned int;
using Bytef = unsigned char;

constexpr int Z_OK = 0;
constexpr int Z_BUF_ERROR = -5;

// CRC-32 of `length` bytes at `data`, continuing from `crc` (0 to start).
uLong crc32(uLong crc, const Bytef* data, uInt length);
// The largest zlib stream compress2 makes of `sourceLength` bytes.
uLong compressBound(uLong sourceLength);
// A zlib stream of stored blocks of `source` into `dest`; `destLength` in: capacity, out:
// bytes written. `level` is ignored. Z_BUF_ERROR when `dest` is too small.
int compress2(Bytef* dest, uLongf* destLength, const Bytef* source, uLong sourceLength, int level);
