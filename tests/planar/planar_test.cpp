// The unchained-mode routines on the headless machine's planes.
#include "planar/planar.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <vector>

#include <unistd.h>

#include "formats/screen_pictures.h"
#include "host/bios.h"
#include "host/test_machine.h"
#include "host/vga.h"

namespace {

namespace fs = std::filesystem;

// Reads a pixel back from unchained memory: plane x & 3, byte offset y * 320 + x / 4. Each plane
// row is 320 bytes, so the four planes together hold 1280 columns; pixel (1279, 199) is plane 3,
// offset 199 * 320 + 319.
uint8_t pixel(int x, int y) {
    return host::vga::plane_byte(x & 3, static_cast<uint16_t>(y * 320 + x / 4));
}

// A sprite whose pixel (r, c) is 1 + (r * 28 + c) % 250, never 0.
std::array<uint8_t, planar::kPlanarSpriteBytes> numbered_sprite() {
    // The sprite is stored plane by plane: four groups of 196 bytes, each 28 rows of 7 bytes. Byte
    // j of row r in group k is column 4 * j + k, so s[10] is group 0, row 1, byte 3, which is
    // column 12.
    std::array<uint8_t, planar::kPlanarSpriteBytes> s{};
    for (int k = 0; k < 4; ++k)
        for (int r = 0; r < 28; ++r)
            for (int j = 0; j < 7; ++j)
                s[196 * k + 7 * r + j] = static_cast<uint8_t>(1 + (r * 28 + 4 * j + k) % 250);
    return s;
}
// The value numbered_sprite gives pixel (r, c), since column c is 4 * j + k there.
uint8_t numbered(int r, int c) {
    return static_cast<uint8_t>(1 + (r * 28 + c) % 250);
}

// Fills the background store (pixels 640..959) with a pattern that differs per pixel.
void fill_store() {
    for (int y = 0; y < 200; ++y)
        for (int x = 640; x < 960; ++x)
            planar::put_planar_pixel(x, y, static_cast<uint8_t>(1 + (x * 7 + y * 3) % 200));
}
// The value fill_store left at store column x (0..319, counted from pixel 640) and row y, so
// store(0, y) is the pixel at (640, y).
uint8_t store(int x, int y) {
    return static_cast<uint8_t>(1 + ((x + 640) * 7 + y * 3) % 200);
}

class Planar : public ::testing::Test {
   protected:
    // The drive is declared before the machine because the machine's initializer lambda creates it
    // and reads its path. Members are built in declaration order.
    fs::path drive = fs::temp_directory_path() / ("planar_test_" + std::to_string(::getpid()));
    host::TestMachine machine{[this] {
        fs::create_directories(drive);
        host::RunOptions o;
        o.driveRoot = drive.string();
        return o;
    }()};
    // Each test starts in planar mode with every plane zeroed, so a 0 marks a pixel that nothing
    // wrote.
    void SetUp() override { planar::set_planar_mode(); }
    void TearDown() override { fs::remove_all(drive); }
};

TEST_F(Planar, ModeSetClearsEveryPlaneUnchainsAndSetsTheRegisters) {
    // Map mask 0Fh (sequencer register 2) makes the next writes reach all four planes, dirtying
    // memory near both ends of a plane before the mode is set again.
    host::vga::write_sequencer(2, 0x0F);
    host::vga::planar_write(1000, 77);
    host::vga::planar_write(65533, 77);
    planar::set_start_address(80);
    planar::set_planar_mode();
    EXPECT_TRUE(host::vga::unchained());
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(host::vga::plane_byte(p, 1000), 0);
        EXPECT_EQ(host::vga::plane_byte(p, 65533), 0);
    }
    // CRTC offset A0h is 160, which in byte mode gives the 320-byte row stride pixel() assumes;
    // the start address of 80 set above must be back at 0.
    EXPECT_EQ(host::vga::read_crtc(0x13), 0xA0);
    EXPECT_EQ(host::vga::read_crtc(0x09), 0xC0);
    EXPECT_EQ(host::vga::read_crtc(0x14), 0x00);
    EXPECT_EQ(host::vga::read_crtc(0x17), 0xE3);
    EXPECT_EQ(host::vga::read_crtc(0x0C), 0);
    EXPECT_EQ(host::vga::read_crtc(0x0D), 0);
    EXPECT_EQ(host::vga::read_crtc(0x11), 0x8E);  // protection set again at the end
}

TEST_F(Planar, PixelAndByteWritesReachTheirPlanes) {
    planar::put_planar_pixel(1279, 199, 9);
    EXPECT_EQ(host::vga::plane_byte(3, 199 * 320 + 319), 9);
    planar::put_planar_pixel(5, 256 + 3, 8);  // only the low 8 bits of y count
    EXPECT_EQ(pixel(5, 3), 8);
    // The byte lands in plane 2 at offset 1002, while plane 0 at that offset stays clear.
    planar::put_planar_byte(1002, 7);
    EXPECT_EQ(host::vga::plane_byte(2, 1002), 7);
    EXPECT_EQ(host::vga::plane_byte(0, 1002), 0);
}

TEST_F(Planar, SpriteLandsInPlaneOrderFromAnyStartPlane) {
    const auto s = numbered_sprite();
    // Starts 0..3 cover each plane a sprite can begin in, and 641 begins in plane 1 of the store
    // area. The mode is set again each time to clear the previous draw, and the columns on either
    // side must stay 0.
    for (int x : {0, 1, 2, 3, 641}) {
        planar::set_planar_mode();
        planar::draw_planar_sprite(x, 20, s.data());
        for (int r = 0; r < 28; ++r)
            for (int c = 0; c < 28; ++c)
                ASSERT_EQ(pixel(x + c, 20 + r), numbered(r, c)) << x << " " << r << " " << c;
        if (x > 0) {
            EXPECT_EQ(pixel(x - 1, 20), 0);
        }
        EXPECT_EQ(pixel(x + 28, 20), 0);
    }
    // At x = 1: group 0 in plane 1 byte column 0, group 2 in plane 3 byte column 0, group 3
    // in plane 0 byte column 1.
    planar::set_planar_mode();
    planar::draw_planar_sprite(1, 0, s.data());
    EXPECT_EQ(host::vga::plane_byte(1, 0), s[0]);
    // s[392] and s[588] are the first bytes of groups 2 and 3 (2 * 196 and 3 * 196).
    EXPECT_EQ(host::vga::plane_byte(3, 0), s[392]);
    EXPECT_EQ(host::vga::plane_byte(0, 1), s[588]);
}

TEST_F(Planar, ZeroBytesAreTransparentAndGrabReturnsTheSprite) {
    // A background of 33 under the sprite shows whether zero bytes are skipped.
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 40; ++y) planar::put_planar_pixel(x, y, 33);
    auto s = numbered_sprite();
    s[0] = 0;     // pixel (0, 0)
    s[10] = 255;  // pixel (1, 12)
    planar::draw_planar_sprite(3, 2, s.data());
    EXPECT_EQ(pixel(3, 2), 33);
    // Sprite row 1, column 12 lands at screen (15, 3).
    EXPECT_EQ(pixel(3 + 12, 3), 255);
    std::array<uint8_t, planar::kPlanarSpriteBytes> back{};
    planar::grab_planar_sprite(3, 2, back.data());
    // Grab reads the screen back in the same plane-grouped layout, so the transparent byte returns
    // as the background 33.
    s[0] = 33;
    EXPECT_EQ(back, s);
}

TEST_F(Planar, ClippedDrawsSkipRowsAndColumnsOutsideTheirLimits) {
    const auto s = numbered_sprite();
    // At (950, 190) only sprite rows 0..9 and columns 0..9 fall within column 959 and row 199, so
    // (959, 199) is sprite pixel (9, 9).
    planar::draw_planar_sprite_clipped(950, 190, s.data());
    EXPECT_EQ(pixel(959, 199), numbered(9, 9));
    EXPECT_EQ(host::vga::plane_byte(0, 200 * 320 + 950 / 4), 0);  // row 200 untouched
    EXPECT_EQ(pixel(960 - 960, 190), 0);                          // no wrap to column 0
    for (int c = 960; c < 978; ++c) EXPECT_EQ(pixel(c, 190), 0) << c;

    planar::set_planar_mode();
    // Negative coordinates passed as 16-bit values clip five rows and three columns, so screen (0,
    // 0) shows sprite pixel (5, 3) and the sprite ends at (24, 22).
    planar::draw_planar_sprite_clipped(static_cast<uint16_t>(-3), static_cast<uint16_t>(-5),
                                       s.data());
    EXPECT_EQ(pixel(0, 0), numbered(5, 3));
    EXPECT_EQ(pixel(24, 22), numbered(27, 27));
    EXPECT_EQ(pixel(25, 22), 0);
    // A negative offset that wrapped in 16 bits would reach plane byte 65535, so that byte must
    // stay 0.
    EXPECT_EQ(host::vga::plane_byte(1, 65535), 0);

    planar::set_planar_mode();
    planar::draw_planar_sprite_clipped_b(310, 0, s.data());  // page B's right edge is column 639
    // The x given to the page B routine is counted from column 320: 320 + 310 = 630, so column 639
    // is sprite column 9.
    EXPECT_EQ(pixel(639, 0), numbered(0, 9));
    EXPECT_EQ(pixel(640, 0), 0);

    planar::set_planar_mode();
    planar::draw_planar_sprite_window(300, 0, s.data(), 320, 639);  // nothing of page A is touched
    for (int c = 300; c < 320; ++c) EXPECT_EQ(pixel(c, 0), 0) << c;
    // The window starts at 320, so sprite columns 0..19 are dropped and column 320 shows sprite
    // column 20.
    EXPECT_EQ(pixel(320, 0), numbered(0, 20));
    EXPECT_EQ(pixel(327, 27), numbered(27, 27));
}

TEST_F(Planar, RestoresCopyTheAlignedStoreBlockToEachPage) {
    fill_store();
    // x 6 is rounded down to 4, and the block is 36 columns (4..39) by 32 rows (10..41), taken
    // from the same position in the store.
    planar::restore_block_a(6, 10);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) {
            const bool inside = x >= 4 && x < 40 && y >= 10 && y < 42;
            ASSERT_EQ(pixel(x, y), inside ? store(x, y) : 0) << x << "," << y;
        }
    // Page B gets the same block shifted right by 320 columns.
    planar::restore_block_b(6, 10);
    EXPECT_EQ(pixel(320 + 4, 10), store(4, 10));
    EXPECT_EQ(pixel(320 + 39, 41), store(39, 41));
    EXPECT_EQ(pixel(320 + 40, 41), 0);
    EXPECT_EQ(pixel(320 + 3, 10), 0);
    // Latch copies leave map mask 0Fh and bit mask FFh: a plain write reaches all planes.
    host::vga::planar_write(5, 44);
    for (int p = 0; p < 4; ++p) EXPECT_EQ(host::vga::plane_byte(p, 5), 44);
}

TEST_F(Planar, WindowRestoreClipsToItsPage) {
    fill_store();
    planar::restore_block_window(-6, -4, 0);  // block columns -8..27, rows -4..27
    EXPECT_EQ(pixel(0, 0), store(0, 0));
    EXPECT_EQ(pixel(27, 27), store(27, 27));
    EXPECT_EQ(pixel(28, 27), 0);
    EXPECT_EQ(pixel(0, 28), 0);
    planar::restore_block_window(290, 180, 0);  // columns 288..323 stop at 319, rows at 199
    EXPECT_EQ(pixel(319, 199), store(319, 199));
    EXPECT_EQ(pixel(320, 190), 0);
    EXPECT_EQ(host::vga::plane_byte(0, 200 * 320 + 72), 0);
    // Page origin 320 puts columns 288..323 at 608..643, clipped at 639. Column 640 still holds
    // store(0, 10), so nothing was written past the page.
    planar::restore_block_window(290, 10, 320);  // page B: the store's first column stays clean
    EXPECT_EQ(pixel(639, 10), store(319, 10));
    EXPECT_EQ(pixel(640, 10), store(0, 10));
}

TEST_F(Planar, CopyPageAndCopyBlock) {
    // The pattern x ^ y lets every copied pixel be checked against its source position.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) planar::put_planar_pixel(x, y, static_cast<uint8_t>(x ^ y));
    // Offsets are bytes within a plane row, destination first: 80 bytes is pixel column 320, the
    // start of page B. Column 640 must stay untouched.
    planar::copy_page(80, 0);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) ASSERT_EQ(pixel(x + 320, y), static_cast<uint8_t>(x ^ y));
    EXPECT_EQ(pixel(640, 0), 0);
    planar::copy_block(700, 12, 10);  // 36 x 34 from (4 * (7 / 4), 10) to (4 * (697 / 4), 10)
    // Corners of the block: source (4, 10) lands at (696, 10) and source (39, 43) at (731, 43),
    // while column 732 and row 44 stay 0.
    EXPECT_EQ(pixel(696, 10), static_cast<uint8_t>(4 ^ 10));
    EXPECT_EQ(pixel(731, 43), static_cast<uint8_t>(39 ^ 43));
    EXPECT_EQ(pixel(732, 43), 0);
    EXPECT_EQ(pixel(696, 44), 0);
}

TEST_F(Planar, StartAddressGoesToTheCrtc) {
    // 0x1234 is split into its high byte for CRTC 0Ch and its low byte for 0Dh.
    planar::set_start_address(0x1234);
    EXPECT_EQ(host::vga::read_crtc(0x0C), 0x12);
    EXPECT_EQ(host::vga::read_crtc(0x0D), 0x34);
}

using PlanarFiles = Planar;

TEST_F(PlanarFiles, SavedMode13hScreenLoadsAsTheSamePicture) {
    host::bios::set_video_mode(0x13);
    uint8_t* screen = host::vga::linear_memory();
    // Mode 13h memory is linear, so pixel i gets i * 13 + i / 320, where i / 320 is its row.
    for (int i = 0; i < 64000; ++i) screen[i] = static_cast<uint8_t>(i * 13 + i / 320);
    std::array<uint8_t, 768> palette{};
    for (int i = 0; i < 768; ++i) palette[i] = static_cast<uint8_t>(i % 64);
    ASSERT_EQ(planar::save_planar_picture("PIC.RZ1", palette.data()), 0);
    EXPECT_EQ(fs::file_size(drive / "PIC.RZ1"),
              static_cast<uintmax_t>(formats::kPlanarPictureBytes));
    // Plane 3 comes first in the file.
    std::ifstream f(drive / "PIC.RZ1", std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), {});
    // The first byte after the 768-byte palette is plane 3's first pixel, screen index 3, whose
    // value is 3 * 13.
    EXPECT_EQ(bytes[768], static_cast<uint8_t>(3 * 13));
    // Each plane is 16000 bytes, so 768 + 48000 is the first byte of the fourth plane block.
    EXPECT_EQ(bytes[768 + 48000], 0);

    planar::set_planar_mode();
    std::array<uint8_t, 768> loaded{};
    // The file is loaded by a lower-case name, though the save used upper case.
    ASSERT_EQ(planar::load_planar_picture("pic.rz1", loaded.data()), 0);
    EXPECT_EQ(loaded, palette);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x)
            ASSERT_EQ(pixel(x, y), static_cast<uint8_t>((y * 320 + x) * 13 + y));
}

TEST_F(PlanarFiles, MissingPictureChangesNothingAndShortOneKeepsTheRest) {
    // This pixel, set before the loads, shows which rows each load overwrites.
    planar::put_planar_pixel(3, 3, 5);
    std::array<uint8_t, 768> palette{};
    palette.fill(9);
    EXPECT_NE(planar::load_planar_picture("NONE.RZ1", palette.data()), 0);
    EXPECT_EQ(palette[0], 9);
    EXPECT_EQ(pixel(3, 3), 5);

    // 768 palette bytes plus 100 bytes of plane 3. A file row is 80 bytes, so this fills row 0 and
    // 20 bytes of row 1, with row 1's byte 20 (column 83) not reached.
    std::vector<uint8_t> shortFile(768 + 100, 7);
    std::ofstream(drive / "SHORT.RZ1", std::ios::binary)
        .write(reinterpret_cast<const char*>(shortFile.data()), shortFile.size());
    // A short file still loads with a zero result, filling only what it holds.
    EXPECT_EQ(planar::load_planar_picture("SHORT.RZ1", palette.data()), 0);
    EXPECT_EQ(pixel(3, 0), 7);  // plane 3 row 0
    EXPECT_EQ(pixel(3, 1), 7);  // 20 bytes of row 1
    EXPECT_EQ(pixel(83, 1), 0);
    EXPECT_EQ(pixel(3, 3), 5);  // plane 3 row 3 not reached
}

}  // namespace
