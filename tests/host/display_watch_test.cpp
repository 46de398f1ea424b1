// The display watch: what it reports as changed, and when a picture stands still enough for
// a window to rest until the next input.
#include <gtest/gtest.h>

#include "host/bios.h"
#include "host/display_watch.h"
#include "host/test_machine.h"
#include "host/vga.h"

namespace {

TEST(DisplayWatchTest, AGraphicsPictureStandsStillAfterTwoUnchangedLooks) {
    host::TestMachine m;
    host::bios::set_video_mode(host::kGraphicsMode);
    host::DisplayWatch watch;
    EXPECT_TRUE(watch.changed(*m, 0));  // the first look always differs
    EXPECT_FALSE(watch.changed(*m, 1));
    EXPECT_FALSE(watch.stands_still());
    EXPECT_FALSE(watch.changed(*m, 2));
    EXPECT_TRUE(watch.stands_still());

    host::vga::linear_memory()[100] ^= 1;  // the program draws
    EXPECT_TRUE(watch.changed(*m, 3));
    EXPECT_FALSE(watch.stands_still());
}

TEST(DisplayWatchTest, TheTextScreenNeverStandsStill) {
    host::TestMachine m;
    host::bios::set_video_mode(host::kTextMode80);
    host::DisplayWatch watch;
    watch.changed(*m, 0);
    for (int tick = 1; tick < 5; ++tick) watch.changed(*m, tick);  // within one cursor blink
    EXPECT_FALSE(watch.stands_still());
}

}  // namespace
