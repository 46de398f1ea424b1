// One loop of the game (both half-frames' work, without the display waits), against the
// budget of one display frame (1/70 s = 14.3 ms). Sprites are solid, so every byte of
// every sprite is written, and the enemies fly a circle over the screen.
#include <benchmark/benchmark.h>

#include <cmath>

#include "game/game_state.h"
#include "game/half_frames.h"
#include "host/test_machine.h"

namespace {

void BM_GameLoop(benchmark::State& st) {
    host::TestMachine machine;
    game::GameScope game;
    auto& sprites = game::state().sprites;
    auto fill_set = [](auto& set, int first) {
        for (size_t slot = 0; slot < set.size(); ++slot)
            set[slot].fill(static_cast<uint8_t>(first + slot));
    };
    fill_set(sprites.player, 20);
    fill_set(sprites.shots, 20);
    fill_set(sprites.enemies, 20);
    for (auto& slot : sprites.explosion) slot.fill(40);
    for (int i = 1; i < game::kPathLength - 1; ++i) {
        game::state().paths.x[i] = static_cast<int16_t>(140 + 100 * std::cos(i / 40.0));
        game::state().paths.y[i] = static_cast<int16_t>(85 + 60 * std::sin(i / 40.0));
    }
    game::state().enemies.pathIndex = {336, 128, 228, 64};
    game::start_screen();
    // Steering and fire held: the player moves and seven shots fly, the busiest case.
    game::state().keys.flags[game::kKeyCtrl] = 1;
    game::state().keys.flags[game::kKeyRight] = 1;
    for (auto _ : st) {
        game::build_page_b();
        game::build_page_a();
        // Keep enemies alive and exploding so every object costs its full work.
        for (int e = 0; e < game::kEnemyCount; ++e) {
            if (!game::enemy_alive(game::state().enemies.positions[e]))
                game::state().enemies.positions[e].y = 60;
            if (game::state().enemies.explosionCounter[e] == 0)
                game::state().enemies.explosionCounter[e] = 4;
        }
    }
    st.counters["budget_ms"] = 1000.0 / 70.0;
}
BENCHMARK(BM_GameLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
