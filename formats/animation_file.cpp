/*
 * Encodes, validates and decodes .VKA bytes: a 737-byte header (signature, user colours, frame
 * count at 732, speed at 734, loop byte at 736), then one 802-byte record per frame.
 * decode_animation trusts its input, so the reader must pass the bytes through
 * animation_file_valid first.
 */
#include "formats/animation_file.h"

#include <cstring>

#include "formats/little_endian.h"

namespace formats {

size_t encode_animation(const AnimationFile& file, uint8_t* out) {
    std::memcpy(out, kFileSignature, kSignatureBytes);
    std::memcpy(out + kFileColoursAt, file.colours.data(), kFileColourBytes);
    put_word(out + kAnimationCountAt, file.frameCount);
    put_word(out + kAnimationSpeedAt, file.speed);
    out[kAnimationLoopAt] = file.loopByte;
    uint8_t* record = out + kAnimHeaderBytes;
    // Records follow the header back to back; for example, 2 frames end at 737 + 2 * 802 = 2341
    // bytes, and `out` must hold that many.
    for (int i = 0; i < file.frameCount; ++i, record += kFrameRecordBytes) {
        put_word(record, file.delays[i]);
        std::memcpy(record + kFrameDelayBytes, file.frames[i].data(), kFrameBytes);
    }
    return animation_file_bytes(file.frameCount);
}

bool animation_file_valid(const uint8_t* bytes, size_t length) {
    if (length < kAnimHeaderBytes) return false;
    const uint16_t count = get_word(bytes + kAnimationCountAt);
    // A count of 0 or above 30 is refused before the length check, which then requires every
    // promised record.
    return count >= 1 && count <= kMaxAnimationFrames && length >= animation_file_bytes(count);
}

void decode_animation(const uint8_t* bytes, AnimationFile& file) {
    std::memcpy(file.colours.data(), bytes + kFileColoursAt, kFileColourBytes);
    file.frameCount = get_word(bytes + kAnimationCountAt);
    file.speed = get_word(bytes + kAnimationSpeedAt);
    file.loopByte = bytes[kAnimationLoopAt];
    const uint8_t* record = bytes + kAnimHeaderBytes;
    for (int i = 0; i < file.frameCount; ++i, record += kFrameRecordBytes) {
        file.delays[i] = get_word(record);
        std::memcpy(file.frames[i].data(), record + kFrameDelayBytes, kFrameBytes);
    }
}

}  // namespace formats
