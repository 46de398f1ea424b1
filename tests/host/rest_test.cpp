// A program that only polls for input lets the window rest until the next event; one that
// also looks at the time (the millisecond count, the retrace, a timed wait) must be woken at
// every tick, or what it does on its own would come late.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "host/backend.h"
#include "host/clock.h"
#include "host/machine.h"
#include "host/mouse.h"
#include "host/vga.h"

namespace {

constexpr int64_t kRunUs = 500000;  // half a second of machine time, then the run ends

struct WaitCounts {
    int rests = 0;
    int tickWaits = 0;  // waits that wake on input but may not pass their deadline
};

// Virtual time, no input; counts how the machine asks it to wait.
class CountingWindow : public host::Backend {
   public:
    explicit CountingWindow(WaitCounts& counts) : counts_(counts) {}
    int64_t now_us() override { return now_; }
    void wait(int64_t deadline, bool wakeOnInput) override {
        if (wakeOnInput) ++counts_.tickWaits;
        now_ = std::max(now_, deadline);
    }
    void rest(const host::Machine&, int64_t deadline) override {
        ++counts_.rests;
        now_ = std::max(now_, deadline);
    }
    void pump(host::Machine&) override {}
    void present(host::Machine&) override {}
    bool audio_available() override { return false; }
    void play_audio(const uint8_t*, uint32_t, uint32_t) override {}
    bool script_finished(int64_t now) override { return now >= kRunUs; }

   private:
    WaitCounts& counts_;
    int64_t now_ = 0;
};

// Runs `beside_poll` and a mouse read, over and over, until the run ends.
WaitCounts poll_loop(const std::function<void()>& beside_poll) {
    WaitCounts counts;
    host::RunOptions o;
    o.echoText = false;
    host::run_on(o, std::make_unique<CountingWindow>(counts), [&] {
        host::mouse::reset();
        for (;;) {
            beside_poll();
            int16_t x = 0, y = 0;
            uint16_t buttons = 0;
            host::mouse::read(x, y, buttons);
        }
    });
    return counts;
}

struct Case {
    const char* name;
    std::function<void()> beside_poll;
    bool rests;
};

TEST(RestTest, OnlyAProgramThatReadsNoTimeRests) {
    const Case cases[] = {
        {"input only", [] {}, true},
        {"millisecond count", [] { (void)host::clock::milliseconds(); }, false},
        {"retrace status", [] { (void)host::vga::in_retrace(); }, false},
        {"retrace wait", [] { host::vga::wait_until_retrace(); }, false},
        {"timed wait", [] { host::clock::delay(1); }, false},
        {"wait cut short by a close", [] { (void)host::clock::delay_unless_closing(1); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WaitCounts counts = poll_loop(c.beside_poll);
        if (c.rests) {
            EXPECT_GT(counts.rests, 0);
            // Only the first poll, before any has found the program reading no time, waits.
            EXPECT_LE(counts.tickWaits, 1);
        } else {
            EXPECT_EQ(counts.rests, 0);
            EXPECT_GT(counts.tickWaits, 0);
        }
    }
}

// The time read counts until the next idle poll only: a program that stops reading the time
// rests again from its second poll on.
TEST(RestTest, ATimeReadKeepsOnlyTheNextPollAwake) {
    int loops = 0;
    const WaitCounts counts = poll_loop([&] {
        if (loops++ < 3) (void)host::clock::milliseconds();
    });
    EXPECT_GT(counts.rests, 0);
    EXPECT_EQ(counts.tickWaits, 3);  // the three polls that each followed a time read
}

}  // namespace
