// The game's data: its palette, sprite animations, enemy paths and background picture.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "bitmap.h"
#include "editor/layout.h"
#include "formats/blocks.h"
#include "panel_palette.h"

namespace datagen::game_art {

constexpr int kSide = formats::kFrameSide;  // sprite frames are 28 x 28

// Colour ramps of the game palette: 16 entries each, dark to light, from entry `first`.
enum Ramp : uint8_t {
    kGrey = 16,
    kFire = 32,
    kSea = 48,
    kGrass = 64,
    kEarth = 80,
    kCloud = 96,
    kSteel = 112,
    kHostile = 128,
    kSky = 144,
};
constexpr uint8_t kRampLength = 16;  // entries of one ramp
// Entry `shade` (0 dark .. 15 light) of a ramp.
constexpr uint8_t shade(Ramp ramp, int level) {
    return static_cast<uint8_t>(ramp + (level < 0 ? 0 : level > 15 ? 15 : level));
}

// A sprite frame: 28 rows of 28 palette indices.
using Frame = std::array<uint8_t, formats::kFramePixels>;

// The game palette as a Palette block (entry k at bytes 3(k - 1)..3(k - 1) + 2).
std::vector<uint8_t> game_palette();

// Sprite frames, row by row, colour 0 transparent.
std::vector<Frame> player_frames();     // level, banking left, banking right
std::vector<Frame> shot_frames();       // five
std::vector<Frame> enemy_frames();      // five
std::vector<Frame> explosion_frames();  // nine

// An animation file: signature, colours 16..255 of `palette`, frame count, speed, loop
// byte, then delay word and 800-byte block per frame.
std::vector<uint8_t> animation_file(const std::vector<uint8_t>& palette,
                                    const std::vector<Frame>& frames, uint16_t delay);

// game.dat: 12 header bytes, X[0..999], Y[0..999]; one looping tour ending with X = 0.
std::vector<uint8_t> enemy_paths_file();

// The background picture.
Bitmap background_picture();

}  // namespace datagen::game_art
