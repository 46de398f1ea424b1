// One-row scroll steps of the file list region.
#include "screen/list_scroll.h"

#include <vector>

#include "host/machine.h"
#include "screen_fixture.h"

namespace screen_test {
namespace {

using ListScrollTest = ScreenTest;

void paint_pattern() {
    uint8_t* screen = host::vga::linear_memory();
    // 1 + i % 251 is never 0, so blanked rows stand out. Because a 320-byte row shifts the pattern
    // by 69 mod 251, every row also differs from its neighbours.
    for (int i = 0; i < host::vga::kLinearSize; ++i) screen[i] = uint8_t(1 + i % 251);
}

bool in_region(int x, int y) {
    // The scrolled region is columns 240..299 and rows 8..126.
    return x >= 240 && x <= 299 && y >= 8 && y <= 126;
}

TEST_F(ListScrollTest, UpMovesRowsOneUpAndBlanksTheBottomRow) {
    paint_pattern();
    const std::vector<uint8_t> before(vram(), vram() + host::vga::kLinearSize);
    screen::scroll_list_up();
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            uint8_t expected = before[size_t(y * 320 + x)];
            // Row 126 is blanked after the move, and everything outside the region keeps its
            // value.
            if (in_region(x, y)) expected = y == 126 ? 0 : before[size_t((y + 1) * 320 + x)];
            ASSERT_EQ(at(x, y), expected) << x << "," << y;
        }
}

TEST_F(ListScrollTest, DownMovesRowsOneDownAndBlanksTopAndBottomRows) {
    paint_pattern();
    const std::vector<uint8_t> before(vram(), vram() + host::vga::kLinearSize);
    screen::scroll_list_down();
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            uint8_t expected = before[size_t(y * 320 + x)];
            if (in_region(x, y))
                expected = (y == 8 || y == 126) ? 0 : before[size_t((y - 1) * 320 + x)];
            ASSERT_EQ(at(x, y), expected) << x << "," << y;
        }
}

TEST_F(ListScrollTest, UpThenDownRestoresTheInnerRowsAndBlanksTheEdges) {
    paint_pattern();
    const std::vector<uint8_t> before(vram(), vram() + host::vga::kLinearSize);
    screen::scroll_list_up();
    screen::scroll_list_down();
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            // Up then down returns rows 9..125 to their values, while the two edge rows end as 0.
            const bool edge = in_region(x, y) && (y == 8 || y == 126);
            ASSERT_EQ(at(x, y), edge ? 0 : before[size_t(y * 320 + x)]) << x << "," << y;
        }
}

TEST_F(ListScrollTest, AStepWaitsForTheNextRetraceUnlessOneIsInProgress) {
    auto& m = host::machine();
    for (int step = 0; step < 4; ++step) {
        // Start in the middle of a display frame: the step runs at the next tick's retrace.
        const int64_t tick = host::tick_of(m.clock.now_us());
        // 5000 µs into a tick is mid-frame, so the step, alternating in direction, must finish
        // exactly at the next tick's start.
        m.clock.sleep_until(host::tick_start(tick) + 5000, false);
        if (step % 2)
            screen::scroll_list_down();
        else
            screen::scroll_list_up();
        EXPECT_EQ(m.clock.now_us(), host::tick_start(tick + 1)) << step;
        // Already in a retrace: no wait at all.
        const int64_t inRetrace = m.clock.now_us();
        // Called right after, the step is already in a retrace and must not advance the clock.
        screen::scroll_list_up();
        EXPECT_EQ(m.clock.now_us(), inRetrace) << step;
    }
}

}  // namespace
}  // namespace screen_test
