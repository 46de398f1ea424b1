// Palette conversion: the DAC's 6-bit values to the 8-bit levels the display shows and back,
// every format written and read back, their exact contents, and the files refused.
#include <gtest/gtest.h>

#include <cstdlib>

#include "formats/dac_levels.h"
#include "formats/palette_file.h"
#include "tools/vka/palette_formats.h"
#include "vka_fixture.h"

namespace {

using vka_test::run_vka;

// Copies the bytes one for one, so the CR LF endings of a JASC file stay visible to find and
// rfind.
std::string text_of(const std::vector<uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// Every entry gets (i * 29 + i / 5) % 64, which is always a valid 6-bit DAC value, so each format
// has varied, legal colours to carry.
formats::UserColours sample_colours() {
    formats::UserColours c;
    for (size_t i = 0; i < c.size(); ++i) c[i] = static_cast<uint8_t>((i * 29 + i / 5) % 64);
    // Index 0 of UserColours is entry 16: the formats test expects 1, 32 and 62 as 4 130 251 in
    // the GIMP, JASC and ACT output and as 0482fb in the hex list.
    c[0] = 1, c[1] = 32, c[2] = 62;  // entry 16
    return c;
}

// A whole .PAL file of kPaletteFileBytes. It serves both as input and as the expected bytes of a
// palette written back, so comparisons cover the header as well as the colours.
std::vector<uint8_t> pal_bytes(const formats::UserColours& colours) {
    std::vector<uint8_t> bytes(formats::kPaletteFileBytes);
    formats::encode_palette(colours, bytes.data());
    return bytes;
}

// The first loop demands an exact inverse on all 64 DAC values. The second demands that a level
// converted down and up lands no farther from it than any other DAC value does, so ties may go
// either way.
TEST(VkaPaletteLevels, EverySixBitValueSurvivesTheTripAndEveryLevelRoundsToTheNearest) {
    for (int v = 0; v <= 63; ++v)
        EXPECT_EQ(formats::dac_from_8bit(formats::dac_to_8bit(uint8_t(v))), v) << v;
    for (int level = 0; level <= 255; ++level) {
        const int back = formats::dac_to_8bit(formats::dac_from_8bit(uint8_t(level)));
        for (int v = 0; v <= 63; ++v)
            EXPECT_LE(std::abs(back - level), std::abs(formats::dac_to_8bit(uint8_t(v)) - level))
                << level;
    }
    // The pairs agree with v * 255 / 63 rounded: 31 gives 125.48, so 125, and 32 gives 129.52, so
    // 130, where v * 4 would give 124 and 128.
    const int pairs[][2] = {{0, 0}, {1, 4}, {31, 125}, {32, 130}, {62, 251}, {63, 255}};
    for (const auto& [v6, v8] : pairs) EXPECT_EQ(formats::dac_to_8bit(uint8_t(v6)), v8) << v6;
}

// Each case converts A.PAL to one format and back to .PAL with no options, and the result must
// match byte for byte, so no format may lose a 6-bit value.
TEST(VkaPalette, EachFormatReadsBackTheColoursItWasWrittenFrom) {
    vka_test::ScratchDir dir;
    const formats::UserColours colours = sample_colours();
    vka_test::write_bytes(dir.path("A.PAL"), pal_bytes(colours));
    struct Case {
        const char* file;
        std::vector<std::string> options;
    };
    // OUT.PAL and jasc.pal share an extension. Only --format jasc selects the JASC writer, and the
    // read back, given no option, must tell the two apart by content.
    const Case cases[] = {{"out.gpl", {}},
                          {"out.hex", {}},
                          {"out.act", {}},
                          {"OUT.PAL", {}},
                          {"jasc.pal", {"--format", "jasc"}}};
    for (const Case& c : cases) {
        std::vector<std::string> words = {"palette", dir.path("A.PAL"), dir.path(c.file)};
        words.insert(words.end(), c.options.begin(), c.options.end());
        ASSERT_EQ(run_vka(words).status, 0) << c.file;
        const auto back = run_vka({"palette", dir.path(c.file), dir.path("back.pal")});
        ASSERT_EQ(back.status, 0) << c.file << ": " << back.err;
        EXPECT_EQ(vka_test::read_bytes(dir.path("back.pal")), pal_bytes(colours)) << c.file;
    }
}

// Pins the exact text. GIMP rows right-align each value in three columns and take the name from
// the input's stem, and JASC uses CR LF and a count of 256. Hex uses seven bytes an entry (six
// digits and LF) and ACT three, so entry 16 starts at 16 * 7 = 112 in hex and at 48 in ACT.
TEST(VkaPalette, FormatsHoldAllEntriesAsTheEditorShowsThem) {
    vka_test::ScratchDir dir;
    vka_test::write_bytes(dir.path("A.PAL"), pal_bytes(sample_colours()));
    for (const char* f : {"a.gpl", "a.hex", "a.act"})
        ASSERT_EQ(run_vka({"palette", dir.path("A.PAL"), dir.path(f)}).status, 0);
    // The option is also accepted as one word with '='.
    ASSERT_EQ(run_vka({"palette", dir.path("A.PAL"), dir.path("j.pal"), "--format=jasc"}).status,
              0);

    const std::string gpl = text_of(vka_test::read_bytes(dir.path("a.gpl")));
    EXPECT_EQ(gpl.rfind("GIMP Palette\nName: A\nColumns: 16\n#\n  0   0   0\tIndex 0\n", 0), 0u)
        << gpl;
    EXPECT_NE(gpl.find("\n255 255 255\tIndex 15\n  4 130 251\tIndex 16\n"), std::string::npos);
    const std::string jasc = text_of(vka_test::read_bytes(dir.path("j.pal")));
    EXPECT_EQ(jasc.rfind("JASC-PAL\r\n0100\r\n256\r\n0 0 0\r\n", 0), 0u);
    EXPECT_NE(jasc.find("\r\n4 130 251\r\n"), std::string::npos);
    const std::string hex = text_of(vka_test::read_bytes(dir.path("a.hex")));
    EXPECT_EQ(hex.size(), 256u * 7);
    EXPECT_EQ(hex.substr(16 * 7, 7), "0482fb\n");
    const auto act = vka_test::read_bytes(dir.path("a.act"));
    ASSERT_EQ(act.size(), 768u);
    EXPECT_EQ(act[48], 4);
    EXPECT_EQ(act[49], 130);
    EXPECT_EQ(act[50], 251);
}

TEST(VkaPalette, AnimationsAndPcxPicturesGiveTheColoursTheEditorLoads) {
    vka_test::ScratchDir dir;
    const formats::AnimationFile a = vka_test::sample_animation(1, false);
    vka_test::write_bytes(dir.path("A.VKA"), vka_test::vka_bytes(a));
    ASSERT_EQ(run_vka({"palette", dir.path("A.VKA"), dir.path("a.pal")}).status, 0);
    EXPECT_EQ(vka_test::read_bytes(dir.path("a.pal")), pal_bytes(a.colours));

    // A minimal 256-colour PCX: a 128-byte header whose first byte is 0x0A, 50 bytes of picture
    // data, then the marker 0x0C and 768 colour bytes ending the file.
    std::vector<uint8_t> pcx(128 + 50, 0);
    pcx[0] = 0x0A;
    pcx.push_back(0x0C);
    std::vector<uint8_t> colours(768, 0);
    colours[48] = 255, colours[49] = 128, colours[50] = 3;  // entry 16
    pcx.insert(pcx.end(), colours.begin(), colours.end());
    vka_test::write_bytes(dir.path("P.PCX"), pcx);
    ASSERT_EQ(run_vka({"palette", dir.path("P.PCX"), dir.path("p.pal")}).status, 0);
    const auto pal = vka_test::read_bytes(dir.path("p.pal"));
    // Bytes 12 to 14 of a .PAL hold entry 16, as the short-list test also shows.
    EXPECT_EQ(pal[12], 63);
    EXPECT_EQ(pal[13], 32);
    EXPECT_EQ(pal[14], 0);
}

TEST(VkaPalette, ShortListsFillEntriesFromSixteen) {
    vka_test::ScratchDir dir;
    // Two colours, one written with '#' and one ending in CR LF; both forms must be read.
    vka_test::write_bytes(dir.path("two.hex"), {'#', 'f', 'f', '0', '0', '0', '0', '\n', '0', '4',
                                                '8', '2', 'f', 'b', '\r', '\n'});
    ASSERT_EQ(run_vka({"palette", dir.path("two.hex"), dir.path("t.pal")}).status, 0);
    const auto pal = vka_test::read_bytes(dir.path("t.pal"));
    const std::vector<uint8_t> start(pal.begin() + 12, pal.begin() + 21);
    // ff0000 and 0482fb become entries 16 and 17 as 63 0 0 and 1 32 62. Entry 18, not listed,
    // stays 0 0 0.
    EXPECT_EQ(start, (std::vector<uint8_t>{63, 0, 0, 1, 32, 62, 0, 0, 0}));
}

// Each damaged input must end with status 1, name its reason in err and leave out.gpl unwritten.
// Every case writes to that same name, so a file left by one case would fail that check at once.
TEST(VkaPalette, RefusesDamagedFilesAndWritesNothing) {
    vka_test::ScratchDir dir;
    const auto text = [](const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); };
    std::string list250;
    for (int i = 0; i < 250; ++i) list250 += "102030\n";
    struct Case {
        const char* file;
        std::vector<uint8_t> bytes;
        const char* says;
    };
    // 700 bytes is not a .PAL's size, and the JASC text promises 256 rows but has one. In the GIMP
    // list 300 exceeds an 8-bit level, and 'zz' is not hex. The 250 colours outnumber the 240
    // entries from 16 to 255, the PCX never holds the 0x0C marker, and .bmp names no known format.
    const Case cases[] = {
        {"short.pal", std::vector<uint8_t>(700, 1), "truncated"},
        {"cut.pal", text("JASC-PAL\r\n0100\r\n256\r\n1 2 3\r\n"), "256 colours promised, 1 found"},
        {"bad.gpl", text("GIMP Palette\nName: x\n#\n1 2 3\n1 2 300\n"), "line 5"},
        {"bad.hex", text("ff0000\nzz0000\n"), "line 2"},
        {"empty.hex", text("\n"), "holds no colours"},
        {"odd.act", std::vector<uint8_t>(100, 0), "768 or 772 bytes"},
        {"many.hex", text(list250), "holds 250 colours"},
        {"x.pcx", std::vector<uint8_t>(2000, 0x0A), "not a 256-colour PCX"},
        {"x.bmp", std::vector<uint8_t>(800, 0), "cannot tell the palette format"},
    };
    for (const Case& c : cases) {
        vka_test::write_bytes(dir.path(c.file), c.bytes);
        const auto r = run_vka({"palette", dir.path(c.file), dir.path("out.gpl")});
        EXPECT_EQ(r.status, 1) << c.file;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.file << ": " << r.err;
        EXPECT_FALSE(std::filesystem::exists(dir.path("out.gpl"))) << c.file;
    }
}

}  // namespace
