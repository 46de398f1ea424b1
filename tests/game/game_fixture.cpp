#include "game_fixture.h"

#include <unistd.h>

#include <atomic>
#include <fstream>

#include "game/skyraid.h"

namespace game_test {

namespace fs = std::filesystem;

namespace {
void put_word(std::vector<uint8_t>& out, int value) {
    // Cutting the value to 16 bits before the little-endian write means −1 gives the bytes 0xFF
    // 0xFF.
    const uint16_t v = static_cast<uint16_t>(value);
    out.push_back(v & 0xFF);
    out.push_back(v >> 8);
}
}  // namespace

std::vector<uint8_t> animation_file(const std::vector<Frame>& frames, int frameCount, uint8_t r,
                                    uint8_t g, uint8_t b) {
    std::vector<uint8_t> out = {'1', '9', '9', '5', ' ', '*', ' ', 'R', 'Z', ' ', '*', ' '};
    // 240 triples, 720 bytes, all of the same colour.
    for (int e = 16; e < 256; ++e) {
        out.push_back(r);
        out.push_back(g);
        out.push_back(b);
    }
    put_word(out, frameCount);
    // A speed word of 0 and the loop byte 1 close the 737-byte header.
    put_word(out, 0);
    out.push_back(1);
    for (const Frame& f : frames) {
        put_word(out, 100);
        out.insert(out.end(), f.begin(), f.end());
        // The 784 picture bytes plus 16 zeros make the 800-byte block, so each record is 802
        // bytes.
        out.insert(out.end(), 16, 0);
    }
    return out;
}

std::vector<uint8_t> paths_file(const std::vector<int16_t>& x, const std::vector<int16_t>& y) {
    // 12 header bytes of 'H', then 1000 X words and 1000 Y words: 4012 bytes.
    std::vector<uint8_t> out(12, 'H');
    for (int i = 0; i < 1000; ++i) put_word(out, i < static_cast<int>(x.size()) ? x[i] : 0);
    for (int i = 0; i < 1000; ++i) put_word(out, i < static_cast<int>(y.size()) ? y[i] : 0);
    return out;
}

Frame solid_frame(uint8_t colour) {
    Frame f;
    f.fill(colour);
    return f;
}

GameDrive::GameDrive() {
    static std::atomic<int> counter{0};
    // The process id and a per-process counter keep the roots of parallel test processes, and of
    // drives within one process, apart.
    root = fs::temp_directory_path() /
           ("skyraid_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    fs::create_directories(root / "GAME");
    // A loop of entries at y 60: the enemies fly on, right to left, and never die.
    std::vector<int16_t> x(1000), y(1000);
    for (int i = 1; i < 999; ++i) {
        // x runs from 279 down to 11 and jumps back to 280 every 270 entries. x[0] and x[999] stay
        // 0, and the zero at 999 ends the path.
        x[i] = static_cast<int16_t>(280 - (i % 270));
        y[i] = 60;
    }
    put("game.dat", paths_file(x, y));
    put("PLANE1.VKA",
        animation_file({solid_frame(20), solid_frame(21), solid_frame(22)}, 3, 10, 10, 10));
    put("FIRE02.VKA", animation_file(std::vector<Frame>(5, solid_frame(30)), 5, 20, 20, 20));
    put("ENM01.VKA", animation_file(std::vector<Frame>(5, solid_frame(40)), 5, 30, 31, 32));
    put("EXPLODE.VKA", animation_file(std::vector<Frame>(9, solid_frame(50)), 9, 40, 40, 40));
    fs::copy_file(fs::path(VELKO_TEST_DRIVE) / "VELKO" / "ANIM" / "ORV.RZ1",
                  root / "GAME" / "ORV.RZ1");
}

GameDrive::~GameDrive() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(root, ec);
}

void GameDrive::put(const std::string& name, const std::vector<uint8_t>& bytes) const {
    std::ofstream out(root / "GAME" / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

void GameDrive::use_generated_files() const {
    // ORV.RZ1 is left out because the constructor already copied the generated one;
    // overwrite_existing is needed because the fixture files already exist.
    for (const char* name : {"PLANE1.VKA", "FIRE02.VKA", "ENM01.VKA", "EXPLODE.VKA", "game.dat"})
        fs::copy_file(fs::path(VELKO_TEST_DRIVE) / "VELKO" / "ANIM" / name, root / "GAME" / name,
                      fs::copy_options::overwrite_existing);
}

void GameDrive::remove(const std::string& name) const {
    fs::remove(root / "GAME" / name);
}

host::RunResult GameDrive::run(const std::string& script) {
    host::RunOptions o;
    o.programName = "skyraid";
    o.backend = host::BackendKind::headless;
    o.driveRoot = root.string();
    o.currentDir = "\\GAME\\";
    o.scriptText = script;
    o.echoText = false;
    o.snapshotDir = root.string();
    return host::run(o, [this] {
        game::GameScope scope;
        // Copies the state however the run ends: by exit, or by the script running out.
        struct KeepAtEnd {
            game::GameState& target;
            // keep is declared after scope, so it is destroyed first and copies the state before
            // the scope ends.
            ~KeepAtEnd() { target = game::state(); }
        } keep{finalState};
        game::play_skyraid();
    });
}

}  // namespace game_test
