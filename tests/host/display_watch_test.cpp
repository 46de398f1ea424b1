// The display watch: what it reports as changed, and when a picture stands still enough for
// a window to rest until the next input.
#include <gtest/gtest.h>

#include <functional>

#include "host/bios.h"
#include "host/dac.h"
#include "host/display_watch.h"
#include "host/test_machine.h"
#include "host/vga.h"

namespace {

constexpr uint8_t kUnchainedLayout = 0x06;  // sequencer memory mode: chain-4 off, odd/even off

TEST(DisplayWatchTest, AGraphicsPictureStandsStillAfterTwoUnchangedLooks) {
    host::TestMachine m;
    host::bios::set_video_mode(host::kGraphicsMode);
    host::DisplayWatch watch;
    EXPECT_TRUE(watch.changed(*m, 0));  // the first look always differs
    EXPECT_FALSE(watch.changed(*m, 1));
    EXPECT_FALSE(watch.stands_still(*m, 1));
    EXPECT_FALSE(watch.changed(*m, 2));
    EXPECT_TRUE(watch.stands_still(*m, 2));

    host::vga::linear_memory()[100] ^= 1;  // the program draws
    EXPECT_TRUE(watch.changed(*m, 3));
    EXPECT_FALSE(watch.stands_still(*m, 3));
}

// What the program drew after the last look is not on the screen yet: a window that rested
// now would show it only at the next input.
TEST(DisplayWatchTest, ADrawingNotYetLookedAtKeepsThePictureMoving) {
    struct Drawing {
        const char* name;
        bool unchained;  // the card in the unchained layout, as a page-flipping program has it
        std::function<void()> draw;
    };
    const Drawing drawings[] = {
        {"video memory", false, [] { host::vga::linear_memory()[100] ^= 1; }},
        {"palette", false,
         [] {
             host::dac::set_write_index(7);
             host::dac::write_data(1);
         }},
        {"page flip waiting for the retrace", true,
         [] { host::vga::write_crtc(host::vga::kCrtcStartLow, 0x40); }},
    };
    for (const auto& d : drawings) {
        SCOPED_TRACE(d.name);
        host::TestMachine m;
        host::bios::set_video_mode(host::kGraphicsMode);
        if (d.unchained) host::vga::write_sequencer(host::vga::kSeqMemoryMode, kUnchainedLayout);
        host::DisplayWatch watch;
        for (int tick = 0; tick < 3; ++tick) watch.changed(*m, tick);
        ASSERT_TRUE(watch.stands_still(*m, 2));
        d.draw();
        EXPECT_FALSE(watch.stands_still(*m, 2));
    }
}

TEST(DisplayWatchTest, TheTextScreenNeverStandsStill) {
    host::TestMachine m;
    host::bios::set_video_mode(host::kTextMode80);
    host::DisplayWatch watch;
    watch.changed(*m, 0);
    for (int tick = 1; tick < 5; ++tick) watch.changed(*m, tick);  // within one cursor blink
    EXPECT_FALSE(watch.stands_still(*m, 4));
}

}  // namespace
