#include "game_state.h"

namespace game {

GameState state;

void reset_game_state() {
    // A fresh record holds every member's declared start value.
    state = GameState{};
}

}  // namespace game
