// The player's shots: firing with Ctrl, flight, drawing and the recycling of all slots.
#pragma once

#include "page_drawing.h"

namespace game {

// Restores every shot in flight on `page` (while its y >= 0) and moves it up 2 rows; a
// shot stops at y -33 or -34, far above the screen, so its y never wraps.
void move_shots(Page page);
// Ctrl held: counts the fire counter up and, past 7 with a slot free, fires from the player.
void fire_shot();
// Draws the shots on `page` (while y > 4); when slot 7 has reached the top with all slots
// in use, frees them all and restores slot 7's block at row 0 on `shownPage`.
void draw_shots(Page page, Page shownPage);

}  // namespace game
