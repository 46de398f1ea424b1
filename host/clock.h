// The machine's clock: the program's time in microseconds, the 70 Hz display ticks with their
// vertical retrace, the waits built on them (sleeps and idle input polls), when to present,
// and the window's close request. Programs use the host::clock functions; the host uses
// class Clock.
//
// Program time follows the backend's clock, except for the time presents take: that is made
// up in the program's waits, which cost nothing until program time has caught up, one tick
// start at a time. So the program sees every tick and every wait at its full length, and
// the window skips presents until the program has caught up.
#pragma once

#include <cstdint>

namespace host {

class Machine;

constexpr int64_t kUsPerSecond = 1000000;
constexpr int64_t kTicksPerSecond = 70;                      // display refresh rate
constexpr int64_t kTickUs = kUsPerSecond / kTicksPerSecond;  // rounded display period
constexpr int64_t kRetraceUs = 1000;  // the vertical retrace at the start of every tick
// The furthest program time may trail the backend's clock; beyond that (a program that
// computes for longer than this between host calls) ticks are given up rather than time.
constexpr int64_t kMaxLagUs = 250000;
// Presents wait for the program to catch up, but never longer than this.
constexpr int64_t kMaxPresentGapUs = 100000;

// First microsecond of display tick `tick` (tick k starts at k * 1e6 / 70, rounded up).
constexpr int64_t tick_start(int64_t tick) {
    return (tick * kUsPerSecond + kTicksPerSecond - 1) / kTicksPerSecond;
}
// The display tick that microsecond `us` lies in.
constexpr int64_t tick_of(int64_t us) {
    return us * kTicksPerSecond / kUsPerSecond;
}

// Thrown through the program by the end of a script (an input poll past its last moment or
// past --max-ms); caught by run().
struct ScriptEnded {};

class Clock {
   public:
    // The clock of `machine`, read from its backend; `maxVirtualMs` > 0 ends a run at the
    // first idle poll after that much time.
    Clock(Machine& machine, int64_t maxVirtualMs);
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    // Program time: microseconds since the machine started, as of the last sync; monotonic.
    int64_t now_us() const { return nowUs_; }
    // Called by Machine::sync: moves program time on by the backend time that passed since
    // the last call (presents not counted) or, when the program waits until `waitingUntil`
    // (>= 0), up to the backend's clock but not beyond that moment; never past more than
    // one tick start a call.
    void advance(int64_t waitingUntil);
    // Called by Machine::sync after advance: true when a new display tick began since the
    // last call.
    bool tick_began();
    // Display ticks begun so far.
    uint64_t ticks() const { return ticks_; }
    // Pictures handed to the backend so far (ticks whose present was due).
    uint64_t presents() const { return presents_; }
    // Retrace waits that returned so far (a game's display frames); counted by
    // note_retrace_waited, which the VGA's retrace wait calls.
    uint64_t retrace_waits() const { return retraceWaits_; }
    void note_retrace_waited() { ++retraceWaits_; }
    // True when the tick that just began should be presented: program time has caught up
    // with the backend's clock, or nothing was presented for kMaxPresentGapUs.
    bool present_due();
    // Called by Machine::sync after presenting.
    void presented();

    // Fast-forward: from now on the machine's time runs `factor` (>= 1) times as fast as the
    // backend's clock; 1 is normal time. Time already passed keeps its pace.
    void set_speed(int factor);
    int speed() const { return speed_; }

    // Sleeps until `deadline_us` while keeping the machine in sync at every tick; returns
    // early on input when `wakeOnInput`. A sleep that does not wake on input is a read of
    // the time (see note_time_read).
    void sleep_until(int64_t deadline_us, bool wakeOnInput);
    // An input poll found nothing new: throws ScriptEnded when the script is over (or the
    // time limit passed), else waits for the next input or tick. When the program has read
    // no time since its last idle poll, the backend may rest until input (Backend::rest).
    void idle_poll();
    // Called by every service that lets the program see time pass (the millisecond count,
    // the retrace, timed waits): such a program may act without input, so its polls never
    // rest.
    void note_time_read() { timeRead_ = true; }
    // The input devices report input here; it wakes a sleep that waits for input.
    void note_input() { inputArrived_ = true; }

    // The window (or script) asks to close; the program reads and clears the request.
    void request_close() { closeRequested_ = true; }
    bool close_requested() const { return closeRequested_; }
    void clear_close_request() { closeRequested_ = false; }

   private:
    // sleep_until's loop; `mayRest` lets the backend rest until input (idle polls only).
    void sleep(int64_t deadline_us, bool wakeOnInput, bool mayRest);
    // The backend's clock as the machine lives it: sped up by `speed_` while fast-forwarding.
    int64_t backend_now();
    // The backend's own time at which backend_now() reaches `us` at the present speed.
    int64_t backend_deadline(int64_t us) const;

    Machine& machine_;
    int64_t maxVirtualMs_;
    bool inputArrived_ = false;    // set by note_input, cleared by sleep_until
    bool timeRead_ = true;         // the program saw time pass since its last idle poll
    bool closeRequested_ = false;  // the window (or script) asked to close
    int64_t nowUs_ = 0;            // program time
    int64_t backendUs_ = 0;        // the backend's clock at the last advance
    int64_t lastTick_ = -1;        // display tick tick_began last reported
    uint64_t ticks_ = 0;           // display ticks begun so far
    uint64_t presents_ = 0;        // pictures handed to the backend
    uint64_t retraceWaits_ = 0;    // retrace waits that returned
    int64_t lastPresentUs_ = 0;    // the backend's clock after the last present
    int speed_ = 1;                // machine time per backend time
    int64_t rawUs_ = 0;            // the backend's own clock at the last backend_now
    int64_t aheadUs_ = 0;          // how far fast-forwarding has put the machine ahead of it
};

// The clock services programs call; they act on the machine that runs now.
namespace clock {

// Millisecond wait (the runtime's delay()); the display keeps ticking meanwhile.
void delay(uint32_t milliseconds);
// The same wait, cut short when the window (or script) asks to close, so that a program
// in a long run of waits answers the close button within a tick; true when it was (the
// request stays for the program to read).
bool delay_unless_closing(uint32_t milliseconds);
// Milliseconds of program time since the program started.
uint32_t milliseconds();
// True when the user asked to close the window (or the script did); the program decides
// what that means. clear_close_request() forgets the request.
bool close_requested();
void clear_close_request();

}  // namespace clock

}  // namespace host
