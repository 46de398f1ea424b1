// Fixture drives and runs for the game's tests: animation files, game.dat and the
// background written into a temporary drive, and headless runs of skyraid on it.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "host/run.h"

namespace game_test {

using Frame = std::array<uint8_t, 784>;

// An animation file with `frameCount` written into its header (it may differ from
// frames.size()); palette entries 16..255 all set to the components (r, g, b).
std::vector<uint8_t> animation_file(const std::vector<Frame>& frames, int frameCount, uint8_t r,
                                    uint8_t g, uint8_t b);
// game.dat from the two arrays (each padded or cut to 1000 values).
std::vector<uint8_t> paths_file(const std::vector<int16_t>& x, const std::vector<int16_t>& y);
// A frame filled with one colour.
Frame solid_frame(uint8_t colour);

// A temporary drive holding \GAME\ with a full set of valid files, removed at the end.
class GameDrive {
   public:
    GameDrive();
    ~GameDrive();
    GameDrive(const GameDrive&) = delete;
    GameDrive& operator=(const GameDrive&) = delete;
    // Writes or replaces one file of the game directory.
    void put(const std::string& name, const std::vector<uint8_t>& bytes) const;
    void remove(const std::string& name) const;
    // Replaces the fixture files with the generated game data (animations and game.dat).
    void use_generated_files() const;
    // Runs skyraid headless in the game directory with `script`; keeps the run's game state
    // as it was when the run ended in finalState.
    host::RunResult run(const std::string& script);
    std::filesystem::path root;
    game::GameState finalState;
};

}  // namespace game_test
