// Everything the game keeps while it runs: loaded sprites and paths, palettes, the player,
// the shots, the enemies, the animation counters and the key flags. One record per run of
// the game, made current by a GameScope.
#pragma once

#include <array>
#include <cstdint>

#include "formats/blocks.h"
#include "host/current_record.h"
#include "host/keyboard.h"
#include "planar/planar.h"

namespace game {

// A 28 x 28 sprite in plane order (four groups of 196 bytes), colour 0 transparent.
using PlanarSprite = std::array<uint8_t, planar::kPlanarSpriteBytes>;

constexpr int kPlayerSlots = 4;                     // slots 0..3, frames 1..3 shown
constexpr int kShotSlots = 6;                       // slots 0..5, frames 1..5 shown
constexpr int kEnemySlots = 6;                      // slots 0..5, frames 1..3 shown
constexpr int kExplosionSlots = 10;                 // slots 1..9 used, slot 0 has no picture
constexpr int kPathLength = 1000;                   // X[0..999], Y[0..999]; index 1000 reads X as 0
constexpr int kEnemyCount = 4;                      // enemies in play
constexpr int kShotTableSlots = 8;                  // shot slots 0..7, slot 0 never fired
constexpr int kLastShotSlot = kShotTableSlots - 1;  // reaching the top, it frees them all
constexpr int kKeyCount = 15;                       // key flags kept by the keyboard handler
constexpr int16_t kShotAnimationFirst = 2;          // the shot counter runs 2..11
constexpr int16_t kShotAnimationLast = 11;
constexpr int16_t kShotCountsPerFrame = 2;   // frame shown: counter / 2
constexpr int16_t kEnemyAnimationFirst = 4;  // the enemy counter runs 4..15
constexpr int16_t kEnemyAnimationLast = 15;
constexpr int16_t kEnemyCountsPerFrame = 4;  // frame shown: counter / 4

// Key flag numbers, in the order the keyboard handler keeps them.
enum KeyFlag : int {
    kKeyHome = 0,
    kKeyUp = 1,
    kKeyPageUp = 2,
    kKeyLeft = 3,
    kKeyRight = 4,
    kKeyEnd = 5,
    kKeyDown = 6,
    kKeyPageDown = 7,
    kKeyEnter = 8,
    kKeyEsc = 9,
    kKeySpace = 10,
    kKeyCtrl = 11,
    kKeyLeftShift = 12,
    kKeyRightShift = 13,
    kKeyAlt = 14,
};

// The four sprite sets; slot i holds frame i of its animation file, blank when absent.
struct SpriteSets {
    std::array<PlanarSprite, kPlayerSlots> player{};
    std::array<PlanarSprite, kShotSlots> shots{};
    std::array<PlanarSprite, kEnemySlots> enemies{};
    std::array<PlanarSprite, kExplosionSlots> explosion{};
};

// Enemy paths from game.dat and the enemies' start indices into them.
struct PathTable {
    std::array<int16_t, kPathLength> x{};
    std::array<int16_t, kPathLength> y{};
    std::array<int16_t, kEnemyCount> startIndex{};
};

// A page position of an object's top-left corner.
struct Position {
    int16_t x = 0;
    int16_t y = 0;
};

// The frames of the player's plane.
constexpr int16_t kPlayerLevel = 1;
constexpr int16_t kPlayerBankLeft = 2;
constexpr int16_t kPlayerBankRight = 3;

// The player's plane and the frame it shows.
struct Player {
    int16_t x = 100;
    int16_t y = 100;
    int16_t frame = kPlayerLevel;
};

// The shots: slots 1..count - 1 are in flight; slot 0 is never fired.
struct ShotTable {
    std::array<Position, kShotTableSlots> slots{};
    int16_t count = 1;
    int16_t fireCounter = 0;
};

// The four enemies: positions, path indices and explosion counters (0: not exploding).
struct EnemyTable {
    std::array<Position, kEnemyCount> positions{{{10, 10}, {90, 100}, {130, 30}, {190, 130}}};
    std::array<int16_t, kEnemyCount> pathIndex{};
    std::array<int16_t, kEnemyCount> explosionCounter{};
};

// The keyboard handler's data: one byte a key, 1 while held.
struct KeyState {
    std::array<uint8_t, kKeyCount> flags{};
    uint16_t lastCode = 0;
    host::keyboard::InterruptHandler savedVector = nullptr;
};

// Everything the game keeps, from loading to the end.
struct GameState {
    SpriteSets sprites;
    PathTable paths;
    std::array<uint8_t, formats::kPaletteBytes> gamePalette{};  // entries 1..15 stay black
    std::array<uint8_t, formats::kPaletteBytes> logoPalette{};  // read with the logo, never shown
    uint32_t randomState = 1;
    Player player;
    ShotTable shots;
    EnemyTable enemies;
    int16_t shotAnimation = kShotAnimationFirst;
    int16_t enemyAnimation = kEnemyAnimationFirst;
    KeyState keys;
};

// The state of the game that runs now; prints "no game is running" and aborts when no
// GameScope is open on this thread.
GameState& state();

// Builds a fresh GameState (every member at its start value) and makes it current on this
// thread for its lifetime; the previous one (if any) comes back afterwards.
using GameScope = host::RecordScope<GameState>;

// True while the enemy's y is above 4: it follows its path, is drawn and can be hit.
inline bool enemy_alive(const Position& p) {
    return p.y > 4;
}

}  // namespace game
