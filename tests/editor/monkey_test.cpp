// A monkey on the editor: seeded random clicks on the panel's buttons (never Quit), clicks
// anywhere, drags over the canvas, keys, typed names and waits, fed to the whole main loop.
// Saves, loads, palette and canvas sequences happen by chance. Whatever the sequence, the
// animation stays within its ranges, every animation file on the drive is one the editor
// can load, no temporary file is left and nothing outside the drive changes.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "editor/layout.h"
#include "formats/animation_file.h"
#include "shell_support.h"

namespace {

namespace fs = std::filesystem;

constexpr int kMaxDelay = 1000;
constexpr int kScreenWidth = 320, kScreenHeight = 200;

// A random scenario of `events` steps for `seed`.
std::string monkey_script(uint32_t seed, int events) {
    std::mt19937 random(seed);
    auto pick = [&](int n) { return static_cast<int>(random() % uint32_t(n)); };
    const char* const keys[] = {"esc", "enter", "backspace", "a", "w", "1", "\\", "left", "up"};
    const char* const names[] = {"walk", "a", "zz9", "pal", "run_1"};
    std::string script = "wait 3000\n";
    for (int i = 0; i < events; ++i) {
        switch (pick(8)) {
            case 0:
            case 1: {
                int button = pick(layout::panel_button::kCount);
                if (button == layout::panel_button::kQuit)
                    button = layout::panel_button::kNextFrame;
                script += shell_test::click_in(layout::kPanelButtons[size_t(button)], pick(4) == 0);
                break;
            }
            case 2: {
                const layout::Rect& quit = layout::kPanelButtons[layout::panel_button::kQuit];
                int x = pick(kScreenWidth), y = pick(kScreenHeight);
                if (layout::contains(quit, x, y)) y = (y + quit.h + 1) % kScreenHeight;
                script += "click " + std::to_string(x) + " " + std::to_string(y) +
                          (pick(3) == 0 ? " right\n" : "\n");
                break;
            }
            case 3: {
                const int x = 67 + pick(168), y = 9 + pick(168);
                script += "move " + std::to_string(x) + " " + std::to_string(y) + "\npress left\n";
                script += "wait 30\nmove " + std::to_string(67 + pick(168)) + " " +
                          std::to_string(9 + pick(168)) + "\nwait 30\nrelease left\n";
                break;
            }
            case 4:
                script += std::string("key ") + keys[pick(std::size(keys))] + "\n";
                break;
            case 5:
                script += std::string("type ") + names[pick(std::size(names))] + "\nkey enter\n";
                break;
            default:
                script += "wait " + std::to_string(pick(600)) + "\n";
                break;
        }
    }
    return script;
}

std::string read_all(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Monkey, RandomSessionsKeepTheAnimationInRangeAndTheDriveSound) {
    constexpr int kEvents = 400;
    for (const uint32_t seed : {1u, 2u, 3u}) {
        const shell_test::TempDrive drive;
        const fs::path outside = drive.root.string() + ".outside";
        fs::create_directories(outside);
        std::ofstream(outside / "SECRET.TXT") << "outside";
        fs::create_directory_symlink(outside, drive.root / "VELKO" / "OUT");
        shell_test::Captured captured;
        const auto result =
            shell_test::run_panel(drive, monkey_script(seed, kEvents), nullptr, captured);
        ASSERT_TRUE(captured.valid) << "seed " << seed << ": " << result.error;
        EXPECT_FALSE(result.exited) << "seed " << seed << ": the monkey never quits";
        EXPECT_GE(captured.frameCount, 1) << seed;
        EXPECT_LE(captured.frameCount, formats::kMaxAnimationFrames) << seed;
        EXPECT_GE(captured.currentFrame, 1) << seed;
        EXPECT_LE(captured.currentFrame, formats::kMaxAnimationFrames) << seed;
        EXPECT_LE(captured.speed, kMaxDelay) << seed;
        for (int i = 1; i <= formats::kMaxAnimationFrames; ++i)
            EXPECT_LE(captured.delays[i], kMaxDelay) << seed << " frame " << i;
        for (const auto& entry : fs::recursive_directory_iterator(drive.root)) {
            const std::string name = entry.path().filename().string();
            EXPECT_FALSE(name.size() > 4 && name.substr(name.size() - 4) == ".TMP")
                << seed << ": temporary file left: " << entry.path();
            if (entry.is_regular_file() && name.size() > 4 &&
                name.substr(name.size() - 4) == ".VKA") {
                const std::string bytes = read_all(entry.path());
                EXPECT_TRUE(formats::animation_file_valid(
                    reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()))
                    << seed << ": " << entry.path();
            }
        }
        EXPECT_EQ(read_all(outside / "SECRET.TXT"), "outside") << seed;
        EXPECT_EQ(std::distance(fs::directory_iterator(outside), fs::directory_iterator()), 1)
            << seed;
        fs::remove_all(outside);
    }
}

}  // namespace
