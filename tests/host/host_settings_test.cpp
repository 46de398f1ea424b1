// The remembered window settings: reading the file, its folder, and writing it in one step.
#include "host/host_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// A broken input together with the exact error it must produce.
struct Broken {
    const char* text;
    const char* error;
};

// Comment lines, blank lines, leading spaces, trailing comments, CRLF line ends and spaces around
// "=" are all accepted, and the unknown name zoom is skipped without an error.
TEST(HostSettings, ReadsValuesCommentsAndPassesOverUnknownNames) {
    host::HostSettings s;
    std::string error;
    ASSERT_TRUE(host::parse_host_settings(
        "# comment\n\n  scale=3 # trailing\r\nfullscreen = yes\nvideo = surface\nzoom = 9\n", s,
        error))
        << error;
    EXPECT_EQ(s.scale, 3);
    EXPECT_TRUE(s.fullscreen);
    EXPECT_EQ(s.video, "surface");
    // What the writer puts out reads back as the same settings.
    host::HostSettings again;
    ASSERT_TRUE(host::parse_host_settings(host::format_host_settings(s), again, error)) << error;
    EXPECT_EQ(again.scale, 3);
    EXPECT_TRUE(again.fullscreen);
    EXPECT_EQ(again.video, "surface");
}

// Errors count lines from 1; a negative, too large, overflowing, non-numeric or empty scale all
// give the same message; scale is preset to 5 to prove a rejected text applies nothing, not even
// its valid lines.
TEST(HostSettings, BrokenTextIsRejectedWholeWithItsLine) {
    const Broken cases[] = {
        {"scale = 2\nfullscreen\n", "line 2: expected name = value"},
        {"= 4\n", "line 1: expected name = value"},
        {"scale = -1\n", "line 1: scale must be 0..16"},
        {"scale = 17\n", "line 1: scale must be 0..16"},
        {"scale = 99999999999999999999\n", "line 1: scale must be 0..16"},
        {"scale = 2x\n", "line 1: scale must be 0..16"},
        {"scale =\n", "line 1: scale must be 0..16"},
        {"fullscreen = 1\n", "line 1: fullscreen must be yes or no"},
        {"video = vulkan\n", "line 1: video must be auto, gpu or surface"},
        {"\x01\x02\xff\n", "line 1: expected name = value"},
    };
    for (const Broken& c : cases) {
        host::HostSettings s;
        s.scale = 5;
        std::string error;
        EXPECT_FALSE(host::parse_host_settings(c.text, s, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
        EXPECT_EQ(s.scale, 5) << "a broken file changes nothing: " << c.text;
    }
    host::HostSettings s;
    std::string error;
    // The text is all blank lines, so only the size limit can reject it.
    EXPECT_FALSE(
        host::parse_host_settings(std::string(host::kMaxSettingsBytes + 1, '\n'), s, error));
}

TEST(HostSettings, FolderFollowsXdgThenHome) {
    EXPECT_EQ(host::host_settings_path("/x/cfg", "/home/u"), "/x/cfg/velko/host.cfg");
    EXPECT_EQ(host::host_settings_path(nullptr, "/home/u"), "/home/u/.config/velko/host.cfg");
    EXPECT_EQ(host::host_settings_path("", "/home/u"), "/home/u/.config/velko/host.cfg");
    EXPECT_EQ(host::host_settings_path("rel/cfg", "/home/u"), "/home/u/.config/velko/host.cfg");
    EXPECT_EQ(host::host_settings_path(nullptr, nullptr), "");
}

// path_ sits two folders below dir_ and none of them exist yet, so saving must create them.
class SettingsFolder : public ::testing::Test {
   protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("host_settings_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        path_ = (dir_ / "velko" / "host.cfg").string();
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
    std::string path_;
};

// A missing file gives the defaults with no warning, while a broken one discards everything,
// including its valid first line, and gives one warning line naming the file and the error.
TEST_F(SettingsFolder, MissingFileGivesDefaultsQuietlyAndABrokenOneAWarning) {
    std::string warning;
    auto s = host::load_host_settings(path_, warning);
    EXPECT_EQ(s.scale, 0);
    EXPECT_TRUE(warning.empty());
    fs::create_directories(dir_ / "velko");
    std::ofstream(path_) << "scale = 3\nfullscreen = maybe\n";
    s = host::load_host_settings(path_, warning);
    EXPECT_EQ(s.scale, 0) << "nothing of a broken file is used";
    EXPECT_FALSE(s.fullscreen);
    EXPECT_EQ(warning, "settings file " + path_ +
                           " line 2: fullscreen must be yes or no; using the defaults");
    EXPECT_EQ(warning.find('\n'), std::string::npos);
    // A folder where the file should be cannot be read either.
    fs::remove(path_);
    fs::create_directories(path_);
    s = host::load_host_settings(path_, warning);
    EXPECT_FALSE(warning.empty());
}

// After two saves the folder holds one entry, so no temporary file is left behind; the blocked
// path puts host.cfg, a file, where a folder is needed, and saving then returns false with an
// error instead of throwing.
TEST_F(SettingsFolder, SavingMakesTheFolderAndLeavesNoTemporaryFile) {
    host::HostSettings s;
    s.scale = 4;
    s.fullscreen = true;
    std::string error;
    ASSERT_TRUE(host::save_host_settings(path_, s, error)) << error;
    s.scale = 2;  // written again over the first
    ASSERT_TRUE(host::save_host_settings(path_, s, error)) << error;
    std::string warning;
    const auto back = host::load_host_settings(path_, warning);
    EXPECT_TRUE(warning.empty()) << warning;
    EXPECT_EQ(back.scale, 2);
    EXPECT_TRUE(back.fullscreen);
    int files = 0;
    for (const auto& entry : fs::directory_iterator(dir_ / "velko")) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 1);
    // A folder that cannot be made: a file stands in its way. Nothing is written, no throw.
    const std::string blocked = (dir_ / "velko" / "host.cfg" / "host.cfg").string();
    EXPECT_FALSE(host::save_host_settings(blocked, s, error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
