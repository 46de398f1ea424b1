#include "editor/velko.h"

#include "editor/editor_state.h"
#include "editor/files/config_file.h"
#include "editor/panel/main_loop.h"
#include "editor/panel/panel_setup.h"
#include "editor/startup/intro.h"
#include "editor/startup/startup_checks.h"
#include "host/clock.h"

namespace editor {

namespace {
constexpr uint32_t kChecksShownMs = 5000;  // time to read the check lines
}  // namespace

void start_velko() {
    EditorState& e = state();
    build_trig_tables(e);
    const bool memoryOk = allocate_editor_memory(e);
    run_machine_checks(memoryOk);
    check_data_files();
    host::clock::delay(kChecksShownMs);
    clear_animation_blocks(e);
    read_config();
    play_intro();
    set_up_panel();
}

void velko_main() {
    // The panel objects come first: their mouse reset answers the mouse check.
    EditorScope scope(EditorStart::bare);
    start_velko();
    run_main_loop();
}

}  // namespace editor
