/*
 * Encodes and decodes the animation and palette file layouts in memory buffers. Both start with
 * the signature and the user colours of the Palette block; an animation file adds a frame count,
 * speed and loop flag at fixed offsets, then one record per frame holding a delay word and that
 * frame's bytes. decode_animation reads as many records as the stored count says, so a buffer
 * should pass animation_file_valid first.
 */
#include "editor/anim_file_format.h"

#include <algorithm>
#include <cstring>

#include "editor/frame_commands.h"
#include "screen/blocks.h"

namespace {

constexpr size_t kCountAt = 732;
constexpr size_t kSpeedAt = 734;
constexpr size_t kLoopAt = 736;
// Drops the two low bits of each component, so 255 becomes 63 and 252 becomes 63 too.
constexpr int kPcxComponentShift = 2;  // 8-bit PCX components to the DAC's 6 bits

// Words are stored low byte first: 0x1234 is written as 0x34, 0x12.
void put_word(uint8_t* out, uint16_t value) {
    out[0] = static_cast<uint8_t>(value & 0xFF);
    out[1] = static_cast<uint8_t>(value >> 8);
}

uint16_t get_word(const uint8_t* in) {
    return static_cast<uint16_t>(in[0] | (in[1] << 8));
}

// The returned offset, just past the colours, is a whole palette file's length; encode_animation
// ignores it because its fields sit at fixed offsets.
size_t put_header(const uint8_t* palette, uint8_t* out) {
    std::memcpy(out, kFileSignature, kSignatureBytes);
    std::memcpy(out + kFileColoursAt, palette + kPaletteUserBytesAt, kFileColourBytes);
    return kFileColoursAt + kFileColourBytes;
}

}  // namespace

size_t encode_animation(const Animation& anim, const uint8_t* palette, uint8_t* out) {
    put_header(palette, out);
    put_word(out + kCountAt, anim.frameCount);
    put_word(out + kSpeedAt, anim.speed);
    out[kLoopAt] = static_cast<uint8_t>(anim.loopFlag);
    uint8_t* record = out + kAnimHeaderBytes;
    // Frames and delays are indexed from 1, so slot 0 of each array is never written.
    for (int i = 1; i <= anim.frameCount; ++i, record += kFrameRecordBytes) {
        put_word(record, anim.delays[i]);
        std::memcpy(record + 2, anim.frames[i], kFrameBytes);
    }
    return animation_file_bytes(anim.frameCount);
}

bool animation_file_valid(const uint8_t* bytes, size_t length) {
    if (length < kAnimHeaderBytes) return false;
    const uint16_t count = get_word(bytes + kCountAt);
    // A count of 0 or above kMaxFrames is rejected before the length it implies is checked.
    return count >= 1 && count <= kMaxFrames && length >= animation_file_bytes(count);
}

void decode_animation(const uint8_t* bytes, Animation& anim, uint8_t* palette) {
    decode_palette(bytes, palette);
    anim.frameCount = get_word(bytes + kCountAt);
    anim.speed = std::min(get_word(bytes + kSpeedAt), kMaxDelay);
    // The byte is read as signed: 0x80..0xFF give -1, every other value, 0 included, gives 1.
    anim.loopFlag = static_cast<int8_t>(bytes[kLoopAt]) < 0 ? -1 : 1;
    const uint8_t* record = bytes + kAnimHeaderBytes;
    for (int i = 1; i <= anim.frameCount; ++i, record += kFrameRecordBytes) {
        anim.delays[i] = std::min(get_word(record), kMaxDelay);
        std::memcpy(anim.frames[i], record + 2, kFrameBytes);
    }
}

size_t encode_palette(const uint8_t* palette, uint8_t* out) {
    return put_header(palette, out);
}

void decode_palette(const uint8_t* bytes, uint8_t* palette) {
    std::memcpy(palette + kPaletteUserBytesAt, bytes + kFileColoursAt, kFileColourBytes);
}

void decode_pcx_colours(const uint8_t* tail, uint8_t* palette) {
    for (size_t i = 0; i < kFileColourBytes; ++i)
        palette[kPaletteUserBytesAt + i] = static_cast<uint8_t>(tail[i] >> kPcxComponentShift);
}

// The copy runs up to kPaletteRefreshEnd, past the last colour a file holds.
void copy_user_colours(const uint8_t* from, uint8_t* to) {
    std::memcpy(to + kPaletteUserBytesAt, from + kPaletteUserBytesAt,
                kPaletteRefreshEnd - kPaletteUserBytesAt);
}
