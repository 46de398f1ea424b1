// The game program.
#pragma once

namespace game {

// The game on a fresh state record: opens a GameScope and plays; ends through dos::exit.
void skyraid_main();
// The game on the current state record: loading, screen start-up, then the loop until Esc.
void play_skyraid();

}  // namespace game
