/*
 * Draws single pixels, filled squares, lines and colour-shifted boxes. Each one turns (x, y) into
 * a frame-buffer offset through screen_offset and writes through screen_poke or screen_fill_run.
 * There is no clipping here, so coordinates off the screen become whatever offset screen_offset
 * computes.
 */
#include "pixels.h"

#include <algorithm>
#include <cstdlib>

#include "screen_memory.h"

namespace screen {

void put_pixel(uint16_t x, uint16_t y, uint8_t colour) {
    screen_poke(screen_offset(x, y), colour);
}

uint8_t get_pixel(uint16_t x, uint16_t y) {
    return screen_peek(screen_offset(x, y));
}

void fill_square(uint16_t x, uint16_t y, uint8_t colour, uint8_t size) {
    for (int row = 0; row < size; ++row)
        screen_fill_run(screen_offset(x, static_cast<uint16_t>(y + row)), colour, size);
}

namespace {

void plot(int x, int y, uint8_t colour) {
    put_pixel(static_cast<uint16_t>(x), static_cast<uint16_t>(y), colour);
}

}  // namespace

void draw_line(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t colour) {
    // Horizontal first, so a single point is a one-pixel run.
    if (y1 == y2) {
        // With min and max, a run from either end lights the same pixels, and x1 == x2 lights just
        // one.
        for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) plot(x, y1, colour);
        return;
    }
    if (x1 == x2) {
        for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) plot(x1, y, colour);
        return;
    }
    // Sloped lines always run rightwards, so a line and its reverse light the same pixels.
    if (x2 < x1) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const int dx = x2 - x1;
    // rowStep carries the vertical direction, so dy is kept as a magnitude.
    const int dy = std::abs(y2 - y1);
    const int rowStep = y2 > y1 ? 1 : -1;
    const bool xMajor = dy < dx;  // 45 degrees goes the y-major way
    const int major = xMajor ? dx : dy;
    const int minor = xMajor ? dy : dx;
    // A minor step is taken whenever the error term is non-negative. For (0,0) to (4,2): major 4,
    // minor 2, e starts at 0, and the lit pixels are (0,0), (1,1), (2,1), (3,2), (4,2).
    int e = 2 * minor - major;
    int x = x1;
    int y = y1;
    // The loop plots major + 1 pixels, so both ends are lit.
    for (int i = 0; i <= major; ++i) {
        plot(x, y, colour);
        const bool minorStep = e >= 0;
        e += minorStep ? 2 * minor - 2 * major : 2 * minor;
        if (xMajor) {
            ++x;
            if (minorStep) y += rowStep;
        } else {
            y += rowStep;
            if (minorStep) ++x;
        }
    }
}

void add_to_box(uint16_t x, uint16_t y, uint16_t width, uint16_t height, uint8_t delta) {
    for (int row = 0; row < height; ++row) {
        const uint16_t start = screen_offset(x, static_cast<uint16_t>(y + row));
        for (int col = 0; col < width; ++col) {
            const uint16_t at = static_cast<uint16_t>(start + col);
            // The addition wraps modulo 256: pixel 250 plus a delta of 10 becomes 4.
            screen_poke(at, static_cast<uint8_t>(screen_peek(at) + delta));
        }
    }
}

}  // namespace screen
