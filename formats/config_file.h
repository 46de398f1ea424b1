// The configuration file (VELKO.CFG): the signature, three 40-byte directory fields
// (palettes, animations, PCX pictures, each a NUL-terminated DOS path) and the mouse speed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "formats/file_header.h"

namespace formats {

constexpr char kConfigFileName[] = "VELKO.CFG";
constexpr size_t kConfigDirBytes = 40;  // one directory field, terminator included
constexpr size_t kConfigDirFields = 3;
constexpr size_t kConfigSpeedAt = kSignatureBytes + kConfigDirFields * kConfigDirBytes;  // 132
constexpr size_t kConfigBytes = kConfigSpeedAt + 2;                                      // 134

// The content of a configuration file, in file order.
struct ConfigFile {
    char palDir[kConfigDirBytes] = {};
    char animDir[kConfigDirBytes] = {};
    char pcxDir[kConfigDirBytes] = {};
    int16_t mouseSpeed = 0;
};

// Writes `file` into `out` (kConfigBytes); returns kConfigBytes.
size_t encode_config(const ConfigFile& file, uint8_t* out);
// Takes what the `length` bytes of a configuration file hold into `file`: a short file
// changes only the fields, or the parts of a field, it covers; nothing is checked.
void decode_config(const uint8_t* bytes, size_t length, ConfigFile& file);

}  // namespace formats
