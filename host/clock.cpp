#include "clock.h"

#include <algorithm>

#include "machine.h"

namespace host {

Clock::Clock(Machine& machine, int64_t maxVirtualMs)
    : machine_(machine), maxVirtualMs_(maxVirtualMs) {}

int64_t Clock::now_us() {
    return machine_.backend().now_us();
}

bool Clock::tick_began(int64_t now) {
    const int64_t tick = tick_of(now);
    if (tick == lastTick_) return false;
    lastTick_ = tick;
    ++presentedTicks_;
    return true;
}

void Clock::sleep_until(int64_t deadline, bool wakeOnInput) {
    inputArrived_ = false;
    for (;;) {
        machine_.sync();
        const int64_t now = now_us();
        if (now >= deadline || (wakeOnInput && inputArrived_)) return;
        const int64_t nextTick = tick_start(tick_of(now) + 1);
        machine_.backend().wait(std::min(deadline, nextTick), wakeOnInput);
    }
}

void Clock::idle_poll() {
    if (machine_.backend().script_finished(now_us())) throw ScriptEnded{};
    if (maxVirtualMs_ > 0 && now_us() >= maxVirtualMs_ * 1000) throw ScriptEnded{};
    sleep_until(tick_start(tick_of(now_us()) + 1), true);
}

namespace clock {

void delay(uint32_t milliseconds) {
    auto& c = machine().clock;
    c.sleep_until(c.now_us() + int64_t(milliseconds) * 1000, false);
}

uint32_t milliseconds() {
    return static_cast<uint32_t>(machine().clock.now_us() / 1000);
}

bool close_requested() {
    auto& m = machine();
    m.sync();
    return m.clock.close_requested();
}

void clear_close_request() {
    machine().clock.clear_close_request();
}

}  // namespace clock

}  // namespace host
