// Saving a screen rectangle and putting it back, at its place or elsewhere.
#include "screen/saved_rect.h"

#include <vector>

#include "screen_fixture.h"

namespace screen_test {
namespace {

using SavedRectTest = ScreenTest;

// Byte i of linear memory gets i * 7 + i / 320, cut to 8 bits, so neighbouring pixels and rows
// differ and a pixel copied from the wrong place shows as a mismatch; offset 321, for example,
// gives 2247 + 1 = 2248, which is 200.
void paint_pattern() {
    uint8_t* screen = host::vga::linear_memory();
    for (int i = 0; i < host::vga::kLinearSize; ++i) screen[i] = uint8_t(i * 7 + i / 320);
}

TEST_F(SavedRectTest, SaveWritesTheHeaderAndExactlyWidthTimesHeightPixels) {
    paint_pattern();
    const size_t size = screen::saved_rect_bytes(74, 143);
    ASSERT_EQ(size, 4u + 74u * 143u);
    // The spare 16 bytes are set to 0xCD so that the loop at the end catches any write past the
    // size that saved_rect_bytes promised.
    std::vector<uint8_t> rect(size + 16, 0xCD);
    screen::save_rect(200, 40, 74, 143, rect.data());
    EXPECT_EQ(rect[0], 74);  // width, little-endian
    EXPECT_EQ(rect[1], 0);
    EXPECT_EQ(rect[2], 143);  // height
    EXPECT_EQ(rect[3], 0);
    EXPECT_EQ(rect[4], at(200, 40));
    // Offset 4 + 73 is the end of the first row (x 200 + 73 = 273), and 4 + 74 already holds row
    // 41, so rows are stored back to back with no padding.
    EXPECT_EQ(rect[4 + 73], at(273, 40));
    EXPECT_EQ(rect[4 + 74], at(200, 41));
    // The last byte is the pixel at x 273 and y 40 + 142 = 182.
    EXPECT_EQ(rect[size - 1], at(273, 182));
    for (size_t i = size; i < rect.size(); ++i) EXPECT_EQ(rect[i], 0xCD) << "byte " << i;
}

TEST_F(SavedRectTest, RestoreElsewhereCopiesTheSamePixelsAndNothingElse) {
    paint_pattern();
    std::vector<uint8_t> rect(screen::saved_rect_bytes(74, 143));
    screen::save_rect(200, 40, 74, 143, rect.data());
    // The pattern is kept before the screen is cleared, because after clearing, only this copy
    // shows what the rectangle held.
    std::vector<uint8_t> before(vram(), vram() + host::vga::kLinearSize);
    fill_screen(0);
    screen::restore_rect(3, 50, rect.data());
    const auto changed = pixels_not(0);
    for (const auto& [x, y] : changed) {
        // Restored at (3, 50), a 74 by 143 rectangle spans x 3 to 76 and y 50 to 192.
        ASSERT_TRUE(x >= 3 && x < 77 && y >= 50 && y < 193) << x << "," << y;
    }
    for (int y = 0; y < 143; ++y)
        for (int x = 0; x < 74; ++x)
            ASSERT_EQ(at(3 + x, 50 + y), before[size_t((40 + y) * 320 + 200 + x)]) << x << "," << y;
}

TEST_F(SavedRectTest, RestoreUsesTheSizeStoredInTheBuffer) {
    fill_screen(9);
    // A 2 x 3 rectangle written by hand: width 2, height 3.
    const uint8_t rect[] = {2, 0, 3, 0, 1, 2, 3, 4, 5, 6};
    // At (318, 197) the 2 by 3 rectangle reaches exactly the right and bottom edges: row 197 gets
    // 1 and 2, and row 199 gets 5 and 6.
    screen::restore_rect(318, 197, rect);
    EXPECT_EQ(at(318, 197), 1);
    EXPECT_EQ(at(319, 197), 2);
    EXPECT_EQ(at(318, 199), 5);
    EXPECT_EQ(at(319, 199), 6);
    EXPECT_EQ(pixels_not(9).size(), 6u);
}

}  // namespace
}  // namespace screen_test
