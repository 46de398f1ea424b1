// Panel actions whose real versions are still to be written: each does nothing yet.
// Remove a definition here when its real one lands.
#include "editor/file_commands.h"
#include "editor/frame_editing.h"

void run_canvas_mode() {}
void play_animation() {}
void rotate_free(int8_t) {}
void turn_quarter() {}
void roll_left() {}
void roll_right() {}
void roll_up() {}
void roll_down() {}
void mirror_left_right() {}
void mirror_top_bottom() {}
void insert_frame() {}
void delete_frame() {}

void save_animation() {}
void load_animation() {}
void load_palette() {}
void save_palette() {}
void load_pcx_palette() {}
uint8_t palette_editor(DialogUi&, int) {
    return 0;
}
void compact_palette() {}
