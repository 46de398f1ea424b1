// The four enemies: path steps, shot collisions, drawing and explosions.
#pragma once

#include "page_drawing.h"

namespace game {

// Restores every enemy's block on `page`, alive or not.
void restore_enemies(Page page);
// Moves every live enemy to its path entry and advances its index (an X of 0 sends it
// back to entry 1; index 1000 reads X as 0).
void step_enemy_paths();
// Tests every live enemy against every shot slot below the count (shot_hits), starts
// explosions, then draws the enemy on page B.
void collide_and_draw_enemies();
// Advances the enemy animation (4..15) and draws every live enemy on page A.
void animate_and_draw_enemies();
// Draws the explosion frame of every exploding enemy on page B.
void draw_explosions();
// Draws the explosions on page A and advances them; an explosion that shows frame 9 ends:
// both pages are restored and the enemy's y becomes 0 for good.
void draw_and_advance_explosions();

}  // namespace game
