// The generated data files: sizes, palettes, the font and the samples, as the editor reads them.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "drive_files.h"
#include "pcx_decoder.h"

namespace data_test {
namespace {

constexpr size_t kPictureSize = 768 + 64000;
constexpr int kGlyphs = 95;

// Entries 1..255 of a palette block (bytes 0..764) hold 6-bit components.
void expect_six_bit(const std::vector<uint8_t>& block, const std::string& name) {
    for (size_t i = 0; i < 765 && i < block.size(); ++i)
        ASSERT_LE(block[i], 63) << name << " byte " << i;
}

TEST(DataFiles, PicturesHaveTheirSizeAndSixBitPalettes) {
    for (const char* name : {"menu.rz1", "panel.rz1", "zoomin.rz1", "orvantis.rz1"}) {
        const std::vector<uint8_t> file = read_drive_file(name);
        ASSERT_EQ(file.size(), kPictureSize) << name;
        expect_six_bit(file, name);
    }
}

TEST(DataFiles, PanelPicturesShareTheirPanelColours) {
    const std::vector<uint8_t> menu = read_drive_file("menu.rz1");
    const std::vector<uint8_t> panel = read_drive_file("panel.rz1");
    ASSERT_EQ(menu.size(), kPictureSize);
    ASSERT_EQ(panel.size(), kPictureSize);
    // Entries 1..15: the boxes cut from panel.rz1 show in menu.rz1's colours.
    EXPECT_TRUE(std::equal(menu.begin(), menu.begin() + 45, panel.begin()));
    // Readable edges: the light edge is brighter than the box colour.
    auto brightness = [&menu](int k) {
        return menu[3 * (k - 1)] + menu[3 * (k - 1) + 1] + menu[3 * (k - 1) + 2];
    };
    EXPECT_GT(brightness(6), brightness(4));
    // The user colours are not all one colour.
    std::set<std::vector<uint8_t>> colours;
    for (int k = 16; k <= 255; ++k)
        colours.insert({menu.begin() + 3 * (k - 1), menu.begin() + 3 * k});
    EXPECT_GT(colours.size(), 200u);
}

TEST(DataFiles, IntroIsAPlanarPictureWithAPaletteOfItsOwn) {
    const std::vector<uint8_t> intro = read_drive_file("orvantis.rz1");
    const std::vector<uint8_t> menu = read_drive_file("menu.rz1");
    ASSERT_EQ(intro.size(), kPictureSize);
    EXPECT_FALSE(std::equal(intro.begin(), intro.begin() + 765, menu.begin()));
    // Plane p holds pixel (4j + p, r) at 80r + j: reassemble and look at the picture.
    Screen s;
    for (int p = 0; p < 4; ++p)
        for (int r = 0; r < kHeight; ++r)
            for (int j = 0; j < 80; ++j)
                s.pixels[static_cast<size_t>(r * kWidth + 4 * j + p)] =
                    intro[768 + static_cast<size_t>((3 - p) * 16000 + 80 * r + j)];
    const std::set<uint8_t> used(s.pixels.begin(), s.pixels.end());
    EXPECT_GT(used.size(), 100u);
    // Neighbouring columns mostly agree; a wrong plane order would tear every row apart.
    int same = 0;
    for (int r = 0; r < kHeight; ++r)
        for (int x = 0; x + 1 < kWidth; ++x) same += s.at(x, r) == s.at(x + 1, r);
    EXPECT_GT(same, kHeight * (kWidth - 1) * 3 / 4);
}

TEST(DataFiles, FontHasEveryGlyphWithAnAdvanceThatClearsItsInk) {
    const std::vector<uint8_t> font = read_drive_file("glyph.rz2");
    ASSERT_EQ(font.size(), static_cast<size_t>(kGlyphs * kGlyphRecord));
    for (int g = 0; g < kGlyphs; ++g) {
        const char ch = static_cast<char>(kFirstGlyph + g);
        const GlyphSize size = glyph_size(font, ch);
        EXPECT_GE(size.advance, 1) << ch;
        EXPECT_LE(size.advance, 8) << ch;
        EXPECT_GT(size.inkWidth, 0) << ch << " draws nothing";
        // One clear column between neighbours.
        EXPECT_LT(size.inkWidth, size.advance) << ch;
    }
    // Narrow and wide letters.
    auto advance_of = [&font](char ch) { return glyph_size(font, ch).advance; };
    EXPECT_LT(advance_of('i'), advance_of('n'));
    EXPECT_LT(advance_of('l'), advance_of('A'));
    EXPECT_GT(advance_of('M'), advance_of('N'));
    EXPECT_GT(advance_of('W'), advance_of('V'));
}

std::vector<std::string> files_in(const char* dir) {
    std::vector<std::string> names;
    for (const auto& e :
         std::filesystem::directory_iterator(std::string(VELKO_TEST_DRIVE) + "/VELKO/" + dir))
        names.push_back(std::string(dir) + "/" + e.path().filename().string());
    return names;
}

TEST(DataFiles, SamplePalettesAreSignedSixBitPaletteFiles) {
    const std::vector<std::string> names = files_in("PAL");
    EXPECT_GE(names.size(), 2u);
    for (const std::string& name : names) {
        const std::vector<uint8_t> file = read_drive_file(name);
        ASSERT_EQ(file.size(), 732u) << name;
        EXPECT_EQ(std::string(file.begin(), file.begin() + 12), "1995 * RZ * ") << name;
        for (size_t i = 12; i < file.size(); ++i) ASSERT_LE(file[i], 63) << name << " byte " << i;
    }
}

TEST(DataFiles, SamplePicturesArePcxFilesWithAFullPalette) {
    const std::vector<std::string> names = files_in("PCX");
    EXPECT_GE(names.size(), 2u);
    for (const std::string& name : names) {
        const std::vector<uint8_t> file = read_drive_file(name);
        const PcxPicture p = decode_pcx(file);
        ASSERT_TRUE(p.ok) << name;
        EXPECT_GT(p.width, 0) << name;
        // The import takes the last 720 bytes: entries 16..255, and they are not all black.
        const std::set<uint8_t> values(file.end() - 720, file.end());
        EXPECT_GT(values.size(), 10u) << name;
    }
}

}  // namespace
}  // namespace data_test
