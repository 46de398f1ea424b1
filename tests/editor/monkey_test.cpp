// A monkey on the editor: seeded random sessions of the monkey runner's generator (clicks on
// the panel's buttons, never Quit, clicks anywhere, drags over the canvas, keys, typed names,
// waits, save, load, palette, canvas and settings sequences), fed to the whole main loop.
// Whatever the sequence, the animation stays within its ranges, every animation file on the
// drive is one the editor can load, no temporary file is left and nothing outside the drive
// changes.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "formats/animation_file.h"
#include "shell_support.h"
#include "tools/monkey/monkey_script.h"

namespace {

namespace fs = std::filesystem;

constexpr int kMaxDelay = 1000;

// A random session of `events` steps for `seed`, after the panel's start.
std::string monkey_script(uint32_t seed, int events) {
    return "wait 3000\n" + monkey::random_events({seed, events, false});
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
