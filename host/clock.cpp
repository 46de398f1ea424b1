#include "clock.h"

#include <algorithm>

#include "machine.h"

namespace host {

Clock::Clock(Machine& machine, int64_t maxVirtualMs)
    : machine_(machine), maxVirtualMs_(maxVirtualMs) {}

int64_t Clock::backend_now() {
    const int64_t raw = machine_.backend().now_us();
    aheadUs_ += (raw - rawUs_) * (speed_ - 1);
    rawUs_ = raw;
    return raw + aheadUs_;
}

int64_t Clock::backend_deadline(int64_t us) const {
    const int64_t now = rawUs_ + aheadUs_;
    if (us <= now) return rawUs_;
    return rawUs_ + (us - now + speed_ - 1) / speed_;  // rounded up: never wakes early
}

void Clock::set_speed(int factor) {
    backend_now();  // the time until now passed at the old speed
    speed_ = factor < 1 ? 1 : factor;
}

void Clock::advance(int64_t waitingUntil) {
    const int64_t backend = backend_now();
    const int64_t elapsed = backend - backendUs_;
    backendUs_ = backend;
    if (lastTick_ < 0) {  // the first sync: the program starts now
        nowUs_ = backend;
        return;
    }
    // Running, the program spends time as the backend's clock passes; waiting, it may catch
    // up with that clock, but not beyond the moment it waits for.
    const int64_t target = waitingUntil >= 0 ? std::min(backend, std::max(nowUs_, waitingUntil))
                                             : std::min(backend, nowUs_ + elapsed);
    if (target <= nowUs_) return;
    // One tick start at a time, so that each tick gets a sync of its own; only a program
    // that has fallen kMaxLagUs behind skips ahead.
    const int64_t nextTick = tick_start(tick_of(nowUs_) + 1);
    nowUs_ = std::min(target, std::max(nextTick, backend - kMaxLagUs));
}

bool Clock::tick_began() {
    const int64_t tick = tick_of(nowUs_);
    if (tick == lastTick_) return false;
    lastTick_ = tick;
    ++ticks_;
    return true;
}

bool Clock::present_due() {
    return tick_of(backendUs_) == tick_of(nowUs_) ||
           backendUs_ - lastPresentUs_ >= kMaxPresentGapUs;
}

void Clock::presented() {
    ++presents_;
    // The present's time is not the program's: it is made up in the program's next waits.
    lastPresentUs_ = backendUs_ = backend_now();
}

void Clock::sleep_until(int64_t deadline, bool wakeOnInput) {
    if (!wakeOnInput) note_time_read();
    sleep(deadline, wakeOnInput, false);
}

void Clock::sleep(int64_t deadline, bool wakeOnInput, bool mayRest) {
    inputArrived_ = false;
    for (;;) {
        machine_.sync(deadline);
        const int64_t now = now_us();
        if (now >= deadline || (wakeOnInput && inputArrived_)) return;
        const int64_t nextTick = tick_start(tick_of(now) + 1);
        const int64_t until = backend_deadline(std::min(deadline, nextTick));
        if (mayRest)
            machine_.backend().rest(machine_, until);
        else
            machine_.backend().wait(until, wakeOnInput);
    }
}

void Clock::idle_poll() {
    if (machine_.backend().script_finished(now_us())) throw ScriptEnded{};
    if (maxVirtualMs_ > 0 && now_us() >= maxVirtualMs_ * 1000) throw ScriptEnded{};
    const bool onlyInput = !timeRead_;
    timeRead_ = false;
    sleep(tick_start(tick_of(now_us()) + 1), true, onlyInput);
}

namespace clock {

void delay(uint32_t milliseconds) {
    auto& m = machine();
    m.sync();  // the wait starts now, not at the last host call
    auto& c = m.clock;
    c.sleep_until(c.now_us() + int64_t(milliseconds) * 1000, false);
}

bool delay_unless_closing(uint32_t milliseconds) {
    auto& m = machine();
    m.sync();
    auto& c = m.clock;
    c.note_time_read();
    const int64_t deadline = c.now_us() + int64_t(milliseconds) * 1000;
    // Any input wakes the sleep; only a close request ends the wait early.
    while (!c.close_requested() && c.now_us() < deadline) c.sleep_until(deadline, true);
    return c.close_requested();
}

uint32_t milliseconds() {
    auto& m = machine();
    m.sync();
    m.clock.note_time_read();
    return static_cast<uint32_t>(m.clock.now_us() / 1000);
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
