/*
 * Tests a shot against an enemy with strict bounds on both axes: with kHitRows 4, a shot 3 rows
 * away hits and one 4 rows away misses.
 */
#include "collision.h"

namespace game {

namespace {
constexpr int16_t kHitRows = 4;      // strict: |dy| <= 3
constexpr int16_t kHitColumns = 14;  // strict: |dx| <= 13
}  // namespace

bool shot_hits(const Position& enemy, const Position& shot) {
    return enemy.y - kHitRows < shot.y && shot.y < enemy.y + kHitRows &&
           enemy.x - kHitColumns < shot.x && shot.x < enemy.x + kHitColumns;
}

}  // namespace game
