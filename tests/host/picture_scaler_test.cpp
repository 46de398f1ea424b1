// The window-surface drawing: the letterboxed 4:3 picture matches the screenshot scaling,
// and a redraw writes exactly the rows that changed, nothing when nothing did.
#include "host/picture_scaler.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "host/png.h"

namespace {

using host::PictureScaler;
using host::PixelTarget;
using host::ViewRect;

struct Surface {
    int width, height;
    std::vector<uint32_t> pixels;
    Surface(int w, int h) : width(w), height(h), pixels(size_t(w) * h, 0xDEADBEEF) {}
    PixelTarget target() {
        return PixelTarget{reinterpret_cast<uint8_t*>(pixels.data()), width, height, width * 4, {}};
    }
    uint32_t at(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

host::Picture noise(int width, int height, unsigned seed) {
    host::Picture p{width, height, std::vector<uint8_t>(size_t(width) * height * 3)};
    std::mt19937 random(seed);
    for (auto& b : p.rgb) b = uint8_t(random());
    return p;
}

uint32_t packed(const host::Picture& p, int x, int y) {
    const uint8_t* s = &p.rgb[(size_t(y) * p.width + x) * 3];
    return uint32_t(s[0]) << 16 | uint32_t(s[1]) << 8 | s[2];
}

// The surface shows `picture` exactly as a fresh full draw would: the screenshot's
// nearest-neighbour scaling inside the letterbox, black around it.
void expect_shows(const Surface& s, const host::Picture& picture) {
    const ViewRect v = host::letterbox(s.width, s.height);
    const host::Picture scaled = host::scale_frame(picture, v.width, v.height);
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) {
            const bool inside = x >= v.x && x < v.x + v.width && y >= v.y && y < v.y + v.height;
            const uint32_t want = inside ? packed(scaled, x - v.x, y - v.y) : 0;
            ASSERT_EQ(s.at(x, y), want) << x << "," << y << " in " << s.width << "x" << s.height;
        }
}

TEST(PictureScaler, FullDrawMatchesTheScreenshotScalingInEveryWindowShape) {
    struct Case {
        int pictureWidth, pictureHeight, width, height;
    };
    const Case cases[] = {
        {320, 200, 960, 720},   // graphics, whole scale
        {320, 200, 1100, 760},  // wider and taller: black bars on all sides
        {640, 400, 960, 720},   // text mode, 1.5 columns per pixel
        {320, 200, 200, 150},   // smaller than 320 x 240: rows and columns dropped
        {320, 200, 333, 1000},  // tall window
    };
    for (const auto& c : cases) {
        Surface s(c.width, c.height);
        PictureScaler scaler;
        const auto picture = noise(c.pictureWidth, c.pictureHeight, 1);
        const auto written = scaler.draw(picture, s.target(), false);
        ASSERT_EQ(written.size(), 1u);
        EXPECT_EQ(written[0].width, c.width);
        EXPECT_EQ(written[0].height, c.height);
        expect_shows(s, picture);
    }
}

TEST(PictureScaler, RedrawWritesOnlyChangedRowsWithinTheirColumns) {
    Surface s(960, 720);
    PictureScaler scaler;
    auto picture = noise(320, 200, 2);
    scaler.draw(picture, s.target(), false);

    // Nothing changed: nothing written, not even the borders.
    s.pixels.assign(s.pixels.size(), 0x12345678);
    EXPECT_TRUE(scaler.draw(picture, s.target(), false).empty());
    EXPECT_EQ(s.at(480, 360), 0x12345678u);
    scaler.draw(picture, s.target(), true);  // repaint after the scribble

    // One pixel: its 3 x 4 block (row 20 covers target rows 72..75).
    picture.rgb[(20 * 320 + 10) * 3] ^= 0xFF;
    auto written = scaler.draw(picture, s.target(), false);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].x, 30);
    EXPECT_EQ(written[0].y, 72);
    EXPECT_EQ(written[0].width, 3);
    EXPECT_EQ(written[0].height, 4);
    expect_shows(s, picture);

    // Two separate runs of rows (an old and a new pointer place) give two rectangles, each
    // spanning the union of its rows' changed columns.
    for (int y : {50, 51, 52}) picture.rgb[(y * 320 + 100 + y) * 3 + 1] ^= 0x0F;
    picture.rgb[(150 * 320 + 5) * 3 + 2] ^= 0x0F;
    written = scaler.draw(picture, s.target(), false);
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0].x, 150 * 3);
    EXPECT_EQ(written[0].width, 3 * 3);
    EXPECT_EQ(written[1].x, 15);
    EXPECT_EQ(written[1].height, 4);
    expect_shows(s, picture);
}

TEST(PictureScaler, RandomEditsAndResizesAlwaysLeaveTheFullPicture) {
    std::mt19937 random(3);
    PictureScaler scaler;
    auto picture = noise(320, 200, 4);
    Surface s(960, 720);
    for (int step = 0; step < 40; ++step) {
        if (step % 10 == 9) s = Surface(320 + int(random() % 700), 200 + int(random() % 600));
        if (step == 20) picture = noise(640, 400, 5);  // a mode change
        const int edits = int(random() % 5);
        for (int e = 0; e < edits; ++e)
            picture.rgb[random() % picture.rgb.size()] = uint8_t(random());
        scaler.draw(picture, s.target(), false);
        expect_shows(s, picture);
    }
}

TEST(PictureScaler, AnEmptyTargetIsLeftAlone) {
    PictureScaler scaler;
    Surface s(0, 0);
    EXPECT_TRUE(scaler.draw(noise(320, 200, 6), s.target(), false).empty());
}

}  // namespace
