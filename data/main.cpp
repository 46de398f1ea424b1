// datagen DRIVE: writes the programs' data files under the host folder DRIVE (drive C:).
#include <cstdio>
#include <fstream>
#include <system_error>
#include <vector>

#include "generators.h"

namespace datagen {

// Writes bytes to driveRoot/dosDir/name and returns false only when the new contents could not be
// written or moved into place. The directory is created first, and any error there is ignored,
// since the write that follows reports it. The bytes go to a ".new" file that is then renamed over
// the target, so a failed write leaves the old target as it was.
bool Output::write(const std::string& dosDir, const std::string& name,
                   const std::vector<uint8_t>& bytes, Kind kind) const {
    namespace fs = std::filesystem;
    const fs::path dir = driveRoot / dosDir;
    std::error_code ec;
    fs::create_directories(dir, ec);
    const fs::path target = dir / name;
    // An error while checking counts as absent, so the file is written.
    if (fs::exists(target, ec)) {
        // User files that already exist are never replaced, so a rerun keeps the user's edits.
        if (kind == Kind::user) return true;
        std::ifstream in(target, std::ios::binary);
        const std::vector<uint8_t> old((std::istreambuf_iterator<char>(in)), {});
        // Identical contents are left alone, so the file is not rewritten.
        if (old == bytes) return true;
    }
    const fs::path temporary = dir / (name + ".new");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "datagen: cannot write %s\n", temporary.c_str());
            return false;
        }
    }
    // The rename replaces an existing target.
    fs::rename(temporary, target, ec);
    if (ec) std::fprintf(stderr, "datagen: cannot replace %s\n", target.c_str());
    return !ec;
}

}  // namespace datagen

int main(int argc, char** argv) {
    // Exit codes: 2 for wrong usage, 1 if any step failed, 0 otherwise.
    if (argc != 2) {
        std::fprintf(stderr, "usage: datagen DRIVE-FOLDER\n");
        return 2;
    }
    datagen::Output out{argv[1]};
    bool ok = true;
    // Every directory the editor's configuration names exists, so saving works at once.
    for (const char* dir : {"VELKO", "VELKO/PAL", "VELKO/ANIM", "VELKO/PCX"}) {
        std::error_code ec;
        std::filesystem::create_directories(out.driveRoot / dir, ec);
        if (ec) {
            std::fprintf(stderr, "datagen: cannot create %s\n", (out.driveRoot / dir).c_str());
            ok = false;
        }
    }
    // The generator is called before "&& ok", so every generator runs even after an earlier
    // failure.
    ok = datagen::write_editor_files(out) && ok;
    ok = datagen::write_jingle(out) && ok;
    ok = datagen::write_samples(out) && ok;
    ok = datagen::write_game_files(out) && ok;
    return ok ? 0 : 1;
}
