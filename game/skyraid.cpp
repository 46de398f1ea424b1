#include "skyraid.h"

#include "game_state.h"
#include "half_frames.h"
#include "loading.h"

namespace game {

void skyraid_main() {
    GameScope scope;
    play_skyraid();
}

void play_skyraid() {
    load_game_data();
    state().enemies.pathIndex = state().paths.startIndex;
    start_screen();
    // The only way out is Esc (or closing the window), read in half-frame 2.
    for (;;) {
        half_frame_1();
        half_frame_2();
    }
}

}  // namespace game
