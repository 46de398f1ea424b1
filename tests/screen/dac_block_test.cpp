// Palette blocks to and from the DAC.
#include "screen/dac_block.h"

#include <array>
#include <set>

#include "formats/blocks.h"
#include "host/dac.h"
#include "host/machine.h"
#include "screen_fixture.h"

namespace screen_test {
namespace {

using DacBlockTest = ScreenTest;

std::array<uint8_t, formats::kPaletteBytes> numbered_palette() {
    std::array<uint8_t, formats::kPaletteBytes> p{};
    // Each byte is (i * 5 + 1) % 64, inside the DAC's 6-bit range 0..63.
    for (size_t i = 0; i < formats::kPaletteBytes; ++i) p[i] = uint8_t((i * 5 + 1) % 64);
    return p;
}

TEST_F(DacBlockTest, WriteFillsEntries1To255AndNeverEntry0OrBytesPast764) {
    screen::set_dac_colour(0, 11, 22, 33);
    // The block write must put this pel mask back to FFh, as the last check shows.
    host::dac::write_pel_mask(0x0F);
    auto palette = numbered_palette();
    palette[765] = palette[766] = palette[767] = 63;  // would land in entry 0 if sent
    screen::set_dac_block(palette.data());
    // Entry 0 keeps 11, 22, 33, because only entries 1..255 are written, each from
    // palette_offset(entry).
    EXPECT_EQ(host::dac::component(0, 0), 11);
    EXPECT_EQ(host::dac::component(0, 1), 22);
    EXPECT_EQ(host::dac::component(0, 2), 33);
    for (int entry = 1; entry <= 255; ++entry)
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(host::dac::component(entry, c),
                      palette[formats::palette_offset(entry) + size_t(c)])
                << "entry " << entry << " component " << c;
    EXPECT_EQ(host::dac::read_pel_mask(), 0xFF);
}

TEST_F(DacBlockTest, WritesStartAtARetraceAndComeOnePerDisplayTick) {
    auto& m = host::machine();
    const auto palette = numbered_palette();
    std::set<int64_t> ticks;
    int64_t lastTick = host::tick_of(m.clock.now_us());
    for (int i = 0; i < 6; ++i) {
        if (i == 3) m.clock.sleep_until(m.clock.now_us() + 4000, false);  // mid-frame start
        screen::set_dac_block(palette.data());
        // Each call must end inside a retrace on exactly the tick after the previous call's, never
        // the same tick or a later one.
        EXPECT_TRUE(host::vga::in_retrace()) << i;
        const int64_t tick = host::tick_of(m.clock.now_us());
        // Call 3 starts 4000 µs into a frame and must still finish at the very next tick's
        // retrace.
        EXPECT_EQ(tick, lastTick + 1) << "call " << i << " skipped or repeated a frame";
        ticks.insert(tick);
        lastTick = tick;
    }
    // Six distinct ticks confirm that no two calls shared a frame.
    EXPECT_EQ(ticks.size(), 6u);
}

TEST_F(DacBlockTest, ReadFillsBytes0To764AndLeavesTheTail) {
    for (int entry = 0; entry < 256; ++entry)
        screen::set_dac_colour(uint8_t(entry), uint8_t(entry % 64), uint8_t((entry / 4) % 64),
                               uint8_t(63 - entry % 64));
    std::array<uint8_t, formats::kPaletteBytes> block;
    // 0xEE marks the bytes the read must leave alone; the read fills entries 1..255 and returns in
    // a retrace.
    block.fill(0xEE);
    screen::read_dac_block(block.data());
    EXPECT_TRUE(host::vga::in_retrace());
    for (int entry = 1; entry <= 255; ++entry) {
        const size_t o = formats::palette_offset(entry);
        ASSERT_EQ(block[o], entry % 64) << entry;
        ASSERT_EQ(block[o + 1], (entry / 4) % 64) << entry;
        ASSERT_EQ(block[o + 2], 63 - entry % 64) << entry;
    }
    EXPECT_EQ(block[765], 0xEE);
    EXPECT_EQ(block[766], 0xEE);
    EXPECT_EQ(block[767], 0xEE);
}

TEST_F(DacBlockTest, ReadThenWriteLeavesTheDacAsItWas) {
    // Entry 0 is set as well, and since neither the read nor the write touches it, it must match
    // too.
    for (int entry = 0; entry < 256; ++entry)
        screen::set_dac_colour(uint8_t(entry), uint8_t((entry * 3) % 64), uint8_t((entry * 7) % 64),
                               uint8_t((entry * 11) % 64));
    std::array<std::array<uint8_t, 3>, 256> before{};
    for (int e = 0; e < 256; ++e)
        for (int c = 0; c < 3; ++c) before[size_t(e)][size_t(c)] = host::dac::component(e, c);
    std::array<uint8_t, formats::kPaletteBytes> block{};
    screen::read_dac_block(block.data());
    screen::set_dac_block(block.data());
    for (int e = 0; e < 256; ++e)
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(host::dac::component(e, c), before[size_t(e)][size_t(c)]) << e << "/" << c;
}

TEST_F(DacBlockTest, SetColourChangesOneEntryAtOnce) {
    const int64_t before = host::machine().clock.now_us();
    screen::set_dac_colour(200, 1, 2, 3);
    // Setting one colour does not wait for a retrace, so the clock must not move.
    EXPECT_EQ(host::machine().clock.now_us(), before);
    EXPECT_EQ(host::dac::component(200, 0), 1);
    EXPECT_EQ(host::dac::component(200, 1), 2);
    EXPECT_EQ(host::dac::component(200, 2), 3);
}

}  // namespace
}  // namespace screen_test
