// save_palette, load_palette and load_pcx_palette with scripted input.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "anim_file_support.h"
#include "editor/files/anim_file.h"
#include "editor/files/palette_files.h"
#include "screen/dac_block.h"

namespace {

using files_test::kBrowseCancel;
using files_test::kBrowseOk;
using files_test::kClickBox;
using files_test::kPanelUp;
using files_test::kYes;
using files_test::Session;
using files_test::type_name;

// Script for a load that goes through: raise the panel, accept the browse dialog, then two box
// clicks.
const std::string kLoad = kPanelUp + kBrowseOk + kClickBox + kClickBox;

// Points the palette and PCX directories at a folder holding only the test's file.
void use_folder(Session& s, const std::string& file, const std::vector<uint8_t>& bytes) {
    // Both directories point at the same folder, so either command's browse lists the file written
    // below. The drive path uses forward slashes.
    std::strcpy(editor::state().config.palDir, "\\VELKO\\T\\");
    std::strcpy(editor::state().config.pcxDir, "\\VELKO\\T\\");
    s.drive.write("VELKO/T/" + file, bytes);
}

// Builds a 732-byte palette file: a 12-byte signature, then the 720 bytes of sample_palette(seed)
// from offset 45.
std::vector<uint8_t> palette_file(int seed) {
    std::vector<uint8_t> file(732);
    std::memcpy(file.data(), "1995 * RZ * ", 12);
    const auto p = files_test::sample_palette(seed);
    std::memcpy(file.data() + 12, p.data() + 45, 720);
    return file;
}

// Bytes 45..764 of the reference palette: the 720 bytes a load replaces, in the same layout as a
// palette file's colour block.
std::vector<uint8_t> reference_user_colours() {
    return {editor::state().referencePalette + 45, editor::state().referencePalette + 765};
}

// The script names both files "walk". The .PAL file (under VELKO/PAL) must equal the signature
// followed by the same 720 bytes that follow the 12-byte header of the .VKA file.
TEST(PaletteFiles, SavedPaletteIsTheAnimationFilesColourBlock) {
    Session s(kPanelUp + type_name("walk") + kClickBox + type_name("walk") + kClickBox);
    const auto colours = files_test::sample_palette(5);
    files_test::set_colours(colours.data());
    ASSERT_TRUE(s.run([] {
        editor::save_animation();
        editor::save_palette();
    }));
    const auto anim = s.drive.read("VELKO/T/WALK.VKA");
    const auto pal = s.drive.read("VELKO/PAL/WALK.PAL");
    ASSERT_EQ(pal.size(), 732u);
    EXPECT_EQ(std::string(pal.begin(), pal.begin() + 12), "1995 * RZ * ");
    // Compares pal[12..732) with anim[12..732), so the animation file must be at least 732 bytes
    // long.
    EXPECT_TRUE(std::equal(pal.begin() + 12, pal.end(), anim.begin() + 12));
    EXPECT_EQ(std::memcmp(pal.data() + 12, colours.data() + 45, 720), 0);
}

// The script answers kYes before its final click, so the run only finishes if the save asks a
// question. The 720 colour bytes must still come from the colours that were set.
TEST(PaletteFiles, SaveOverAnExistingPaletteAsksFirst) {
    Session s(kPanelUp + type_name("greys") + kYes + kClickBox);
    const auto colours = files_test::sample_palette(8);
    files_test::set_colours(colours.data());
    ASSERT_TRUE(s.run([] { editor::save_palette(); }));
    const auto pal = s.drive.read("VELKO/PAL/GREYS.PAL");
    EXPECT_EQ(std::memcmp(pal.data() + 12, colours.data() + 45, 720), 0);
}

// A load writes the 720 colour bytes into the DAC from byte 48 (entry 16) and into the reference
// palette. Entries 0..15 keep their screen values.
TEST(PaletteFiles, LoadChangesUserColoursAndTheRevertTarget) {
    auto file = palette_file(11);
    std::memcpy(file.data(), "something el", 12);  // the signature is not compared
    file.push_back(99);                            // nor is the length beyond 732
    Session s(kLoad + files_test::snapshot("palette_loaded.png"));
    use_folder(s, "MINE.PAL", file);
    const auto before = files_test::dac_now();
    ASSERT_TRUE(s.run([] { editor::load_palette(); }));
    const auto dac = files_test::dac_now();
    EXPECT_EQ(std::memcmp(dac.data(), before.data(), 48), 0);  // entries 0..15 as on screen
    EXPECT_EQ(std::memcmp(dac.data() + 48, file.data() + 12, 720), 0);
    EXPECT_EQ(reference_user_colours(),
              std::vector<uint8_t>(file.begin() + 12, file.begin() + 732));
}

// Each file is one byte or more short of the minimum: 732 for .PAL, 720 for .PCX. Each must show
// "Cannot Open File!" and leave both the DAC and the reference palette untouched.
TEST(PaletteFiles, ShortPaletteOrPcxFilesAreRefused) {
    struct Case {
        const char* file;
        size_t length;
        void (*command)();
    };
    const Case cases[] = {
        {"MINE.PAL", 731, editor::load_palette},   {"MINE.PAL", 12, editor::load_palette},
        {"MINE.PAL", 0, editor::load_palette},     {"MINE.PCX", 719, editor::load_pcx_palette},
        {"MINE.PCX", 0, editor::load_pcx_palette},
    };
    for (const Case& c : cases) {
        Session s(kPanelUp + kBrowseOk + kClickBox);  // stops on the result
        use_folder(s, c.file, std::vector<uint8_t>(c.length, 0x7F));
        const auto colours = files_test::sample_palette(3);
        files_test::set_colours(colours.data());
        const auto dac = files_test::dac_now();
        const auto reference = reference_user_colours();
        // Run returns false because the script ends while the message box is still waiting.
        EXPECT_FALSE(s.run(c.command)) << c.file << " " << c.length;
        EXPECT_TRUE(files_test::shows_text(s.screen(), "Cannot Open File!", 112, 88, 10))
            << c.length;
        EXPECT_EQ(files_test::dac_now(), dac) << c.file << " " << c.length;
        EXPECT_EQ(reference_user_colours(), reference) << c.file << " " << c.length;
    }
}

// The PCX file has 628 filler bytes, a 0x0C marker, 48 bytes of 0xFF, then 720 colour bytes. Only
// the last 720 bytes must reach entries 16 onward, each shifted right by 2.
TEST(PaletteFiles, PcxImportTakesTheLast720BytesShiftedDown) {
    std::vector<uint8_t> pcx(128 + 500, 0x55);  // header and picture, never read
    pcx.push_back(0x0C);
    for (int i = 0; i < 48; ++i) pcx.push_back(0xFF);  // entries 0..15: ignored
    const size_t first = pcx.size();
    for (int i = 0; i < 720; ++i) pcx.push_back(static_cast<uint8_t>(i * 5));
    // Worked values: 255>>2 = 63, 128>>2 = 32, 3>>2 = 0.
    pcx[first] = 255;
    pcx[first + 1] = 128;
    pcx[first + 2] = 3;
    Session s(kLoad + files_test::snapshot("palette_imported.png"));
    use_folder(s, "SHOT.PCX", pcx);
    const auto before = files_test::dac_now();
    ASSERT_TRUE(s.run([] { editor::load_pcx_palette(); }));
    const auto dac = files_test::dac_now();
    EXPECT_EQ(dac[48], 63);
    EXPECT_EQ(dac[49], 32);
    EXPECT_EQ(dac[50], 0);
    // The rest are i*5 truncated to a byte. For i = 100: 500 mod 256 = 244, and 244>>2 = 61.
    for (size_t i = 3; i < 720; ++i) ASSERT_EQ(dac[48 + i], pcx[first + i] >> 2) << i;
    EXPECT_EQ(std::memcmp(dac.data(), before.data(), 48), 0);
    // The reference palette must take the shifted values, not the raw file bytes.
    EXPECT_EQ(reference_user_colours(), std::vector<uint8_t>(dac.begin() + 48, dac.end()));
}

// Cancelling the browse must leave the DAC, the reference palette and the screen under the dialog
// box unchanged. The run still counts as finished.
TEST(PaletteFiles, CancelledBrowseChangesNothing) {
    for (void (*command)() : {editor::load_palette, editor::load_pcx_palette}) {
        Session s(kPanelUp + kBrowseCancel);
        use_folder(s, "MINE.PAL", palette_file(2));
        // A .PCX file is also present, so each command has a file it could have opened.
        s.drive.write("VELKO/T/MINE.PCX", std::vector<uint8_t>(1000, 0x40));
        const auto dac = files_test::dac_now();
        const auto reference = reference_user_colours();
        const auto screen = s.screen();
        ASSERT_TRUE(s.run(command));
        EXPECT_EQ(files_test::dac_now(), dac);
        EXPECT_EQ(reference_user_colours(), reference);
        const auto after = s.screen();
        for (int y = 80; y < 119; ++y)  // the message box is gone
            EXPECT_TRUE(
                std::equal(&after[y * 320 + 105], &after[y * 320 + 214], &screen[y * 320 + 105]));
    }
}

}  // namespace
