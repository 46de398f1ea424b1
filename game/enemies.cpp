/*
 * Updates the four enemies for the two half-frame builders. Page B's build steps the paths, tests
 * shots and draws explosions; page A's build animates the enemies, then draws and advances
 * explosions, so each counter value shows once on each page. An enemy whose y is 4 or below is
 * skipped by every step except restoring and explosions.
 */
#include "enemies.h"

#include "collision.h"
#include "game_state.h"

namespace game {

namespace {
constexpr int16_t kShotCountAfterSlot7 = 7;
constexpr int16_t kSpentShotY = 4;
constexpr int16_t kExplosionStart = 4;
constexpr int16_t kExplosionLast = 35;  // a counter above this ends the explosion
constexpr int16_t kExplosionCountsPerFrame = 4;

// Indices outside 0..999 read as 0, so stepping past entry 999 sees an X of 0 and wraps.
int16_t path_x(int index) {
    return index >= 0 && index < kPathLength ? state().paths.x[index] : 0;
}
int16_t path_y(int index) {
    return index >= 0 && index < kPathLength ? state().paths.y[index] : 0;
}

const uint8_t* enemy_frame() {
    return state().sprites.enemies[state().enemyAnimation / kEnemyCountsPerFrame].data();
}
const uint8_t* explosion_frame(int16_t counter) {
    // Counter 4 shows slot 1; 36, the last value drawn, shows slot 9.
    return state().sprites.explosion[(counter / kExplosionCountsPerFrame) % kExplosionSlots].data();
}
}  // namespace

void restore_enemies(Page page) {
    for (const Position& e : state().enemies.positions) restore_on(page, e.x, e.y);
}

void step_enemy_paths() {
    EnemyTable& t = state().enemies;
    for (int e = 0; e < kEnemyCount; ++e) {
        if (!enemy_alive(t.positions[e])) continue;
        int16_t& i = t.pathIndex[e];
        t.positions[e] = {path_x(i), path_y(i)};
        i = static_cast<int16_t>(i + 1);
        // The position is taken before the index moves; an X of 0 at the new index restarts the
        // path at entry 1, not 0.
        if (path_x(i) == 0) i = 1;
    }
}

void collide_and_draw_enemies() {
    EnemyTable& t = state().enemies;
    ShotTable& shots = state().shots;
    for (int e = 0; e < kEnemyCount; ++e) {
        const Position& enemy = t.positions[e];
        if (!enemy_alive(enemy)) continue;
        for (int s = 0; s < shots.count; ++s) {
            Position& shot = shots.slots[s];
            if (!shot_hits(enemy, shot)) continue;
            restore_on(Page::a, shot.x, shot.y);
            t.explosionCounter[e] = kExplosionStart;
            // A hit in slot 7 drops the count to 7, taking that slot out of flight; a hit in a
            // lower slot only sets that shot's y to 4.
            if (s == kLastShotSlot) {
                shots.count = kShotCountAfterSlot7;
                shot.y = 0;
            } else {
                shot.y = kSpentShotY;
            }
        }
        draw_on(Page::b, enemy.x, enemy.y, enemy_frame());
    }
}

void animate_and_draw_enemies() {
    state().enemyAnimation = static_cast<int16_t>(state().enemyAnimation + 1);
    if (state().enemyAnimation > kEnemyAnimationLast) state().enemyAnimation = kEnemyAnimationFirst;
    for (const Position& e : state().enemies.positions)
        if (enemy_alive(e)) draw_on(Page::a, e.x, e.y, enemy_frame());
}

void draw_explosions() {
    const EnemyTable& t = state().enemies;
    for (int e = 0; e < kEnemyCount; ++e)
        if (t.explosionCounter[e] != 0)
            draw_on(Page::b, t.positions[e].x, t.positions[e].y,
                    explosion_frame(t.explosionCounter[e]));
}

void draw_and_advance_explosions() {
    EnemyTable& t = state().enemies;
    for (int e = 0; e < kEnemyCount; ++e) {
        int16_t& c = t.explosionCounter[e];
        if (c == 0) continue;
        Position& p = t.positions[e];
        draw_on(Page::a, p.x, p.y, explosion_frame(c));
        const int16_t before = c;
        c = static_cast<int16_t>(c + 1);
        // The old value is tested, so counter 36 is still drawn once before the end; y 0 then
        // keeps the enemy out of enemy_alive for good.
        if (before > kExplosionLast) {
            c = 0;
            restore_on(Page::b, p.x, p.y);
            restore_on(Page::a, p.x, p.y);
            p.y = 0;
        }
    }
}

}  // namespace game
