// The player's plane: steering from the key flags, within x 4..287 and y 100..170.
#pragma once

#include "page_drawing.h"

namespace game {

// Frame 1, then Left (x - 2, frame 2), Right (x + 2, frame 3), Up (y - 1), Down (y + 1),
// then clamps y to 100..170 and x to 4..287.
void steer_player();
// Draws the player's frame on `page`.
void draw_player(Page page);

}  // namespace game
