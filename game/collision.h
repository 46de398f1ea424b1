// The game's collision test between a shot and an enemy.
#pragma once

#include "game_state.h"

namespace game {

// True when `shot` lies strictly within 3 rows and 13 columns of `enemy`: the hit that
// starts an explosion.
bool shot_hits(const Position& enemy, const Position& shot);

}  // namespace game
