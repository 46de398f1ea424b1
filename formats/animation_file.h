// Animation files (.VKA): the signature, the user colours, the frame count, the speed and the
// loop flag, then one record per frame (a delay word and a Frame block). Encoding, checking
// and decoding work on plain bytes and a plain struct, so the editor, the generator and
// command-line tools share them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "formats/blocks.h"
#include "formats/file_header.h"

namespace formats {

constexpr int kMaxAnimationFrames = 30;
constexpr size_t kAnimationCountAt = kFileColoursAt + kFileColourBytes;  // 732: frame count
constexpr size_t kAnimationSpeedAt = kAnimationCountAt + 2;              // 734: speed word
constexpr size_t kAnimationLoopAt = kAnimationSpeedAt + 2;               // 736: loop byte
constexpr size_t kAnimHeaderBytes = kAnimationLoopAt + 1;                // 737
constexpr size_t kFrameDelayBytes = 2;  // a record's delay word, before its Frame block
constexpr size_t kFrameRecordBytes = kFrameDelayBytes + kFrameBytes;  // 802
constexpr uint8_t kLoopForever = 0xFF;  // loop byte of an animation that repeats (-1)
constexpr uint8_t kPlayOnce = 0x01;     // loop byte of an animation that plays once (1)

// Bytes of an animation file holding `frameCount` frames.
constexpr size_t animation_file_bytes(int frameCount) {
    return kAnimHeaderBytes + kFrameRecordBytes * size_t(frameCount);
}
constexpr size_t kMaxAnimFileBytes = animation_file_bytes(kMaxAnimationFrames);

// One animation file's content, as stored: nothing is checked or tamed here.
struct AnimationFile {
    UserColours colours{};         // DAC entries 16..255
    uint16_t frameCount = 1;       // 1..30 in a valid file
    uint16_t speed = 0;            // ms added after every frame
    uint8_t loopByte = kPlayOnce;  // negative as a signed byte: loop; otherwise play once
    std::array<uint16_t, kMaxAnimationFrames> delays{};  // ms of frames 1..frameCount
    // Frame blocks of frames 1..frameCount; the first 784 bytes are the 28 x 28 picture.
    std::array<std::array<uint8_t, kFrameBytes>, kMaxAnimationFrames> frames{};
};

// Writes `file` (frameCount 1..30) into `out` (room for kMaxAnimFileBytes); returns its length.
size_t encode_animation(const AnimationFile& file, uint8_t* out);
// True when the `length` bytes hold a frame count of 1..30 and every frame record it
// promises; bytes after the last record do not matter.
bool animation_file_valid(const uint8_t* bytes, size_t length);
// Takes the fields of a valid animation file (see animation_file_valid) into `file`; frames
// and delays beyond its frame count are left as they were.
void decode_animation(const uint8_t* bytes, AnimationFile& file);

}  // namespace formats
