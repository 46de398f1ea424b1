// The data generator's parts: each writes one family of files under the drive root.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace datagen {

// Where the generated files go, and whether a user's copy may be replaced.
struct Output {
    std::filesystem::path driveRoot;
    // Writes `bytes` to `dosDir`/`name` (dosDir like "VELKO/PAL"). Program files are
    // replaced when their contents changed; user files (samples, game animations,
    // anything the user may have edited) are written only when missing.
    enum class Kind { program, user };
    bool write(const std::string& dosDir, const std::string& name,
               const std::vector<uint8_t>& bytes, Kind kind) const;
};

// Editor pictures and font: menu.rz1, panel.rz1, zoomin.rz1, orvantis.rz1, glyph.rz2.
bool write_editor_files(const Output& out);
// The intro jingle orvantis.wav.
bool write_jingle(const Output& out);
// Sample palettes and PCX pictures for the palette commands.
bool write_samples(const Output& out);
// The game's animations, game.dat and ORV.RZ1.
bool write_game_files(const Output& out);

}  // namespace datagen
