#include "game_state.h"

namespace game {

GameState state;

void reset_game_state() {
    // Assigning a fresh record resets every member to its declared start value.
    state.sprites = SpriteSets{};
    state.paths = PathTable{};
    state.gamePalette.fill(0);
    state.logoPalette.fill(0);
    state.randomState = 1;
    state.player = Player{};
    state.shots = ShotTable{};
    state.enemies = EnemyTable{};
    state.shotAnimation = 2;
    state.enemyAnimation = 4;
    state.keys = KeyState{};
}

}  // namespace game
