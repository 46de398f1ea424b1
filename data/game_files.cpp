/*
 * Writes the game's data into VELKO/ANIM: four sprite animations as user files, then the enemy
 * paths and the background picture as program files. A single game_palette feeds both the
 * animations and the background, so their colours agree.
 */
#include "game_art.h"
#include "generators.h"

namespace datagen {

bool write_game_files(const Output& out) {
    using namespace game_art;
    constexpr const char* kDir = "VELKO/ANIM";
    constexpr uint16_t kDelay = 60;  // milliseconds a frame when played in the editor
    const auto palette = game_palette();
    const struct {
        const char* name;
        std::vector<Frame> frames;
    } animations[] = {{"PLANE1.VKA", player_frames()},
                      {"FIRE02.VKA", shot_frames()},
                      {"ENM01.VKA", enemy_frames()},
                      {"EXPLODE.VKA", explosion_frames()}};
    bool ok = true;
    // Calling write before `&& ok` keeps every remaining file written after a failure; ok ends
    // false if any write failed.
    for (const auto& a : animations)
        ok = out.write(kDir, a.name, animation_file(palette, a.frames, kDelay),
                       Output::Kind::user) &&
             ok;
    ok = out.write(kDir, "game.dat", enemy_paths_file(), Output::Kind::program) && ok;
    ok = out.write(
             kDir, "ORV.RZ1",
             formats::encode_planar_picture(palette.data(), background_picture().pixels.data()),
             Output::Kind::program) &&
         ok;
    return ok;
}

}  // namespace datagen
