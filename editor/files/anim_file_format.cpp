/*
 * Converts between the editor's Animation, whose frames and delays are indexed from 1, and the
 * formats library's AnimationFile, whose arrays start at 0, and moves the user colours between a
 * Palette block and the file. Values going into the file are copied unchanged, while values coming
 * back are clamped to kMaxDelay.
 */
#include "editor/files/anim_file_format.h"

#include <algorithm>
#include <cstring>

#include "editor/frames/frame_commands.h"
#include "formats/blocks.h"

namespace editor {

namespace {
constexpr int8_t kLoop = -1;
constexpr int8_t kOnce = 1;
}  // namespace

formats::AnimationFile to_animation_file(const Animation& anim, const uint8_t* palette) {
    formats::AnimationFile file;
    file.colours = formats::user_colours_of(palette);
    file.frameCount = anim.frameCount;
    file.speed = anim.speed;
    file.loopByte = static_cast<uint8_t>(anim.loopFlag);
    // Animation frame i goes to file slot i - 1, so frame 1 fills frames[0] and frame frameCount
    // fills the last slot used.
    for (int i = 1; i <= anim.frameCount; ++i) {
        file.delays[i - 1] = anim.delays[i];
        std::memcpy(file.frames[i - 1].data(), anim.frames[i], formats::kFrameBytes);
    }
    return file;
}

void take_animation_file(const formats::AnimationFile& file, Animation& anim, uint8_t* palette) {
    formats::put_user_colours(file.colours, palette);
    anim.frameCount = file.frameCount;
    // A speed above kMaxDelay in the file is stored as kMaxDelay.
    anim.speed = std::min(file.speed, kMaxDelay);
    // The byte is read as signed, so 0xFF gives -1 and loops, while 0 or 5 give kOnce.
    anim.loopFlag = static_cast<int8_t>(file.loopByte) < 0 ? kLoop : kOnce;
    for (int i = 1; i <= anim.frameCount; ++i) {
        anim.delays[i] = std::min(file.delays[i - 1], kMaxDelay);
        std::memcpy(anim.frames[i], file.frames[i - 1].data(), formats::kFrameBytes);
    }
}

void copy_user_colours(const uint8_t* from, uint8_t* to) {
    std::memcpy(to + formats::kPaletteUserBytesAt, from + formats::kPaletteUserBytesAt,
                kPaletteRefreshEnd - formats::kPaletteUserBytesAt);
}

}  // namespace editor
