/*
 * Encodes and decodes VELKO.CFG: the signature, three 40-byte directory fields at 12, 52 and 92,
 * and the speed word at 132. Decoding takes only the bytes a possibly short file holds and keeps
 * the rest of `file` as it was.
 */
#include "formats/config_file.h"

#include <algorithm>
#include <cstring>

#include "formats/little_endian.h"

namespace formats {

namespace {

constexpr size_t kSpeedBytes = 2;

// The directory fields in file order.
constexpr char (ConfigFile::*kDirFields[kConfigDirFields])[kConfigDirBytes] = {
    &ConfigFile::palDir, &ConfigFile::animDir, &ConfigFile::pcxDir};

// Copies the part of bytes at..at + count that lies before `length` into `to`.
void take_covered(const uint8_t* bytes, size_t length, size_t at, size_t count, void* to) {
    // Example: with length 60, the field at 52 takes 8 bytes and the field at 92 takes none.
    if (length <= at) return;
    std::memcpy(to, bytes + at, std::min(count, length - at));
}

}  // namespace

size_t encode_config(const ConfigFile& file, uint8_t* out) {
    std::memcpy(out, kFileSignature, kSignatureBytes);
    size_t at = kSignatureBytes;
    for (auto field : kDirFields) {
        std::memcpy(out + at, file.*field, kConfigDirBytes);
        at += kConfigDirBytes;
    }
    put_word(out + kConfigSpeedAt, static_cast<uint16_t>(file.mouseSpeed));
    return kConfigBytes;
}

void decode_config(const uint8_t* bytes, size_t length, ConfigFile& file) {
    size_t at = kSignatureBytes;
    for (auto field : kDirFields) {
        take_covered(bytes, length, at, kConfigDirBytes, file.*field);
        at += kConfigDirBytes;
    }
    // The old speed is stored into the buffer first, so a file ending inside the word (length 133)
    // changes only the low byte; 0xFFFF reads back as -1.
    uint8_t speed[kSpeedBytes];
    put_word(speed, static_cast<uint16_t>(file.mouseSpeed));
    take_covered(bytes, length, kConfigSpeedAt, kSpeedBytes, speed);
    file.mouseSpeed = static_cast<int16_t>(get_word(speed));
}

}  // namespace formats
