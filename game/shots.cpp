/*
 * Keeps the player's shots in a slot table whose count grows as shots are fired. move_shots
 * restores and lifts them, and draw_shots paints them and resets the table once the last slot has
 * reached the top.
 */
#include "shots.h"

#include "game_state.h"

namespace game {

namespace {
constexpr int16_t kShotStep = 2;
constexpr int16_t kLowestMovingY = -32;  // below this a spent shot stays put
constexpr int16_t kFireDelay = 7;
constexpr int16_t kRecycleY = 3;
constexpr int16_t kVisibleAboveY = 4;
}  // namespace

void move_shots(Page page) {
    ShotTable& t = state().shots;
    // Starts at slot 1, so slot 0 is never restored or moved, although draw_shots still draws it.
    for (int s = 1; s < t.count; ++s) {
        Position& shot = t.slots[s];
        if (shot.y >= 0) restore_on(page, shot.x, shot.y);
        if (shot.y >= kLowestMovingY) shot.y = static_cast<int16_t>(shot.y - kShotStep);
    }
}

void fire_shot() {
    if (!state().keys.flags[kKeyCtrl]) return;
    ShotTable& t = state().shots;
    t.fireCounter = static_cast<int16_t>(t.fireCounter + 1);
    // The counter rises only while Ctrl is held and goes back to 0 on firing, so the first shot
    // comes on the 8th counted call; while the table is full it keeps rising.
    if (t.fireCounter > kFireDelay && t.count < kShotTableSlots) {
        t.fireCounter = 0;
        t.slots[t.count] = {state().player.x, state().player.y};
        t.count = static_cast<int16_t>(t.count + 1);
    }
}

void draw_shots(Page page, Page shownPage) {
    ShotTable& t = state().shots;
    // Every shot uses the same animation frame.
    const uint8_t* frame =
        state().sprites.shots[state().shotAnimation / kShotCountsPerFrame].data();
    for (int s = 0; s < t.count; ++s) {
        const Position& shot = t.slots[s];
        if (shot.y > kVisibleAboveY) draw_on(page, shot.x, shot.y, frame);
        // The check runs inside the loop after slot s is drawn, so when it succeeds at s = 0 the
        // later slots are not drawn in this call.
        if (t.slots[kLastShotSlot].y < kRecycleY && t.count == kShotTableSlots) {
            t.count = 1;
            restore_on(shownPage, t.slots[kLastShotSlot].x, 0);
            return;
        }
    }
}

}  // namespace game
