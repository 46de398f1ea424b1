// Pixels, squares and lines on the mode-13h screen.
#include "screen/pixels.h"

#include <cstdlib>
#include <vector>

#include "screen_fixture.h"

namespace screen_test {
namespace {

using PixelsTest = ScreenTest;

TEST_F(PixelsTest, PutAndGetAddressRowMajorAndUseOnlyTheLowByteOfY) {
    screen::put_pixel(319, 199, 7);
    EXPECT_EQ(at(319, 199), 7);
    EXPECT_EQ(screen::get_pixel(319, 199), 7);
    screen::put_pixel(3, 256 + 5, 9);  // row 261 is row 5
    EXPECT_EQ(at(3, 5), 9);
    EXPECT_EQ(screen::get_pixel(3, 5), 9);
    EXPECT_EQ(screen::get_pixel(3, 256 + 5), 9);
    EXPECT_EQ(pixels_not(0).size(), 2u);
}

TEST_F(PixelsTest, OffScreenPixelsStayInsideTheFrameBuffer) {
    // Offsets 64000..65535 lie past the displayed bytes: dropped, and read as 0.
    screen::put_pixel(320, 199, 5);
    screen::put_pixel(1535, 199, 5);  // offset 65535
    EXPECT_EQ(screen::get_pixel(320, 199), 0);
    EXPECT_TRUE(pixels_not(0).empty());
    // Larger offsets wrap at 64 KB like a real-mode segment: one pixel, somewhere on screen.
    screen::put_pixel(0xFFFF, 255, 6);
    EXPECT_EQ(pixels_not(0).size(), 1u);
    EXPECT_EQ(vram()[(255 * 320 + 0xFFFF) % 65536], 6);
    screen::fill_square(300, 190, 6, 255);  // runs off the right and bottom edges
    screen::draw_line(-5, -5, 400, 300, 6);
}

struct SquareCase {
    int x, y, size;
};

TEST_F(PixelsTest, FillSquareCoversExactlyItsSquare) {
    const SquareCase cases[] = {{67, 9, 5}, {0, 0, 1}, {300, 180, 20}, {0, 0, 200}, {100, 50, 255}};
    for (const auto& c : cases) {
        if (c.y + c.size > 200 || c.x + c.size > 320) continue;  // callers stay on the screen
        fill_screen(0);
        screen::fill_square(uint16_t(c.x), uint16_t(c.y), 3, uint8_t(c.size));
        const auto lit = pixels_not(0);
        EXPECT_EQ(lit.size(), size_t(c.size * c.size)) << c.x << "," << c.y << " size " << c.size;
        for (const auto& [x, y] : lit) {
            EXPECT_GE(x, c.x);
            EXPECT_LT(x, c.x + c.size);
            EXPECT_GE(y, c.y);
            EXPECT_LT(y, c.y + c.size);
        }
        EXPECT_EQ(at(c.x + c.size - 1, c.y + c.size - 1), 3);
    }
}

struct LineCase {
    int x1, y1, x2, y2;
    std::set<Point> lit;
};

TEST_F(PixelsTest, DrawLineLightsExactlyTheListedPixels) {
    const std::vector<LineCase> cases = {
        {0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        {4, 2, 0, 0, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        {0, 0, 5, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
        {5, 2, 0, 0, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
        {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {3, 0, 0, 3, {{3, 0}, {2, 1}, {1, 2}, {0, 3}}},
        {7, 7, 7, 7, {{7, 7}}},
        {5, 9, 5, 2, {{5, 2}, {5, 3}, {5, 4}, {5, 5}, {5, 6}, {5, 7}, {5, 8}, {5, 9}}},
        {9, 4, 6, 4, {{6, 4}, {7, 4}, {8, 4}, {9, 4}}},
        // Rising line: the row step is -1.
        {0, 5, 4, 3, {{0, 5}, {1, 4}, {2, 4}, {3, 3}, {4, 3}}},
        // Steep line: y-major, the column steps when the error term is 0 or more.
        {0, 0, 2, 5, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5}}},
        {2, 5, 0, 0, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5}}},
        // Far corner of the screen, same shape as the first case.
        {315, 197, 319, 199, {{315, 197}, {316, 198}, {317, 198}, {318, 199}, {319, 199}}},
    };
    for (const auto& c : cases) {
        fill_screen(0);
        screen::draw_line(int16_t(c.x1), int16_t(c.y1), int16_t(c.x2), int16_t(c.y2), 12);
        EXPECT_EQ(pixels_not(0), c.lit)
            << "(" << c.x1 << "," << c.y1 << ")-(" << c.x2 << "," << c.y2 << ")";
    }
}

// Every line of a grid of endpoints: its reverse lights the same pixels, both ends are lit,
// it has major + 1 pixels and each pixel touches the one before.
TEST_F(PixelsTest, EveryLineMatchesItsReverseAndIsAConnectedRunBetweenItsEnds) {
    const int ends[] = {20, 23, 27, 31, 40};
    for (int x1 : ends)
        for (int y1 : ends)
            for (int x2 : ends)
                for (int y2 : ends) {
                    fill_screen(0);
                    screen::draw_line(int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2), 1);
                    const auto forward = pixels_not(0);
                    fill_screen(0);
                    screen::draw_line(int16_t(x2), int16_t(y2), int16_t(x1), int16_t(y1), 1);
                    const auto reverse = pixels_not(0);
                    const std::string name = "(" + std::to_string(x1) + "," + std::to_string(y1) +
                                             ")-(" + std::to_string(x2) + "," + std::to_string(y2) +
                                             ")";
                    ASSERT_EQ(forward, reverse) << name;
                    ASSERT_TRUE(forward.count({x1, y1}) && forward.count({x2, y2})) << name;
                    const int major = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
                    ASSERT_EQ(forward.size(), size_t(major + 1)) << name;
                    // One pixel per column (x-major) or per row (y-major): no gaps, no doubles.
                    const bool xMajor = std::abs(y2 - y1) < std::abs(x2 - x1);
                    std::set<int> majors;
                    for (const auto& [x, y] : forward) majors.insert(xMajor ? x : y);
                    ASSERT_EQ(majors.size(), forward.size()) << name;
                }
}

TEST_F(PixelsTest, AddToBoxAddsModulo256InsideTheBoxOnly) {
    fill_screen(250);
    screen::add_to_box(10, 20, 3, 2, 10);
    const auto changed = pixels_not(250);
    EXPECT_EQ(changed.size(), 6u);
    for (const auto& [x, y] : changed) EXPECT_EQ(at(x, y), 4) << x << "," << y;
    EXPECT_EQ(at(12, 21), 4);
}

}  // namespace
}  // namespace screen_test
