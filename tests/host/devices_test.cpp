// The emulated devices as a program sees them: DAC, VGA memory and registers, the retrace,
// the mouse driver, the keyboard and the sound card.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "host/bios.h"
#include "host/clock.h"
#include "host/dac.h"
#include "host/dos.h"
#include "host/keyboard.h"
#include "host/machine.h"
#include "host/mouse.h"
#include "host/sound.h"
#include "host/test_machine.h"
#include "host/vga.h"

namespace {

// Sequencer register indices, and the memory-mode value that unchains the planes, as the first
// planar test confirms.
constexpr uint8_t kSeqMapMask = 0x02, kSeqMemoryMode = 0x04, kUnchained = 0x06;
// Graphics controller indices for the read plane select and the bit mask.
constexpr uint8_t kGcReadMap = 0x04, kGcBitMask = 0x08;
// CRTC indices for the high and low bytes of the display start address.
constexpr uint8_t kCrtcStartHigh = 0x0C, kCrtcStartLow = 0x0D;
constexpr uint8_t kScanA = 0x1E, kScanShift = 0x2A, kScanUp = 0x48, kScanF1 = 0x3B,
                  kScanEnter = 0x1C;

// Each 6-bit level v maps to round(v × 255 / 63): v 1 gives 4.05, so 4, and v 63 gives 255. The
// rendered picture must show the same value.
TEST(Dac, SixBitComponentsShowAsRoundedEightBitLevels) {
    host::TestMachine m;
    host::bios::set_video_mode(host::kGraphicsMode);
    for (int v = 0; v < 64; ++v) {
        const auto expected = static_cast<uint8_t>(std::lround(v * 255.0 / 63.0));
        EXPECT_EQ(host::dac::to_8bit(static_cast<uint8_t>(v)), expected) << v;
        // And the display really goes through it: pixel 0 in colour 7, red = v.
        host::bios::set_dac_register(7, static_cast<uint8_t>(v), 0, 63);
        host::vga::linear_memory()[0] = 7;
        const host::Picture p = m->render(false);
        EXPECT_EQ(p.rgb[0], expected) << v;
        EXPECT_EQ(p.rgb[2], 255);
    }
}

// Starting at 255, the first three bytes fill entry 255 (red, green, blue), the next three wrap to
// entry 0, and the seventh starts entry 1.
TEST(Dac, WriteIndexAutoIncrementsAndWrapsFrom255To0) {
    host::TestMachine m;
    host::dac::set_write_index(255);
    for (uint8_t v : {1, 2, 3, 4, 5, 6, 0xFF}) host::dac::write_data(v);
    EXPECT_EQ(host::dac::component(255, 0), 1);
    EXPECT_EQ(host::dac::component(255, 2), 3);
    EXPECT_EQ(host::dac::component(0, 0), 4);
    EXPECT_EQ(host::dac::component(0, 2), 6);
    // 0xFF keeps only 3Fh, that is 63.
    EXPECT_EQ(host::dac::component(1, 0), 63);  // only the low six bits are kept
    // A new index starts again at red, whatever was half written.
    host::dac::set_write_index(9);
    host::dac::write_data(33);
    EXPECT_EQ(host::dac::component(9, 0), 33);
}

// Six reads from 255 cover entries 255 and 0, wrapping the same way writes do.
TEST(Dac, ReadIndexAutoIncrementsAndWraps) {
    host::TestMachine m;
    host::bios::set_dac_register(255, 10, 11, 12);
    host::bios::set_dac_register(0, 20, 21, 22);
    host::dac::set_read_index(255);
    std::vector<uint8_t> got;
    for (int i = 0; i < 6; ++i) got.push_back(host::dac::read_data());
    EXPECT_EQ(got, (std::vector<uint8_t>{10, 11, 12, 20, 21, 22}));
    host::dac::read_data();  // green of entry 1
    // A new read index starts again at red, even after a partial read.
    host::dac::set_read_index(0);
    EXPECT_EQ(host::dac::read_data(), 20);
}

// The machine member is built before SetUp runs, so each test gets a fresh machine in graphics
// mode with unchained planes.
class VgaPlanar : public ::testing::Test {
   protected:
    void SetUp() override {
        host::bios::set_video_mode(host::kGraphicsMode);
        host::vga::write_sequencer(kSeqMemoryMode, kUnchained);
    }
    host::TestMachine m;
};

// Map mask 05h enables planes 0 and 2 only.
TEST_F(VgaPlanar, MapMaskSelectsThePlanesAWriteReaches) {
    ASSERT_TRUE(host::vga::unchained());
    host::vga::write_sequencer(kSeqMapMask, 0x05);
    host::vga::planar_write(100, 0xAB);
    EXPECT_EQ(host::vga::plane_byte(0, 100), 0xAB);
    EXPECT_EQ(host::vga::plane_byte(1, 100), 0x00);
    EXPECT_EQ(host::vga::plane_byte(2, 100), 0xAB);
    EXPECT_EQ(host::vga::plane_byte(3, 100), 0x00);
}

// Enabling one plane at a time puts a different byte in each plane at offset 7, and the read map
// then picks which plane a read returns.
TEST_F(VgaPlanar, ReadMapSelectsThePlaneAReadReturns) {
    for (uint8_t p = 0; p < 4; ++p) {
        host::vga::write_sequencer(kSeqMapMask, static_cast<uint8_t>(1 << p));
        host::vga::planar_write(7, static_cast<uint8_t>(0x10 + p));
    }
    for (uint8_t p = 0; p < 4; ++p) {
        host::vga::write_graphics(kGcReadMap, p);
        EXPECT_EQ(host::vga::planar_read(7), 0x10 + p);
    }
}

// A read loads the byte of every plane at that address into the four latches. With bit mask 0 a
// write stores the latches in each enabled plane and ignores its value.
TEST_F(VgaPlanar, BitMaskZeroCopiesTheLatchesToAllEnabledPlanes) {
    for (uint8_t p = 0; p < 4; ++p) {
        host::vga::write_sequencer(kSeqMapMask, static_cast<uint8_t>(1 << p));
        host::vga::planar_write(1000, static_cast<uint8_t>(0xC0 + p));
    }
    host::vga::planar_read(1000);  // loads all four latches
    host::vga::write_sequencer(kSeqMapMask, 0x0F);
    host::vga::write_graphics(kGcBitMask, 0x00);
    host::vga::planar_write(2000, 0x55);  // the value does not matter
    for (int p = 0; p < 4; ++p) EXPECT_EQ(host::vga::plane_byte(p, 2000), 0xC0 + p) << p;
    // A partial mask takes the masked bits from the value and the rest from the latches.
    host::vga::write_graphics(kGcBitMask, 0x0F);
    host::vga::planar_write(3000, 0x0A);
    EXPECT_EQ(host::vga::plane_byte(1, 3000), 0xCA);
}

// Unchained, screen pixel x comes from plane x % 4 at offset start + x / 4, so pixel 3 is plane 3:
// value 4 at start 0 and value 8 at start 100h. Offset 3 × 3 is that pixel's red. A new start
// address shows only once the next tick latches it.
TEST_F(VgaPlanar, DisplayShowsPlanesInterleavedFromTheLatchedStartAddress) {
    // A tick is 1/70 s, about 14.3 ms, so 20 ms is past the first one.
    host::clock::delay(20);  // past the first tick: start 0 is latched
    for (uint8_t p = 0; p < 4; ++p) {
        host::vga::write_sequencer(kSeqMapMask, static_cast<uint8_t>(1 << p));
        host::vga::planar_write(0, static_cast<uint8_t>(p + 1));      // pixels 0..3 of row 0
        host::vga::planar_write(0x100, static_cast<uint8_t>(p + 5));  // start 100h
    }
    host::vga::write_crtc(kCrtcStartHigh, 0x01);
    host::vga::write_crtc(kCrtcStartLow, 0x00);
    m->sync();
    EXPECT_EQ(host::vga::displayed_start_address(), 0) << "taken before the next tick";
    EXPECT_EQ(m->render(false).rgb[3 * 3], host::dac::to_8bit(host::dac::component(4, 0)));
    // This leaves any retrace in progress and then waits for the next one to begin, which is when
    // the written start address takes effect.
    host::vga::wait_while_retrace();
    host::vga::wait_until_retrace();
    EXPECT_TRUE(host::vga::in_retrace());
    EXPECT_EQ(host::vga::displayed_start_address(), 0x100);
    EXPECT_EQ(m->render(false).rgb[3 * 3], host::dac::to_8bit(host::dac::component(8, 0)));
}

// Each pass leaves the current retrace and then waits for the next, so a pass takes one frame and
// one second of machine time gives 70 passes.
TEST(Retrace, SeventyTicksASecondEachOpeningWithARetrace) {
    host::TestMachine m;
    const uint64_t before = m->clock.ticks();
    const int64_t start = m->clock.now_us();
    int retraces = 0;
    while (m->clock.now_us() - start < 1000000) {
        host::vga::wait_while_retrace();
        host::vga::wait_until_retrace();
        ++retraces;
    }
    EXPECT_EQ(retraces, 70);
    EXPECT_GE(m->clock.ticks() - before, 70u);
    host::vga::wait_while_retrace();
    EXPECT_FALSE(host::vga::in_retrace());
}

// Each phase spends 500 ms in a delay and then counts retraces for the other 500 ms: about 35
// retraces and 70 ticks per machine second. A held key costs 1000 / 8 = 125 ms of backend time,
// and 1000 ms once released. The third phase shows it can be held again.
TEST(Retrace, FastForwardRunsMachineTimeEightTimesAsFastUntilReleased) {
    host::TestMachine m;
    // Backend time in milliseconds, which goes on at its own pace whatever the machine's speed.
    auto backend_ms = [&] { return m->backend().now_us() / 1000; };
    struct Phase {
        bool held;
        int64_t backendMs;  // backend time one second of machine time costs
    };
    for (const Phase& p : {Phase{true, 125}, Phase{false, 1000}, Phase{true, 125}}) {
        m->host_fast_forward(p.held);
        const uint32_t machineStart = host::clock::milliseconds();
        const int64_t backendStart = backend_ms();
        const uint64_t ticksStart = m->clock.ticks();
        // Delays and retrace waits alike follow machine time.
        host::clock::delay(500);
        int retraces = 0;
        while (host::clock::milliseconds() - machineStart < 1000) {
            // The order here is until, then while; it still passes once per frame.
            host::vga::wait_until_retrace();
            host::vga::wait_while_retrace();
            ++retraces;
        }
        EXPECT_NEAR(host::clock::milliseconds() - machineStart, 1000, 15) << p.held;
        EXPECT_NEAR(backend_ms() - backendStart, p.backendMs, 3) << p.held;
        EXPECT_NEAR(retraces, 35, 1) << p.held;
        EXPECT_NEAR(double(m->clock.ticks() - ticksStart), 70, 1) << p.held;
    }
}

// Reset returns FFFFh and sets the counter to -1. Show adds 1 but never above 0, hide subtracts 1,
// and the pointer is visible only at 0. Trace: show 0, show 0, hide -1, hide -2, show -1 hidden,
// show 0 visible, then reset from -2 back to -1, so one show suffices.
TEST(Mouse, ShowHideCounterAndReset) {
    host::TestMachine m;
    EXPECT_EQ(host::mouse::reset(), 0xFFFF);
    EXPECT_FALSE(host::mouse::pointer_visible());
    host::mouse::show();
    EXPECT_TRUE(host::mouse::pointer_visible());
    host::mouse::show();  // never above 0: one hide hides again
    host::mouse::hide();
    EXPECT_FALSE(host::mouse::pointer_visible());
    host::mouse::hide();
    host::mouse::show();
    EXPECT_FALSE(host::mouse::pointer_visible()) << "two hides need two shows";
    host::mouse::show();
    EXPECT_TRUE(host::mouse::pointer_visible());
    host::mouse::hide();
    host::mouse::hide();
    host::mouse::reset();
    host::mouse::show();
    EXPECT_TRUE(host::mouse::pointer_visible()) << "reset puts the counter back to -1";
}

// With no driver, reset returns 0 and show has no effect.
TEST(Mouse, AbsentDriverAnswersZeroAndNeverShows) {
    host::RunOptions o;
    o.mousePresent = false;
    host::TestMachine m(o);
    EXPECT_EQ(host::mouse::reset(), 0);
    host::mouse::show();
    EXPECT_FALSE(host::mouse::pointer_visible());
}

// With the host pointer at (100.5, 50.5), pixel (101, 52) lies inside the arrow. Only render(true)
// overlays the arrow, and only while it is shown.
TEST(Mouse, PointerDrawnOverThePictureOnlyWhileShown) {
    host::TestMachine m;
    host::bios::set_video_mode(host::kGraphicsMode);
    host::mouse::reset();
    m->host_pointer_moved(100.5, 50.5);
    auto white_at_tip = [&] {
        const host::Picture p = m->render(true);
        // Each pixel has three bytes, so this reads the red of row 52, column 101.
        return p.rgb[(size_t(52) * 320 + 101) * 3] == 255;  // inside the arrow, below its tip
    };
    EXPECT_FALSE(white_at_tip());
    host::mouse::show();
    EXPECT_TRUE(white_at_tip());
    EXPECT_EQ(host::vga::linear_memory()[52 * 320 + 101], 0) << "never drawn into video memory";
}

// Driver x spans 0..639, twice the 320-pixel screen, so at sensitivity 50 ten host pixels give 20
// units. 100 doubles that to 40 and 25 halves it to 10.
TEST(Mouse, SensitivityScalesMotionFiftyIsOneToOne) {
    struct Case {
        uint16_t sensitivity;
        int expectedDx;  // driver units for 10 host pixels to the right
    };
    for (const Case c : {Case{50, 20}, Case{100, 40}, Case{25, 10}}) {
        host::TestMachine m;
        host::mouse::reset();
        host::mouse::set_sensitivity(c.sensitivity, c.sensitivity, 64);
        int16_t x0, y0, x1, y1;
        uint16_t b;
        m->host_pointer_moved(100.5, 100.5);
        host::mouse::read(x0, y0, b);
        // Motion goes on from where the driver's pointer stands.
        m->host_pointer_moved(m->mouse.hostX + 10, m->mouse.hostY);
        host::mouse::read(x1, y1, b);
        EXPECT_NEAR(x1 - x0, c.expectedDx, 1) << c.sensitivity;
        EXPECT_EQ(y1, y0);
    }
    // A slow pointer still reaches the far corner: the host pointer is brought to the
    // driver's after every move, so pushing on towards the corner gets there.
    {
        host::TestMachine m;
        host::mouse::reset();
        host::mouse::set_sensitivity(20, 20, 64);
        // At sensitivity 20 a single move falls short of the corner. Each move starts again from
        // the driver's pointer, so twenty pushes reach the clamp at (639, 199).
        for (int i = 0; i < 20; ++i) m->host_pointer_moved(319.9, 199.9);
        int16_t x, y;
        uint16_t b;
        host::mouse::read(x, y, b);
        EXPECT_EQ(x, 639);
        EXPECT_EQ(y, 199);
    }
    // One-to-one means absolute: the driver's position is twice the screen x.
    host::TestMachine m;
    host::mouse::reset();
    m->host_pointer_moved(319.9, 199.9);
    int16_t x, y;
    uint16_t b;
    host::mouse::read(x, y, b);
    EXPECT_EQ(x, 639);
    EXPECT_EQ(y, 199);
}

// Button 0 is bit 0 and button 1 is bit 1, so both held gives 3.
TEST(Mouse, ReadReportsButtonsAsAMask) {
    host::TestMachine m;
    host::mouse::reset();
    int16_t x, y;
    uint16_t buttons;
    m->host_button(1, true);
    host::mouse::read(x, y, buttons);
    EXPECT_EQ(buttons, 2);
    m->host_button(0, true);
    host::mouse::read(x, y, buttons);
    EXPECT_EQ(buttons, 3);
    m->host_button(1, false);
    m->host_button(0, false);
    host::mouse::read(x, y, buttons);
    EXPECT_EQ(buttons, 0);
}

// Presses and releases a key the way a backend reports it.
void tap(host::Machine& m, uint8_t scan, bool extended = false) {
    // Press and then release, with the same extended flag for both.
    m.host_key(scan, extended, true);
    m.host_key(scan, extended, false);
}

// Reads bytes until the BIOS buffer is empty.
std::vector<uint8_t> drain_keys() {
    std::vector<uint8_t> out;
    while (host::dos::key_waiting()) out.push_back(host::dos::read_key());
    return out;
}

// A character key gives its ASCII byte, and shift alone gives nothing. A key with no character
// gives 0 followed by its scan code, so the grey arrow and keypad 8 both give 0, 48h. Keypad Enter
// gives 13 like main Enter.
TEST(Keyboard, BiosBufferHoldsCharactersAndExtendedCodes) {
    host::TestMachine m;
    tap(*m, kScanA);
    m->host_key(kScanShift, false, true);
    tap(*m, kScanA);
    m->host_key(kScanShift, false, false);
    tap(*m, kScanUp, true);  // grey arrow
    tap(*m, kScanUp);        // keypad 8 without Num Lock: the same code
    tap(*m, kScanF1);
    tap(*m, kScanEnter, true);  // keypad Enter
    EXPECT_EQ(drain_keys(),
              (std::vector<uint8_t>{'a', 'A', 0x00, kScanUp, 0x00, kScanUp, 0x00, kScanF1, 13}));
}

// A flush empties the buffer, and later keys are buffered as usual.
TEST(Keyboard, FlushThrowsAwayWaitingKeys) {
    host::TestMachine m;
    tap(*m, kScanA);
    tap(*m, kScanUp, true);
    host::dos::flush_key_buffer();
    EXPECT_FALSE(host::dos::key_waiting());
    tap(*m, kScanA);
    EXPECT_EQ(drain_keys(), (std::vector<uint8_t>{'a'}));
}

// A handler takes no arguments, so the bytes it reads collect in this global.
std::vector<uint8_t> g_int9Bytes;
// Reads one byte from the data port and then acknowledges the interrupt.
void record_int9() {
    g_int9Bytes.push_back(host::keyboard::read_data_port());
    host::keyboard::end_of_interrupt();
}

// The handler gets every byte. A release is make | 80h, and an extended key sends E0h before both
// its press and its release. Once the vector is cleared, keys go to the BIOS buffer again and the
// handler sees no more.
TEST(Keyboard, OwnInterruptHandlerSeesScanCodesAndKeepsThemFromTheBios) {
    host::TestMachine m;
    g_int9Bytes.clear();
    EXPECT_EQ(host::keyboard::get_int9_vector(), nullptr);
    host::keyboard::set_int9_vector(record_int9);
    EXPECT_EQ(host::keyboard::get_int9_vector(), &record_int9);
    tap(*m, kScanA);
    tap(*m, kScanUp, true);
    m->sync();
    EXPECT_EQ(g_int9Bytes,
              (std::vector<uint8_t>{kScanA, kScanA | 0x80, 0xE0, kScanUp, 0xE0, kScanUp | 0x80}));
    EXPECT_FALSE(host::dos::key_waiting());
    host::keyboard::set_int9_vector(nullptr);
    tap(*m, kScanA);
    EXPECT_EQ(drain_keys(), (std::vector<uint8_t>{'a'}));
    EXPECT_EQ(g_int9Bytes.size(), 6u) << "the handler is out of the path once removed";
}

// The press gives one key at once and repeats start after 500 ms. By 1000 ms, repeats at about 10
// a second give 5 to 7. After the release none follow.
TEST(Keyboard, HeldKeyRepeatsAfterADelayUntilReleased) {
    host::TestMachine m;
    m->host_key(kScanA, false, true);
    host::clock::delay(400);
    EXPECT_EQ(drain_keys().size(), 1u) << "no repeat within the typematic delay";
    host::clock::delay(600);
    const size_t repeats = drain_keys().size();
    EXPECT_GE(repeats, 5u);  // about ten a second after half a second
    EXPECT_LE(repeats, 7u);
    m->host_key(kScanA, false, false);
    host::clock::delay(1000);
    EXPECT_TRUE(drain_keys().empty());
}

// Each repeat of an extended key comes as E0h and its make code with no release in between. Over
// 700 ms that means the press plus at least two repeats, so 6 bytes or more.
TEST(Keyboard, RepeatsReachAnOwnHandlerAsMakeCodes) {
    host::TestMachine m;
    g_int9Bytes.clear();
    host::keyboard::set_int9_vector(record_int9);
    m->host_key(kScanUp, true, true);
    host::clock::delay(700);
    ASSERT_GE(g_int9Bytes.size(), 6u);
    for (size_t i = 0; i + 1 < g_int9Bytes.size(); i += 2) {
        EXPECT_EQ(g_int9Bytes[i], 0xE0);
        EXPECT_EQ(g_int9Bytes[i + 1], kScanUp);
    }
    host::keyboard::set_int9_vector(nullptr);
}

// Pause sends all six bytes at the press and nothing at its release. It follows the arrow's press
// bytes and ends that key's repeat.
TEST(Keyboard, PauseSendsItsWholeSequenceAtThePressAndEndsTheRepeat) {
    host::TestMachine m;
    g_int9Bytes.clear();
    host::keyboard::set_int9_vector(record_int9);
    m->host_key(kScanUp, true, true);  // held: repeating from 0.5 s on
    m->host_pause();
    m->sync();
    EXPECT_EQ(g_int9Bytes,
              (std::vector<uint8_t>{0xE0, kScanUp, 0xE1, 0x1D, 0x45, 0xE1, 0x9D, 0xC5}));
    // Pause was the key pressed last: the held arrow repeats no more.
    host::clock::delay(1000);
    EXPECT_EQ(g_int9Bytes.size(), 8u);
    host::keyboard::set_int9_vector(nullptr);
}

// The BIOS buffer gets only the 'a' from the tap.
TEST(Keyboard, BiosPutsNothingOfPauseIntoTheBuffer) {
    host::TestMachine m;
    m->host_pause();
    tap(*m, kScanA);
    EXPECT_EQ(drain_keys(), (std::vector<uint8_t>{'a'}));
}

// Everything a program leaves on the card (DSP settings, transfer block, mixer, playback
// record) belongs to its run: the next machine starts from the card's power-on state.
TEST(SoundCard, EveryRunStartsFromThePowerOnCard) {
    // The samples are copied into a record of what was played, which is kept per run.
    const uint8_t samples[] = {1, 2, 3};
    {
        host::TestMachine m;
        host::sound::set_time_constant(166);
        host::sound::turn_speaker_on();
        // The block is taken once per run; a second request returns the same pointer.
        uint8_t* block = host::sound::take_transfer_block(4096);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(host::sound::take_transfer_block(4096), block);  // one block a run
        EXPECT_EQ(host::sound::transfer_block(), block);
        host::sound::write_mixer(0x22, 0x99);
        host::sound::play(samples, 3, 11111);
        EXPECT_EQ(host::sound::time_constant(), 166);
        EXPECT_TRUE(host::sound::speaker_on());
        EXPECT_EQ(host::sound::played().size(), 1u);
    }
    // A new machine resets the card. Mixer registers 80h and 81h read back as 02h and 22h, and the
    // 99h written to 22h is gone.
    host::TestMachine next;
    EXPECT_EQ(host::sound::time_constant(), 0);
    EXPECT_FALSE(host::sound::speaker_on());
    EXPECT_EQ(host::sound::transfer_block(), nullptr);
    EXPECT_EQ(host::sound::read_mixer(0x22), 0);
    EXPECT_EQ(host::sound::read_mixer(0x80), 0x02);
    EXPECT_EQ(host::sound::read_mixer(0x81), 0x22);
    EXPECT_TRUE(host::sound::played().empty());
}

// Without a card the DSP commands reach nothing.
TEST(SoundCard, AbsentCardIgnoresDspCommands) {
    // With no card, commands leave the power-on values and every mixer register reads FFh.
    host::RunOptions o;
    o.soundPresent = false;
    host::TestMachine m(o);
    host::sound::set_time_constant(166);
    host::sound::turn_speaker_on();
    EXPECT_EQ(host::sound::time_constant(), 0);
    EXPECT_FALSE(host::sound::speaker_on());
    EXPECT_EQ(host::sound::read_mixer(0x80), 0xFF);
}

}  // namespace
