// Inserting a blank frame before the current one and deleting the current one. Both move
// the pictures (bytes 0..783) and the delays of the frames behind the current frame by one
// place; the current frame index itself never changes.
#include "editor/frames/transform_frame_list.h"

#include <cstring>

#include "editor/editor_state.h"
#include "editor/frames/frame_commands.h"
#include "formats/blocks.h"
#include "screen/frame_views.h"

namespace editor {

void insert_frame() {
    Animation& a = state().animation;
    if (a.frameCount >= kMaxFrames) return;  // no block behind the last one to move into
    ++a.frameCount;
    for (int i = a.frameCount; i > a.currentFrame; --i) {
        std::memcpy(a.frames[i], a.frames[i - 1], formats::kFramePixels);
        a.delays[i] = a.delays[i - 1];
    }
    a.delays[a.currentFrame] = 0;
    screen::clear_frame_block(a.frames[a.currentFrame]);
    show_block(a.currentFrame);
}

void delete_frame() {
    Animation& a = state().animation;
    if (a.frameCount <= 1) return;  // an animation keeps at least one frame
    --a.frameCount;
    // The block after the new last frame keeps its picture and delay.
    for (int i = a.currentFrame; i <= a.frameCount; ++i) {
        std::memcpy(a.frames[i], a.frames[i + 1], formats::kFramePixels);
        a.delays[i] = a.delays[i + 1];
    }
    show_block(a.currentFrame);
}

}  // namespace editor
