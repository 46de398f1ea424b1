/*
 * Builds, fills and frees the editor's single state record. This covers the heap blocks for the
 * frames, the undo block and the box pictures, the sine and cosine tables, and the cleared
 * animation. With EditorStart::ready, EditorScope runs the tables, then the allocation, then the
 * clearing, and the clearing writes into the blocks the allocation gave.
 */
#include "editor/editor_state.h"

#include <cmath>
#include <initializer_list>
#include <new>

#include "formats/blocks.h"
#include "screen/frame_views.h"

namespace editor {

namespace {

constexpr double kPi = 3.14159;  // the tables' own constant, not the exact value
constexpr double kTrigScale = 128;
constexpr double kDegreesPerHalfTurn = 180;

// One block from the heap, or null when there is no room; never throws.
uint8_t* take_block(size_t bytes, bool& ok) {
    auto* block = new (std::nothrow) uint8_t[bytes];
    // The flag only ever goes from true to false, so a single failure among the calls shows in the
    // final result.
    if (block == nullptr) ok = false;
    return block;
}

}  // namespace

EditorState::~EditorState() {
    // delete[] on null does nothing, so blocks that were never allocated need no check here.
    for (auto* frame : animation.frames) delete[] frame;
    delete[] animation.undoBlock;
    for (auto* picture : {pictures.confirmBox, pictures.palettePanel, pictures.messageBox,
                          pictures.canvasMenu, pictures.settingsBox, pictures.saveUnder})
        delete[] picture;
}

EditorState& state() {
    return host::CurrentRecord<EditorState>::get("editor");
}

bool allocate_editor_memory(EditorState& state) {
    bool ok = true;
    for (auto& frame : state.animation.frames) frame = take_block(formats::kFrameBytes, ok);
    state.animation.undoBlock = take_block(formats::kFrameBytes, ok);
    auto& p = state.pictures;
    p.confirmBox = take_block(kConfirmBoxBytes, ok);
    p.palettePanel = take_block(kPalettePanelBytes, ok);
    p.messageBox = take_block(kMessageBoxBytes, ok);
    p.canvasMenu = take_block(kCanvasMenuBytes, ok);
    p.settingsBox = take_block(kSettingsBoxBytes, ok);
    p.saveUnder = take_block(kSaveUnderBytes, ok);
    return ok;
}

void build_trig_tables(EditorState& state) {
    for (int d = 0; d < kTrigEntries; ++d) {
        // For d = 30, angle ≈ 0.5235983 and sin ≈ 0.4999996; times 128 that is ≈ 63.99995, which
        // is stored as 63.
        const double angle = d * kPi / kDegreesPerHalfTurn;
        // Truncated toward zero, not rounded.
        state.sine[d] = static_cast<int16_t>(std::sin(angle) * kTrigScale);
        state.cosine[d] = static_cast<int16_t>(std::cos(angle) * kTrigScale);
    }
}

void clear_animation_blocks(EditorState& state) {
    for (auto* frame : state.animation.frames) screen::clear_frame_block(frame);
    screen::clear_frame_block(state.animation.undoBlock);
    // Frame 1 is the first real frame, because block 0 is the clipboard.
    state.animation.currentFrame = 1;
}

EditorScope::EditorScope(EditorStart start) {
    if (start == EditorStart::ready) {
        EditorState& fresh = state();
        build_trig_tables(fresh);
        allocate_editor_memory(fresh);
        clear_animation_blocks(fresh);
    }
}

}  // namespace editor
