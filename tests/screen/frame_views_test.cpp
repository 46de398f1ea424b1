// The 1:1 preview, the zoomed canvas and frame grabs.
#include "screen/frame_views.h"

#include <array>

#include "formats/blocks.h"
#include "screen_fixture.h"

namespace screen_test {
namespace {

using FrameViewsTest = ScreenTest;

// A frame whose pixel (r, c) is 1 + (r * 28 + c) % 250, so no pixel is 0 or the background.
std::array<uint8_t, formats::kFrameBytes> numbered_frame() {
    std::array<uint8_t, formats::kFrameBytes> frame{};
    // Pixel bytes get 1..250 and the tail past kFramePixels gets 0xAB, so any copy of the tail to
    // the screen would show.
    for (size_t i = 0; i < formats::kFramePixels; ++i) frame[i] = uint8_t(1 + i % 250);
    for (size_t i = formats::kFramePixels; i < formats::kFrameBytes; ++i) frame[i] = 0xAB;
    return frame;
}

// This is above every frame value (1..250), so a written pixel never looks like background.
constexpr uint8_t kBackground = 0xFE;

TEST_F(FrameViewsTest, ZoomedFrameWritesEverySquareAndNeverTheGridLines) {
    fill_screen(kBackground);
    const auto frame = numbered_frame();
    screen::show_frame_zoomed(frame.data());
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 320; ++x) {
            const bool inCanvas = x >= 67 && x <= 233 && y >= 9 && y <= 175;
            // The canvas is 28 squares on a 6-pixel pitch from (67, 9), and offset 5 of each is a
            // separator left as background. For example, (75, 20) is square column 1, row 1, which
            // is frame[29].
            const bool separator = inCanvas && ((x - 67) % 6 == 5 || (y - 9) % 6 == 5);
            if (!inCanvas || separator) {
                ASSERT_EQ(at(x, y), kBackground) << x << "," << y;
            } else {
                const int c = (x - 67) / 6, r = (y - 9) / 6;
                ASSERT_EQ(at(x, y), frame[size_t(r * 28 + c)]) << x << "," << y;
            }
        }
    }
    // The last square is x 229..233, y 171..175; the first starts at offset 2947.
    EXPECT_EQ(at(229, 171), frame[783]);
    EXPECT_EQ(at(233, 175), frame[783]);
    // 2947 is 9 * 320 + 67, the canvas's top-left pixel.
    EXPECT_EQ(vram()[2947], frame[0]);
}

TEST_F(FrameViewsTest, ShowFrameCopiesThePictureToThePreviewOnly) {
    fill_screen(kBackground);
    const auto frame = numbered_frame();
    screen::show_frame(frame.data());
    const auto changed = pixels_not(kBackground);
    // Only the 784 preview pixels change, and offset 2570 is 8 * 320 + 10, the preview's corner.
    EXPECT_EQ(changed.size(), formats::kFramePixels);
    EXPECT_EQ(vram()[2570], frame[0]);
    for (int r = 0; r < 28; ++r)
        for (int c = 0; c < 28; ++c) ASSERT_EQ(at(10 + c, 8 + r), frame[size_t(r * 28 + c)]);
}

TEST_F(FrameViewsTest, GrabAfterShowReturnsThePixelsAndLeavesTheTailOfTheBlock) {
    const auto frame = numbered_frame();
    screen::show_frame(frame.data());
    std::array<uint8_t, formats::kFrameBytes> grabbed;
    // 0x5A marks the tail that grab_frame must not write.
    grabbed.fill(0x5A);
    screen::grab_frame(10, 8, grabbed.data());
    for (size_t i = 0; i < formats::kFramePixels; ++i) ASSERT_EQ(grabbed[i], frame[i]) << i;
    for (size_t i = formats::kFramePixels; i < formats::kFrameBytes; ++i)
        EXPECT_EQ(grabbed[i], 0x5A) << i;
}

TEST_F(FrameViewsTest, GrabReadsRowByRowFromAnyPlace) {
    for (int y = 0; y < 28; ++y)
        for (int x = 0; x < 28; ++x) vram()[(150 + y) * 320 + 280 + x] = uint8_t(x + 3 * y);
    std::array<uint8_t, formats::kFrameBytes> grabbed{};
    screen::grab_frame(280, 150, grabbed.data());
    // Rows are read at a 320-byte stride: grabbed[28] is row 1, column 0 (value 3), and
    // grabbed[783] is row 27, column 27, which is 27 + 3 * 27.
    EXPECT_EQ(grabbed[0], 0);
    EXPECT_EQ(grabbed[27], 27);
    EXPECT_EQ(grabbed[28], 3);
    EXPECT_EQ(grabbed[783], 27 + 81);
}

TEST_F(FrameViewsTest, ClearFrameBlockZeroesAll800Bytes) {
    std::array<uint8_t, formats::kFrameBytes + 1> block;
    block.fill(0x77);
    screen::clear_frame_block(block.data());
    for (size_t i = 0; i < formats::kFrameBytes; ++i) ASSERT_EQ(block[i], 0) << i;
    // One byte past the block checks that exactly kFrameBytes are cleared.
    EXPECT_EQ(block[formats::kFrameBytes], 0x77);
}

}  // namespace
}  // namespace screen_test
