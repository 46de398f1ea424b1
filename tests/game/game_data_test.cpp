// The generated game data: animation files the game can use without leaving traces, a
// tour that stays in bounds and moves smoothly, and a background in the game's palette.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// Reads a whole generated file from the test drive's VELKO\ANIM directory; a file that cannot be
// opened yields an empty vector.
std::vector<uint8_t> read_generated(const char* name) {
    std::ifstream in(std::filesystem::path(VELKO_TEST_DRIVE) / "VELKO" / "ANIM" / name,
                     std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), {});
}

// Reads a little-endian 16-bit word as signed, so the bytes E4 FF give −28.
int word(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<int16_t>(b[at] | (b[at + 1] << 8));
}

struct AnimationCase {
    const char* name;
    int frames;
    int clearColumns;  // leftmost columns and top rows that must stay colour 0
};

TEST(GameData, AnimationsHaveTheirFramesOnePaletteAndClearEdges) {
    const AnimationCase cases[] = {
        {"PLANE1.VKA", 3, 2}, {"FIRE02.VKA", 5, 2}, {"ENM01.VKA", 5, 3}, {"EXPLODE.VKA", 9, 3}};
    // ENM01.VKA's colours are the reference every file must share; its 732 bytes cover the
    // signature and the colours.
    const auto enemies = read_generated("ENM01.VKA");
    ASSERT_GT(enemies.size(), 732u);
    for (const AnimationCase& c : cases) {
        const auto f = read_generated(c.name);
        // The exact length 737 + 802 × frames leaves no bytes after the last record.
        ASSERT_EQ(f.size(), 737u + 802u * c.frames) << c.name;
        EXPECT_EQ(std::string(f.begin(), f.begin() + 12), "1995 * RZ * ");
        EXPECT_EQ(word(f, 732), c.frames);
        EXPECT_TRUE(std::equal(f.begin() + 12, f.begin() + 732, enemies.begin() + 12)) << c.name;
        for (int i = 0; i < c.frames; ++i) {
            const size_t frame = 737 + 802 * i + 2;
            int used = 0;
            // A frame's first 784 bytes are its 28 × 28 picture, 28 bytes a row.
            for (int r = 0; r < 28; ++r)
                for (int col = 0; col < 28; ++col) {
                    const uint8_t v = f[frame + 28 * r + col];
                    if (v == 0) continue;
                    ++used;
                    EXPECT_GE(v, 16)
                        << c.name << " frame " << i + 1;  // entries 1..15 are black in the game
                    // clearColumns also sets how many top rows must be clear: one row with 2
                    // columns, three rows with 3.
                    EXPECT_FALSE(r < (c.clearColumns == 2 ? 1 : 3) || col < c.clearColumns)
                        << c.name << " frame " << i + 1 << " pixel " << r << "," << col;
                }
            EXPECT_GT(used, 0) << c.name << " frame " << i + 1;
        }
    }
}

TEST(GameData, TourStaysInBoundsMovesSmoothlyAndLoops) {
    const auto d = read_generated("game.dat");
    // 4012 bytes: a 12-byte header, then 1000 X words from byte 12 and 1000 Y words from byte
    // 2012.
    ASSERT_EQ(d.size(), 4012u);
    auto x = [&](int i) { return word(d, 12 + 2 * i); };
    auto y = [&](int i) { return word(d, 2012 + 2 * i); };
    // An X of 0 at entry 999 ends the tour, while entries 1..998 must all be nonzero, as the loop
    // checks.
    EXPECT_EQ(x(999), 0);
    bool enteredTop = false, enteredLeft = false;
    for (int i = 1; i < 999; ++i) {
        ASSERT_NE(x(i), 0) << i;
        ASSERT_LE(x(i), 290) << i;
        ASSERT_GT(y(i), 4) << i;  // nobody dies without being shot
        ASSERT_LE(y(i), 170) << i;
        // Entry 998 is followed by entry 1, so the smoothness check also covers the wrap.
        const int next = i + 1 < 999 ? i + 1 : 1;
        // At x ≤ −28, a sprite 28 pixels wide is wholly off the left edge.
        const bool hidden = x(i) <= -28, nextHidden = x(next) <= -28;
        if (hidden && !nextHidden && x(next) > 0 && y(next) < 10) enteredTop = true;
        if (hidden && !nextHidden && x(next) < 0) enteredLeft = true;
        // On screen an enemy moves at most 3 pixels each way per loop; jumps happen only
        // from off-screen left.
        if (!hidden) {
            EXPECT_LE(std::abs(x(next) - x(i)), 3) << i;
            EXPECT_LE(std::abs(y(next) - y(i)), 3) << i;
        }
    }
    EXPECT_TRUE(enteredTop);
    EXPECT_TRUE(enteredLeft);
}

TEST(GameData, BackgroundUsesTheGamePaletteWithoutTheBlackEntries) {
    const auto p = read_generated("ORV.RZ1");
    const auto enemies = read_generated("ENM01.VKA");
    ASSERT_EQ(p.size(), 768u + 64000u);
    // Bytes 45..764 of the background's palette are the same 720 bytes as the animations' colours.
    EXPECT_TRUE(std::equal(p.begin() + 45, p.begin() + 765, enemies.begin() + 12));
    std::vector<int> used(256);
    for (size_t i = 768; i < p.size(); ++i) ++used[p[i]];
    // Colours 0..15 must never appear, and more than 40 of colours 16..255 must.
    for (int c = 0; c < 16; ++c) EXPECT_EQ(used[c], 0) << c;
    int distinct = 0;
    for (int c = 16; c < 256; ++c) distinct += used[c] > 0;
    EXPECT_GT(distinct, 40);
}

}  // namespace
