/*
 * Returns the GameState made current under the name game.
 */
#include "game_state.h"

namespace game {

GameState& state() {
    return host::CurrentRecord<GameState>::get("game");
}

}  // namespace game
