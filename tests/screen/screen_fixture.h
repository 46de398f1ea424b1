// A headless machine in mode 13h for the screen routine tests, with helpers to look at it.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <utility>

#include "host/test_machine.h"
#include "host/vga.h"
#include "screen/video_mode.h"

namespace screen_test {

using Point = std::pair<int, int>;  // (x, y)

class ScreenTest : public ::testing::Test {
   protected:
    void SetUp() override { screen::set_mode_13h(); }

    static uint8_t* vram() { return host::vga::linear_memory(); }
    static uint8_t at(int x, int y) { return vram()[y * 320 + x]; }
    static void fill_screen(uint8_t colour) { std::memset(vram(), colour, host::vga::kLinearSize); }
    // Every pixel whose colour differs from `background`.
    static std::set<Point> pixels_not(uint8_t background) {
        std::set<Point> out;
        const uint8_t* screen = vram();
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x)
                if (screen[y * 320 + x] != background) out.insert({x, y});
        return out;
    }

    host::TestMachine machine_;
};

}  // namespace screen_test
