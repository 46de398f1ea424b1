#include "skyraid.h"

#include "game_state.h"
#include "half_frames.h"
#include "loading.h"

namespace game {

void skyraid_main() {
    reset_game_state();
    load_game_data();
    state.enemies.pathIndex = state.paths.startIndex;
    start_screen();
    // The only way out is Esc (or closing the window), read in half-frame 2.
    for (;;) {
        half_frame_1();
        half_frame_2();
    }
}

}  // namespace game
