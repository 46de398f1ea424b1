/*
 * Moves the player's plane from the key flags and draws it; draw_player shows the frame that
 * steer_player last chose.
 */
#include "player.h"

#include <algorithm>

#include "game_state.h"

namespace game {

namespace {
constexpr int16_t kMinX = 4, kMaxX = 287;
constexpr int16_t kMinY = 100, kMaxY = 170;
constexpr int16_t kSideStep = 2;
}  // namespace

void steer_player() {
    Player& p = state().player;
    const auto& keys = state().keys.flags;
    // The frame is reset on every call; with Left and Right both held, x ends where it began and
    // the Right bank frame wins, being set last.
    p.frame = kPlayerLevel;
    if (keys[kKeyLeft]) {
        p.x = static_cast<int16_t>(p.x - kSideStep);
        p.frame = kPlayerBankLeft;
    }
    if (keys[kKeyRight]) {
        p.x = static_cast<int16_t>(p.x + kSideStep);
        p.frame = kPlayerBankRight;
    }
    if (keys[kKeyUp]) p.y = static_cast<int16_t>(p.y - 1);
    if (keys[kKeyDown]) p.y = static_cast<int16_t>(p.y + 1);
    p.y = std::clamp(p.y, kMinY, kMaxY);
    // Clamping comes after both moves: x 5 with Left gives 3, then 4.
    p.x = std::clamp(p.x, kMinX, kMaxX);
}

void draw_player(Page page) {
    const Player& p = state().player;
    draw_on(page, p.x, p.y, state().sprites.player[p.frame].data());
}

}  // namespace game
