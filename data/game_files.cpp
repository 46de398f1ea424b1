#include "game_art.h"
#include "generators.h"
#include "screen_files.h"

namespace datagen {

bool write_game_files(const Output& out) {
    using namespace game_art;
    constexpr const char* kDir = "VELKO/ANIM";
    constexpr uint16_t kDelay = 60;  // milliseconds a frame when played in the editor
    const auto palette = game_palette();
    bool ok = true;
    ok = out.write(kDir, "PLANE1.VKA", animation_file(palette, player_frames(), kDelay),
                   Output::Kind::user) &&
         ok;
    ok = out.write(kDir, "FIRE02.VKA", animation_file(palette, shot_frames(), kDelay),
                   Output::Kind::user) &&
         ok;
    ok = out.write(kDir, "ENM01.VKA", animation_file(palette, enemy_frames(), kDelay),
                   Output::Kind::user) &&
         ok;
    ok = out.write(kDir, "EXPLODE.VKA", animation_file(palette, explosion_frames(), kDelay),
                   Output::Kind::user) &&
         ok;
    ok = out.write(kDir, "game.dat", enemy_paths_file(), Output::Kind::program) && ok;
    ok = out.write(kDir, "ORV.RZ1", planar_picture_file(palette, background_picture()),
                   Output::Kind::program) &&
         ok;
    return ok;
}

}  // namespace datagen
