// Raw screen files: palette block then the 64000 screen bytes.
#include "screen/screen_file.h"

#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <vector>

#include "formats/blocks.h"
#include "formats/screen_pictures.h"
#include "host/dac.h"
#include "screen_fixture.h"

namespace screen_test {
namespace {

namespace fs = std::filesystem;

// A machine whose drive C: is a fresh temporary folder.
class ScreenFileTest : public ::testing::Test {
   protected:
    // Members are built in declaration order, so root_ is made before machine_, which is handed
    // the folder through options.
    ScreenFileTest() : root_(make_root()), machine_(options(root_)) {}
    // The temporary folder goes away with the fixture, whatever the test left in it.
    ~ScreenFileTest() override { fs::remove_all(root_); }
    void SetUp() override { screen::set_mode_13h(); }

    static fs::path make_root() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name and the process id keep concurrent runs apart, and remove_all first clears
        // anything left by an earlier run with the same name.
        fs::path root =
            fs::temp_directory_path() /
            ("velko_screen_file_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        return root;
    }
    static host::RunOptions options(const fs::path& root) {
        host::RunOptions o;
        o.driveRoot = root.string();
        return o;
    }
    void write_file(const std::string& name, const std::vector<uint8_t>& bytes) {
        std::ofstream out(root_ / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    // These mirror ScreenTest's helpers, because this fixture builds its own machine on a drive
    // folder.
    static uint8_t* vram() { return host::vga::linear_memory(); }
    static std::vector<uint8_t> screen() {
        return std::vector<uint8_t>(vram(), vram() + host::vga::kLinearSize);
    }

    fs::path root_;
    host::TestMachine machine_;
};

// Palette bytes are i % 64, which keeps them within 0 to 63, and screen bytes are 1 + i % 200,
// from 1 to 200, so they never equal 0 or the 0xEE fill used below.
std::vector<uint8_t> picture_file(size_t length) {
    std::vector<uint8_t> bytes(length);
    for (size_t i = 0; i < length; ++i)
        bytes[i] = uint8_t(i < formats::kPaletteBytes ? i % 64 : 1 + i % 200);
    return bytes;
}

TEST_F(ScreenFileTest, FullFileFillsThePaletteBlockAndTheScreenButNotTheDac) {
    // The file is written in capitals but loaded by a lower-case name, and the load is expected to
    // find it.
    write_file("PANEL.RZ1", picture_file(formats::kScreenFileBytes));
    // Loading fills the caller's palette block only, so a DAC component is expected to stay as it
    // was.
    const auto dacBefore = host::dac::component(5, 0);
    std::array<uint8_t, formats::kPaletteBytes> palette{};
    ASSERT_TRUE(screen::load_screen_file("panel.rz1", palette.data()));
    const auto file = picture_file(formats::kScreenFileBytes);
    for (size_t i = 0; i < formats::kPaletteBytes; ++i) ASSERT_EQ(palette[i], file[i]) << i;
    const auto shown = screen();
    for (size_t i = 0; i < 64000; ++i) ASSERT_EQ(shown[i], file[formats::kPaletteBytes + i]) << i;
    EXPECT_EQ(host::dac::component(5, 0), dacBefore);
}

TEST_F(ScreenFileTest, MissingFileFailsAndChangesNothing) {
    // One marked byte and a 0x33 palette make 'changes nothing' a check on real contents, not on a
    // zeroed screen.
    vram()[100] = 42;
    const auto before = screen();
    std::array<uint8_t, formats::kPaletteBytes> palette;
    palette.fill(0x33);
    EXPECT_FALSE(screen::load_screen_file("nothere.rz1", palette.data()));
    EXPECT_EQ(screen(), before);
    for (uint8_t b : palette) ASSERT_EQ(b, 0x33);
}

TEST_F(ScreenFileTest, ShortFilesCountAsReadAndLeaveWhatTheyDoNotCover) {
    // The lengths are empty, inside the palette, exactly the palette, part of the screen and one
    // byte short of full: each counts as read, palette bytes past the end keep 0x33, and screen
    // bytes past it keep 0xEE.
    for (size_t length : {size_t(0), size_t(10), formats::kPaletteBytes,
                          formats::kPaletteBytes + 100, size_t(formats::kScreenFileBytes - 1)}) {
        write_file("SHORT.RZ1", picture_file(length));
        std::memset(vram(), 0xEE, host::vga::kLinearSize);
        std::array<uint8_t, formats::kPaletteBytes> palette;
        palette.fill(0x33);
        ASSERT_TRUE(screen::load_screen_file("short.rz1", palette.data())) << length;
        const auto file = picture_file(length);
        for (size_t i = 0; i < formats::kPaletteBytes; ++i)
            ASSERT_EQ(palette[i], i < length ? file[i] : 0x33) << length << " palette " << i;
        const auto shown = screen();
        for (size_t i = 0; i < 64000; ++i) {
            const size_t at = formats::kPaletteBytes + i;
            ASSERT_EQ(shown[i], at < length ? file[at] : 0xEE) << length << " screen " << i;
        }
    }
}

TEST_F(ScreenFileTest, SavedScreenLoadsBackTheSame) {
    // Multiplying by 13 makes neighbouring bytes differ, so a shifted or cut save shows up after
    // the round trip.
    for (int i = 0; i < 64000; ++i) vram()[i] = uint8_t(i * 13);
    std::array<uint8_t, formats::kPaletteBytes> palette{};
    for (size_t i = 0; i < formats::kPaletteBytes; ++i) palette[i] = uint8_t(i % 61);
    const auto shown = screen();
    ASSERT_TRUE(screen::save_screen_file("copy.rz1", palette.data()));
    // The file was saved as copy.rz1 but is looked for as COPY.RZ1, and it must be a whole palette
    // block plus screen.
    EXPECT_EQ(fs::file_size(root_ / "COPY.RZ1"), uintmax_t(formats::kScreenFileBytes));
    // The screen is cleared so that only the load can bring the pattern back.
    std::memset(vram(), 0, host::vga::kLinearSize);
    std::array<uint8_t, formats::kPaletteBytes> loaded{};
    ASSERT_TRUE(screen::load_screen_file("COPY.RZ1", loaded.data()));
    EXPECT_EQ(loaded, palette);
    EXPECT_EQ(screen(), shown);
}

}  // namespace
}  // namespace screen_test
