/*
 * Reads, checks, writes and queries animation files for the tool. parse_animation lets
 * formats::decode_animation see only bytes that passed its checks. load_animation and
 * save_animation join it and the encoder to the file helpers, and the accessors below read fields
 * of a decoded animation.
 */
#include "tools/vka/animation_io.h"

#include "formats/little_endian.h"
#include "tools/vka/errors.h"
#include "tools/vka/file_io.h"

namespace vka {

formats::AnimationFile parse_animation(const std::string& name, const uint8_t* bytes,
                                       size_t length) {
    // The length check comes first so the count word read next lies inside the bytes. The count
    // check comes before animation_file_valid, so a foreign file is reported as not an animation
    // rather than as truncated; a count of 0 gives "frame count 0 is outside 1..30".
    if (length < formats::kAnimHeaderBytes)
        throw Failure(name + ": too short for an animation file (" + std::to_string(length) +
                      " bytes)");
    const int count = formats::get_word(bytes + formats::kAnimationCountAt);
    if (count < 1 || count > formats::kMaxAnimationFrames)
        throw Failure(name + ": frame count " + std::to_string(count) +
                      " is outside 1..30; not an animation file");
    if (!formats::animation_file_valid(bytes, length))
        throw Failure(name + ": truncated: " + std::to_string(count) + " frames need " +
                      std::to_string(formats::animation_file_bytes(count)) +
                      " bytes, the file has " + std::to_string(length));
    formats::AnimationFile animation;
    formats::decode_animation(bytes, animation);
    return animation;
}

formats::AnimationFile load_animation(const std::string& path) {
    // A little more than the largest animation, so trailing bytes do not make a file unreadable.
    constexpr size_t kMaxRead = 2 * formats::kMaxAnimFileBytes;
    const std::vector<uint8_t> bytes = read_file(path, kMaxRead);
    return parse_animation(path, bytes.data(), bytes.size());
}

void save_animation(const std::string& path, const formats::AnimationFile& animation) {
    // The buffer is sized for the largest file, then cut to the length encode_animation returns
    // for this animation.
    std::vector<uint8_t> bytes(formats::kMaxAnimFileBytes);
    bytes.resize(formats::encode_animation(animation, bytes.data()));
    write_file(path, bytes);
}

bool loops(const formats::AnimationFile& animation) {
    // The byte read as signed: 128..255 are negative and loop, 0..127 do not, e.g. 200 loops and
    // 100 does not.
    return static_cast<int8_t>(animation.loopByte) < 0;
}

const uint8_t* frame_pixels(const formats::AnimationFile& animation, int frame) {
    return animation.frames[size_t(frame)].data();
}

int shown_ms(const formats::AnimationFile& animation, int frame) {
    // Example: delay 80 and speed 20 show the frame for 100 ms; gif_of takes each frame's GIF
    // timing from this.
    return animation.delays[size_t(frame)] + animation.speed;
}

}  // namespace vka
