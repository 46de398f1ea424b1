// save_animation and load_animation: the .VKA commands of panel buttons 10 and 9.
#include "editor/files/anim_file.h"

#include "editor/editor_state.h"
#include "editor/files/anim_file_format.h"
#include "editor/files/file_dialogs.h"
#include "editor/files/file_store.h"
#include "editor/frames/frame_commands.h"
#include "editor/layout.h"
#include "editor/panel/button_look.h"
#include "screen/dac_block.h"

namespace editor {

namespace {

FileKind save_kind() {
    return {"Save animation", "VKA", state().config.animDir, ".VKA", "Animation saved!"};
}

FileKind load_kind() {
    return {"Load animation", "VKA", state().config.animDir, ".VKA", "Animation loaded!"};
}

size_t encode_current_animation(uint8_t* out) {
    return formats::encode_animation(to_animation_file(state().animation, state().workingPalette),
                                     out);
}

// Checks the whole file before taking anything from it, so a bad file changes nothing.
bool read_animation(const char* path) {
    EditorState& e = state();
    uint8_t* bytes = e.fileImage.data();
    size_t length = 0;
    if (!read_file_head(path, bytes, e.fileImage.size(), length)) return false;
    if (!formats::animation_file_valid(bytes, length)) return false;
    formats::AnimationFile file;
    formats::decode_animation(bytes, file);
    take_animation_file(file, e.animation, e.workingPalette);
    copy_user_colours(e.workingPalette, e.referencePalette);
    return true;
}

// The loop button stays sunken while the animation loops.
void draw_loop_button() {
    const layout::Rect& loop = layout::kPanelButtons[layout::panel_button::kLoop];
    if (state().animation.loopFlag > 0)
        draw_raised(loop);
    else
        draw_pressed(loop);
}

// Frame 1 becomes current, in the preview, on the canvas and in the undo block.
void show_first_frame() {
    Animation& a = state().animation;
    a.currentFrame = 1;
    show_block(1);
    grab_preview(a.undoBlock);
}

}  // namespace

void save_animation() {
    run_save_dialog(save_kind(), encode_current_animation);
}

void load_animation() {
    const FileKind kind = load_kind();
    char path[kPathBytes];
    if (begin_load_dialog(kind, path)) {
        show_load_result(kind, read_animation(path));
        screen::set_dac_block(state().workingPalette);
        draw_loop_button();
        end_load_dialog();
    }
    show_first_frame();
}

}  // namespace editor
