// What the exports hold, read back by the tool's own readers: GIF durations, loop and
// transparency, the sheet's layout and palette, its JSON, per-frame names, and outputs that
// are replaced whole or not at all.
#include <gtest/gtest.h>

#include <filesystem>

#include "formats/dac_levels.h"
#include "tools/vka/errors.h"
#include "tools/vka/file_io.h"
#include "tools/vka/frame_layout.h"
#include "tools/vka/gif_codec.h"
#include "tools/vka/png_codec.h"
#include "vka_fixture.h"

namespace {

using vka_test::run_vka;

// Writes the animation to a fresh scratch folder, runs export and reads the output back with the
// tool's own GIF or PNG decoder, chosen by the output's extension.
vka::DecodedImage export_and_read(const formats::AnimationFile& a, const std::string& out,
                                  std::vector<std::string> options = {}) {
    vka_test::ScratchDir dir;
    vka_test::write_bytes(dir.path("A.VKA"), vka_test::vka_bytes(a));
    std::vector<std::string> words = {"export", dir.path("A.VKA"), dir.path(out)};
    words.insert(words.end(), options.begin(), options.end());
    const auto r = run_vka(words);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
    // returning void.
    EXPECT_EQ(r.status, 0) << r.err;
    const auto bytes = vka_test::read_bytes(dir.path(out));
    return out.ends_with(".gif") ? vka::decode_gif(out, bytes.data(), bytes.size(), 30)
                                 : vka::decode_png(out, bytes.data(), bytes.size());
}

TEST(VkaExport, GifFramesLastDelayPlusSpeedInHundredthsAndLoopAsTheAnimation) {
    formats::AnimationFile a = vka_test::sample_animation(4, true);
    a.speed = 20;
    a.delays = {0, 33, 94, 1000};  // shown 20, 53, 114, 1020 ms
    const auto looped = export_and_read(a, "A.gif");
    ASSERT_EQ(looped.pictures.size(), 4u);
    // GIF stores whole hundredths of a second, so shown times of 53 and 114 ms come back as 50 and
    // 110, while 20 and 1020 stay exact.
    const int expected[] = {20, 50, 110, 1020};
    for (size_t f = 0; f < 4; ++f) EXPECT_EQ(looped.pictures[f].durationMs, expected[f]) << f;
    EXPECT_EQ(looped.loopForever, std::optional<bool>(true));

    // Play once with speed 0 makes frame 1 last 0 + 0 = 0 ms, which is checked below.
    a.loopByte = formats::kPlayOnce;
    a.speed = 0;
    const auto once = export_and_read(a, "A.gif");
    EXPECT_FALSE(once.loopForever.has_value());  // no loop block: viewers play it once
    EXPECT_EQ(once.pictures[0].durationMs, 20);  // 0 ms is shown as the shortest browsers keep
}

TEST(VkaExport, TransparentMakesColourZeroSeeThroughAndScaleRepeatsPixels) {
    const formats::AnimationFile a = vka_test::sample_animation(2, false);  // pixel 0 is 0
    for (const char* out : {"A.gif", "A.png"}) {
        const auto plain = export_and_read(a, out);
        EXPECT_TRUE(plain.pictures[0].opaque[0]) << out;
        const auto clear = export_and_read(a, out, {"--transparent", "--scale", "3"});
        const vka::Picture& p = clear.pictures[0];
        // Scale 3 makes the 28 pixel rows 84 high.
        ASSERT_EQ(p.height, 84) << out;
        EXPECT_FALSE(p.opaque[0]) << out;
        // With scale 3, frame pixel 0 covers a 3 by 3 block, and index 2 * width + 2 is its
        // bottom-right corner.
        EXPECT_FALSE(p.opaque[size_t(2 * p.width + 2)]) << out;  // the same frame pixel
        // Index 3 starts the block for frame pixel 1, so it carries that pixel's colour.
        EXPECT_TRUE(p.opaque[3]) << out;
        EXPECT_EQ(p.indices[3], a.frames[0][1]) << out;
    }
}

TEST(VkaExport, SheetHoldsFramesInRowsAndTheEditorsColours) {
    formats::AnimationFile a = vka_test::sample_animation(3, false);
    // Three 6-bit levels make user entry 16, and the sheet is expected to hold them as 4, 130 and
    // 251.
    a.colours[0] = 1, a.colours[1] = 32, a.colours[2] = 62;  // entry 16
    const auto sheet = export_and_read(a, "A.png", {"--columns", "2"});
    const vka::Picture& p = sheet.pictures[0];
    // Three frames in 2 columns fill 2 rows of 28-pixel cells, so the sheet is 56 by 56.
    ASSERT_EQ(p.width, 56);
    ASSERT_EQ(p.height, 56);
    ASSERT_EQ(p.palette.size(), 256u);
    EXPECT_EQ(p.palette[0], (vka::Rgb{0, 0, 0}));
    EXPECT_EQ(p.palette[15], (vka::Rgb{255, 255, 255}));  // the panel's white
    EXPECT_EQ(p.palette[16], (vka::Rgb{4, 130, 251}));
    // Frame f sits in cell row f / 2 and cell column f % 2, and pixel i sits at (i % 28, i / 28)
    // within its cell; for f = 2 and i = 100 that is y 28 + 3 = 31 and x 16, index 31 * 56 + 16.
    for (int f = 0; f < 3; ++f)
        for (int i : {0, 100, 783})
            EXPECT_EQ(p.indices[size_t((f / 2 * 28 + i / 28) * 56 + f % 2 * 28 + i % 28)],
                      a.frames[size_t(f)][size_t(i)])
                << f << " " << i;
    // Pixel (30, 30) is in the fourth cell, row 1 and column 1, which no frame fills, so it keeps
    // 0.
    EXPECT_EQ(p.indices[size_t(30 * 56 + 30)], 0);  // the fourth cell is empty
}

TEST(VkaExport, SheetJsonPlacesEachFrameWithItsDuration) {
    vka_test::ScratchDir dir;
    formats::AnimationFile a = vka_test::sample_animation(3, false);
    a.speed = 5;
    vka_test::write_bytes(dir.path("WALK.VKA"), vka_test::vka_bytes(a));
    // At scale 2 the cells are 56 pixels, so the JSON places frames in scaled pixels, names the
    // image without its folder and gives the sheet as 112 by 112.
    ASSERT_EQ(run_vka({"export", dir.path("WALK.VKA"), dir.path("walk.png"), "--columns", "2",
                       "--scale", "2", "--json", dir.path("walk.json")})
                  .status,
              0);
    std::string json;
    for (uint8_t c : vka_test::read_bytes(dir.path("walk.json"))) json += char(c);
    for (const char* piece :
         {"\"frame\": { \"x\": 56, \"y\": 0, \"w\": 56, \"h\": 56 }",
          "\"frame\": { \"x\": 0, \"y\": 56, \"w\": 56, \"h\": 56 }", "\"duration\": 45",
          "\"duration\": 125", "\"image\": \"walk.png\"", "\"size\": { \"w\": 112, \"h\": 112 }",
          "{ \"name\": \"walk\", \"from\": 0, \"to\": 2, \"direction\": \"forward\", \"repeat\": "
          "\"1\" }"})
        EXPECT_NE(json.find(piece), std::string::npos) << piece << "\n" << json;
}

TEST(VkaExport, PerFrameNamesFollowThePattern) {
    struct Case {
        const char* pattern;
        bool valid;
        int number;
        const char* name;
    };
    // A pattern is valid with exactly one integer conversion, and %% is a literal percent sign:
    // "%3d" with 5 gives two spaces and a 5.
    const Case cases[] = {
        {"A-%02d.png", true, 3, "A-03.png"},
        {"%d.png", true, 12, "12.png"},
        {"a%%-%3d.png", true, 5, "a%-  5.png"},
        {"a.png", false, 0, ""},
        {"%s.png", false, 0, ""},
        {"%d-%d.png", false, 0, ""},
        {"100%.png", false, 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vka::is_frame_pattern(c.pattern), c.valid) << c.pattern;
        if (c.valid) {
            EXPECT_EQ(vka::pattern_name(c.pattern, c.number), c.name);
        }
    }
}

TEST(VkaExport, AFailedWriteLeavesNeitherAPartialFileNorAChangedOldOne) {
    vka_test::ScratchDir dir;
    // A folder in the way: the rename cannot replace it.
    std::filesystem::create_directories(dir.path("OUT.gif/inside"));
    EXPECT_THROW(vka::write_file(dir.path("OUT.gif"), {1, 2, 3}), vka::Failure);
    EXPECT_TRUE(std::filesystem::is_directory(dir.path("OUT.gif/inside")));
    EXPECT_FALSE(std::filesystem::exists(dir.path("OUT.gif.vka-partial")));
    // A folder that does not exist: nothing is created.
    EXPECT_THROW(vka::write_file(dir.path("none/OUT.gif"), {1}), vka::Failure);
    // A missing parent folder also throws, and the folder is not created.
    EXPECT_FALSE(std::filesystem::exists(dir.path("none")));
}

}  // namespace
