// The loading step: its messages and exit codes, the start indices, the sprite sets.
#include <gtest/gtest.h>

#include "game/game_state.h"
#include "game/loading.h"
#include "game_fixture.h"
#include "host/test_machine.h"

namespace {

using game_test::animation_file;
using game_test::Frame;
using game_test::GameDrive;
using game_test::paths_file;
using game_test::solid_frame;

// Each of the 1000 X entries holds 100, a value inside the accepted range, so only the entry a
// case overwrites can stop the loading.
std::vector<int16_t> valid_x() {
    return std::vector<int16_t>(1000, 100);
}
// Y entries hold 50; the boundary test below accepts 170 and the bad cases reject 171, so 50 never
// trips the check.
std::vector<int16_t> valid_y() {
    return std::vector<int16_t>(1000, 50);
}

// One out-of-range case: an index of -1 leaves that array as built, and output is the exact text
// the run must print before it exits.
struct BadPaths {
    const char* name;
    int xIndex;  // -1: none
    int16_t xValue;
    int yIndex;
    int16_t yValue;
    const char* output;
};

// In the "X before Y" case both arrays hold a bad value, X at index 500 and Y at index 3, and only
// the X one is reported, so every X is checked before any Y. The loading stops with exit code 0,
// not an error code.
TEST(GameLoading, BadPathValuesStopWithTheirValueAndIndex) {
    const BadPaths cases[] = {
        {"first X 291", 0, 291, -1, 0, "\nx 291 i 0"},
        {"last Y 171", -1, 0, 999, 171, "\ny 171 i 999"},
        {"X before Y", 500, 300, 3, 999, "\nx 300 i 500"},
        {"large Y", -1, 0, 17, 32767, "\ny 32767 i 17"},
    };
    for (const BadPaths& c : cases) {
        GameDrive drive;
        auto x = valid_x();
        auto y = valid_y();
        if (c.xIndex >= 0) x[c.xIndex] = c.xValue;
        if (c.yIndex >= 0) y[c.yIndex] = c.yValue;
        drive.put("game.dat", paths_file(x, y));
        // An empty script: the run ends on its own once the loading stops it.
        const auto r = drive.run("");
        EXPECT_TRUE(r.exited) << c.name;
        EXPECT_EQ(r.exitCode, 0) << c.name;
        EXPECT_EQ(r.output, c.output) << c.name;
    }
}

// 290 for X and 170 for Y are the largest accepted values, and negative values pass as well; the
// run then keeps going through a 50 ms wait.
TEST(GameLoading, BoundaryAndNegativePathValuesAreAccepted) {
    GameDrive drive;
    auto x = valid_x();
    auto y = valid_y();
    x[5] = 290;
    y[5] = 170;
    x[6] = -300;
    y[6] = -5;
    drive.put("game.dat", paths_file(x, y));
    const auto r = drive.run("wait 50\n");
    EXPECT_FALSE(r.exited) << r.output;
    EXPECT_EQ(drive.finalState.paths.x[5], 290);
    EXPECT_EQ(drive.finalState.paths.y[6], -5);
    // These start indices are the same four that the generator test below yields, so they come
    // from the generator and not from the path data.
    const std::array<int16_t, 4> starts = {336, 128, 228, 64};
    EXPECT_EQ(drive.finalState.paths.startIndex, starts);
}

// Each case removes one file, and the sprite checks show what was already loaded when the run
// stopped. This gives the order game.dat, EXPLODE.VKA, PLANE1.VKA, FIRE02.VKA, ENM01.VKA. The
// message always names GAME.DAT in capitals, even though the file was stored as game.dat.
TEST(GameLoading, MissingFilesAreReportedInLoadingOrder) {
    struct Case {
        const char* missing;
        const char* output;
        bool explosionLoaded;
        bool playerLoaded;
    };
    const Case cases[] = {
        {"game.dat", "GAME.DAT not found!\n", false, false},
        {"EXPLODE.VKA", "EXPLODE.VKA not found!\n", false, false},
        {"PLANE1.VKA", "PLANE1.VKA not found!\n", true, false},
        {"FIRE02.VKA", "FIRE02.VKA not found!\n", true, true},
        {"ENM01.VKA", "ENM01.VKA not found!\n", true, true},
    };
    for (const Case& c : cases) {
        GameDrive drive;
        drive.remove(c.missing);
        const auto r = drive.run("");
        EXPECT_TRUE(r.exited) << c.missing;
        EXPECT_EQ(r.exitCode, 0) << c.missing;
        EXPECT_EQ(r.output, c.output);
        EXPECT_EQ(drive.finalState.sprites.explosion[1][0], c.explosionLoaded ? 50 : 0)
            << c.missing;
        EXPECT_EQ(drive.finalState.sprites.player[1][0], c.playerLoaded ? 20 : 0) << c.missing;
    }
}

// A twelve-byte file is accepted without a message. The paths stay all zero, and every enemy ends
// at y 0.
TEST(GameLoading, TwelveByteGameDatLeavesThePathsZeroAndEnemiesDieAtTheirFirstStep) {
    GameDrive drive;
    drive.put("game.dat", std::vector<uint8_t>(12, 0));
    const auto r = drive.run("wait 100\n");
    EXPECT_FALSE(r.exited) << r.output;
    for (int e = 0; e < 4; ++e) EXPECT_EQ(drive.finalState.enemies.positions[e].y, 0) << e;
    EXPECT_EQ(drive.finalState.paths.x[999], 0);
}

// A frame is 28 rows of 28 pixels. Pixel (r, c) with c = 4j + k goes to plane k at 196k + 7r + j,
// each plane being 28 rows of 7 bytes. Frame[1] is r 0, c 1, so k 1, j 0, giving 196. Frame[783]
// is r 27, c 27, so k 3, j 6, giving 588 + 189 + 6 = 783.
TEST(GameLoading, ConversionPutsEveryPixelInPlaneOrder) {
    Frame frame{};
    // Values 1..251 keep every pixel nonzero and mostly distinct, so a misplaced pixel shows as a
    // mismatch.
    for (int i = 0; i < 784; ++i) frame[i] = static_cast<uint8_t>(i % 251 + 1);
    frame[1] = 9;      // row 0, column 1
    frame[783] = 200;  // row 27, column 27
    std::array<uint8_t, 784> sprite{};
    game::convert_frame(frame.data(), sprite.data());
    EXPECT_EQ(sprite[196], 9);
    EXPECT_EQ(sprite[783], 200);
    for (int k = 0; k < 4; ++k)
        for (int r = 0; r < 28; ++r)
            for (int j = 0; j < 7; ++j)
                ASSERT_EQ(sprite[196 * k + 7 * r + j], frame[28 * r + 4 * j + k])
                    << k << " " << r << " " << j;
}

// A fresh machine and game start the generator from the same state each time, so the first four
// results masked with 500 are fixed.
TEST(GameLoading, GeneratorGivesTheFixedStartIndices) {
    host::TestMachine machine;
    game::GameScope game;
    const uint16_t expected[] = {336, 128, 228, 64};
    for (uint16_t e : expected) EXPECT_EQ(game::next_random() & 500, e);
}

TEST(GameLoading, FrameCountsOutsideTheSetFillWhatFitsAndLeaveTheRestBlank) {
    GameDrive drive;
    // Seven frames for three player slots, one shot frame for five, a count of 0 for the
    // enemies (palette still read), and a count larger than the frames the file holds.
    std::vector<Frame> seven;
    for (int i = 0; i < 7; ++i) seven.push_back(solid_frame(static_cast<uint8_t>(60 + i)));
    drive.put("PLANE1.VKA", animation_file(seven, 7, 1, 2, 3));
    drive.put("FIRE02.VKA", animation_file({solid_frame(70)}, 1, 1, 2, 3));
    drive.put("ENM01.VKA", animation_file({solid_frame(80)}, 0, 33, 34, 35));
    drive.put("EXPLODE.VKA", animation_file({solid_frame(90), solid_frame(91)}, 9, 1, 2, 3));
    const auto r = drive.run("wait 50\n");
    ASSERT_FALSE(r.exited) << r.output;
    const auto& s = drive.finalState.sprites;
    EXPECT_EQ(s.player[1][0], 60);
    EXPECT_EQ(s.player[3][783], 62);
    EXPECT_EQ(s.shots[1][0], 70);
    for (int slot = 2; slot < 6; ++slot) EXPECT_EQ(s.shots[slot], game::PlanarSprite{}) << slot;
    for (const auto& slot : s.enemies) EXPECT_EQ(slot, game::PlanarSprite{});
    EXPECT_EQ(s.explosion[2][0], 91);
    EXPECT_EQ(s.explosion[0], game::PlanarSprite{});
    // The palette shown is that of ENM01.VKA, read last; entries 1..15 are black.
    EXPECT_EQ(drive.finalState.gamePalette[45], 33);
    EXPECT_EQ(drive.finalState.gamePalette[764], 35);
    EXPECT_EQ(r.dac[3 * 16 + 1], 34);
    EXPECT_EQ(r.dac[3 * 255 + 2], 35);
    EXPECT_EQ(r.dac[3 * 15], 0);
    EXPECT_EQ(r.dac[3 * 1 + 2], 0);
}

}  // namespace
