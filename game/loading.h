// The loading step: enemy paths from game.dat, the four sprite sets from their animation
// files, and the game palette. Every failure ends the program with a one-line message.
#pragma once

#include <cstdint>

namespace game {

// Loads everything into `state`; returns only when all was loaded, else prints the
// message and ends the program with exit code 0.
void load_game_data();
// Converts the 28 x 28 row-by-row picture (784 bytes) into a PlanarSprite: byte
// 196k + 7r + j of `sprite` is pixel (r, 4j + k) of `frame`.
void convert_frame(const uint8_t* frame, uint8_t* sprite);
// The linear congruential generator (state x 22695477 + 1); returns bits 16..30.
uint16_t next_random();

}  // namespace game
