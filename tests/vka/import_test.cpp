// Importing pictures made elsewhere: own colours, mapping onto a palette, timing from a GIF
// and from the command line, and the refusals, none of which leaves an output behind.
#include <gtest/gtest.h>

#include <filesystem>

#include "formats/dac_levels.h"
#include "formats/palette_file.h"
#include "tools/vka/animation_io.h"
#include "tools/vka/errors.h"
#include "tools/vka/gif_codec.h"
#include "vka_fixture.h"

namespace {

using vka_test::run_vka;

// One truecolour pixel with an alpha channel, in the byte order strip lays into the PNG.
struct Rgba {
    uint8_t r, g, b, a;
};

// A truecolour picture of `cells` frames side by side, each filled with `fill` except for
// the pixels in `spots` (frame, pixel, colour).
std::vector<uint8_t> strip(int cells, std::vector<Rgba> fill,
                           std::vector<std::tuple<int, int, Rgba>> spots) {
    // Cell f holds frame pixel i at x = 28 * f + i % 28 and y = i / 28, so pixel 783 of cell 1 is
    // at (55, 27).
    const int width = 28 * cells;
    std::vector<uint8_t> rgba(size_t(width) * 28 * 4);
    const auto set = [&](int x, int y, Rgba c) {
        uint8_t* p = rgba.data() + (size_t(y) * width + x) * 4;
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    };
    for (int f = 0; f < cells; ++f)
        for (int i = 0; i < 784; ++i) set(28 * f + i % 28, i / 28, fill[size_t(f)]);
    for (const auto& [f, i, c] : spots) set(28 * f + i % 28, i / 28, c);
    return vka_test::rgba_png(width, 28, rgba);
}

// Fully opaque primaries, so each one maps to the 6-bit levels 63 and 0.
const Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
// kClear has alpha 0 but a non-zero colour, kFaint has alpha 64, and kNone is all zero and marks
// an empty cell.
const Rgba kClear{9, 9, 9, 0}, kFaint{255, 255, 255, 64}, kNone{0, 0, 0, 0};

TEST(VkaImport, OwnColoursTakeEntriesFromSixteenInTheOrderTheyAppear) {
    vka_test::ScratchDir dir;
    // Two frames and an empty third cell, which is no frame.
    vka_test::write_bytes(
        dir.path("in.png"),
        strip(3, {kGreen, kBlue, kNone}, {{0, 0, kRed}, {0, 1, kClear}, {1, 0, kFaint}}));
    // Without timing or palette options, the import picks its own colours and default timing.
    const auto r = run_vka({"import", dir.path("in.png"), "-o", dir.path("OUT.VKA")});
    ASSERT_EQ(r.status, 0) << r.err;
    const formats::AnimationFile a = vka::load_animation(dir.path("OUT.VKA"));
    ASSERT_EQ(a.frameCount, 2);
    // New colours take entries from 16 in the order first met: red at frame 0 pixel 0, then green
    // as that frame's fill at pixel 2, then blue in frame 1; 255 becomes level 63.
    const uint8_t expectedColours[] = {63, 0, 0, 0, 63, 0, 0, 0, 63};
    EXPECT_TRUE(std::equal(expectedColours, expectedColours + 9, a.colours.begin()));
    EXPECT_EQ(a.frames[0][0], 16);
    // Alpha 0 gives index 0 even though kClear's colour is not black.
    EXPECT_EQ(a.frames[0][1], 0);  // transparent
    EXPECT_EQ(a.frames[0][2], 17);
    EXPECT_EQ(a.frames[1][0], 0);  // mostly transparent counts as transparent
    EXPECT_EQ(a.frames[1][783], 18);
    // A still picture gets delay 100, speed 0 and play once.
    EXPECT_EQ(a.delays[0], 100);
    EXPECT_EQ(a.speed, 0);
    EXPECT_EQ(a.loopByte, formats::kPlayOnce);

    // --delay sets every frame, so frame 2 also gets 250, and --speed and --loop replace the
    // defaults.
    const auto timed = run_vka({"import", dir.path("in.png"), "-o", dir.path("T.VKA"), "--delay",
                                "250", "--speed", "30", "--loop"});
    ASSERT_EQ(timed.status, 0) << timed.err;
    const formats::AnimationFile t = vka::load_animation(dir.path("T.VKA"));
    EXPECT_EQ(t.delays[1], 250);
    EXPECT_EQ(t.speed, 30);
    EXPECT_EQ(t.loopByte, formats::kLoopForever);
}

TEST(VkaImport, APaletteTakesExactColoursAndTheNearestForTheRest) {
    vka_test::ScratchDir dir;
    formats::UserColours colours{};
    // Every user entry is set to level 10 first, so only entries 16 and 17 match red and green
    // exactly.
    colours.fill(10);
    const uint8_t red[] = {63, 0, 0}, green[] = {0, 63, 0};
    std::copy(red, red + 3, colours.begin());          // entry 16
    std::copy(green, green + 3, colours.begin() + 3);  // entry 17
    std::vector<uint8_t> pal(formats::kPaletteFileBytes);
    formats::encode_palette(colours, pal.data());
    vka_test::write_bytes(dir.path("P.PAL"), pal);
    // A colour that is close to red but not exact: it must go to the nearest entry, 16, and be
    // counted in the report.
    const Rgba nearlyRed{240, 20, 0, 255};
    vka_test::write_bytes(dir.path("in.png"),
                          strip(1, {kGreen}, {{0, 0, kRed}, {0, 1, nearlyRed}, {0, 2, nearlyRed}}));

    const auto r = run_vka(
        {"import", dir.path("in.png"), "-o", dir.path("OUT.VKA"), "--palette", dir.path("P.PAL")});
    ASSERT_EQ(r.status, 0) << r.err;
    // The two nearly-red pixels share one colour, which gives the counts in this message.
    EXPECT_NE(r.out.find("2 pixels in 1 colours not in the palette"), std::string::npos) << r.out;
    const formats::AnimationFile a = vka::load_animation(dir.path("OUT.VKA"));
    // With a palette, the output keeps the palette's colours unchanged, not colours taken from the
    // picture.
    EXPECT_EQ(a.colours, colours);
    EXPECT_EQ(a.frames[0][0], 16);
    EXPECT_EQ(a.frames[0][1], 16);
    EXPECT_EQ(a.frames[0][2], 16);
    EXPECT_EQ(a.frames[0][3], 17);
}

TEST(VkaImport, AGifFromElsewhereKeepsItsDurations) {
    vka_test::ScratchDir dir;
    vka::GifMovie movie;
    movie.width = movie.height = 28;
    movie.palette[1] = {200, 10, 10};
    movie.frames = {std::vector<uint8_t>(784, 1), std::vector<uint8_t>(784, 1)};
    // 5 and 250 hundredths are 50 and 2500 ms, and the report gives the second frame's full
    // length.
    movie.centiseconds = {5, 250};
    movie.loopForever = true;
    vka_test::write_bytes(dir.path("in.gif"), vka::encode_gif(movie));

    const auto r =
        run_vka({"import", dir.path("in.gif"), "-o", dir.path("OUT.VKA"), "--speed", "20"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("frame 2 lasts 2500 ms"), std::string::npos) << r.out;
    const formats::AnimationFile a = vka::load_animation(dir.path("OUT.VKA"));
    // The stored delay is the duration less the speed, 50 - 20 = 30, while 2500 - 20 = 2480 is
    // stored as 1000.
    EXPECT_EQ(a.delays[0], 30);  // 50 ms less the speed
    EXPECT_EQ(a.delays[1], 1000);
    EXPECT_EQ(a.speed, 20);
    EXPECT_EQ(a.loopByte, formats::kLoopForever);
    // Index 1 is not the editor's panel colour there, so the colour gets a user entry.
    EXPECT_EQ(a.frames[0][0], 16);
}

TEST(VkaImport, RefusesWithAReasonAndLeavesTheOutputAlone) {
    vka_test::ScratchDir dir;
    // cut.png loses its last 30 bytes, text.png is five letters, odd.png is 30 pixels wide, which
    // is no multiple of 28, and wide.png has 31 cells.
    const std::vector<uint8_t> good = strip(2, {kRed, kGreen}, {});
    vka_test::write_bytes(dir.path("good.png"), good);
    vka_test::write_bytes(dir.path("cut.png"), std::vector<uint8_t>(good.begin(), good.end() - 30));
    vka_test::write_bytes(dir.path("text.png"), {'h', 'e', 'l', 'l', 'o'});
    vka_test::write_bytes(dir.path("odd.png"),
                          vka_test::rgba_png(30, 28, std::vector<uint8_t>(30 * 28 * 4, 255)));
    vka_test::write_bytes(dir.path("wide.png"), strip(31, std::vector<Rgba>(31, kRed), {}));
    std::vector<std::tuple<int, int, Rgba>> rainbow;
    // Red level i % 60 and green level (i / 60) * 10 give 241 distinct spot colours, and the blue
    // fill adds one more, making the 242 in the expected message.
    for (int i = 0; i < 241; ++i)
        rainbow.push_back({0, i,
                           Rgba{formats::dac_to_8bit(uint8_t(i % 60)),
                                formats::dac_to_8bit(uint8_t(i / 60 * 10)), 0, 255}});
    vka_test::write_bytes(dir.path("many.png"), strip(1, {kBlue}, rainbow));
    vka::GifMovie movie;
    movie.width = movie.height = 28;
    // 31 frames for the long GIF, then the same movie cut to 2 frames for the damaged ones:
    // without its last 20 bytes it "ends early", and with only its first 300 bytes it is a
    // "truncated GIF".
    movie.frames.assign(31, std::vector<uint8_t>(784, 20));
    movie.centiseconds.assign(31, 10);
    const std::vector<uint8_t> gif = vka::encode_gif(movie);
    vka_test::write_bytes(dir.path("long.gif"), gif);
    movie.frames.resize(2);
    movie.centiseconds.resize(2);
    const std::vector<uint8_t> shortGif = vka::encode_gif(movie);
    vka_test::write_bytes(dir.path("cut.gif"),
                          std::vector<uint8_t>(shortGif.begin(), shortGif.end() - 20));
    vka_test::write_bytes(dir.path("head.gif"),
                          std::vector<uint8_t>(shortGif.begin(), shortGif.begin() + 300));

    struct Case {
        std::vector<std::string> files;
        const char* says;
    };
    // Sixteen copies of the two-frame picture make 32 frames, so the limit is counted across files
    // too.
    const Case cases[] = {
        {{"cut.png"}, "truncated"},
        {{"text.png"}, "not a PNG or GIF"},
        {{"missing.png"}, "cannot open"},
        {{"odd.png"}, "30 x 28 pixels is not a grid of 28 x 28"},
        {{"wide.png"}, "more than 30 frames"},
        {{"good.png", "good.png", "good.png", "good.png", "good.png", "good.png", "good.png",
          "good.png", "good.png", "good.png", "good.png", "good.png", "good.png", "good.png",
          "good.png", "good.png"},
         "more than 30 frames"},
        {{"many.png"}, "242 colours"},
        {{"long.gif"}, "more than 30 frames"},
        {{"cut.gif"}, "ends early"},
        {{"head.gif"}, "truncated GIF"},
    };
    // Three bytes that are no animation: after each refusal OLD.VKA must hold exactly them, so the
    // old output is neither replaced nor cut.
    const std::vector<uint8_t> before = {1, 2, 3};
    for (const Case& c : cases) {
        vka_test::write_bytes(dir.path("OLD.VKA"), before);
        std::vector<std::string> words = {"import"};
        for (const std::string& f : c.files) words.push_back(dir.path(f));
        words.insert(words.end(), {"-o", dir.path("OLD.VKA")});
        const auto r = run_vka(words);
        EXPECT_EQ(r.status, 1) << c.files[0];
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.files[0] << ": " << r.err;
        EXPECT_EQ(vka_test::read_bytes(dir.path("OLD.VKA")), before) << c.files[0];
        // No file with "partial" in its name may remain in the scratch folder after a refusal.
        for (const auto& entry : std::filesystem::directory_iterator(dir.path("")))
            EXPECT_EQ(entry.path().string().find("partial"), std::string::npos) << entry.path();
    }
}

// A GIF whose reader stops with an error giflib has no text for (found by fuzzing): the
// import is refused with a message, not a crash on the missing text.
TEST(VkaImport, AGifErrorWithoutTextIsStillRefusedWithAReason) {
    // The damaged GIF is read from the source tree that VELKO_SOURCE_DIR names, not made by the
    // test.
    const std::filesystem::path file =
        std::filesystem::path(VELKO_SOURCE_DIR) / "tests/vka/data/gif_error_without_text.gif";
    const std::vector<uint8_t> bytes = vka_test::read_bytes(file.string());
    // An empty read means the data file was not found, which would make the test below
    // meaningless.
    ASSERT_FALSE(bytes.empty());
    try {
        vka::decode_gif("odd.gif", bytes.data(), bytes.size(), 30);
        // Reaching this line means the decoder returned normally, which counts as a failure.
        FAIL() << "the damaged GIF was accepted";
    } catch (const vka::Failure& failure) {
        // The message must still start with the file name and a colon, even though giflib gave no
        // text for the error.
        EXPECT_NE(std::string(failure.what()).find("odd.gif: "), std::string::npos);
    }
}

}  // namespace
