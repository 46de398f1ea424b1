// The game program.
#pragma once

namespace game {

// The game: loading, screen start-up, then the loop until Esc; ends through dos::exit.
void skyraid_main();

}  // namespace game
