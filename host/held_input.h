// The window backends' input queue: events taken from the window system and passed to the
// machine in order, except that a button change waits while the program has not yet read
// the one before it. A press and its release can arrive together (a quick tap); a polling
// program must still get to see the press.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "clock.h"
#include "machine.h"

namespace host {

// A polling program reads the mouse within this time of a button change.
constexpr int64_t kButtonGapUs = 2 * kTickUs;

template <typename Event>
class HeldInput {
   public:
    // Called by the backend's wait: the moment a wait that wakes on input must end by, so
    // that a held button change goes out once the program has certainly had time to read.
    int64_t wake_by(int64_t deadline_us) const {
        return pending_.empty() ? deadline_us : std::min(deadline_us, shownUs_ + kButtonGapUs);
    }
    // True while events wait here (the backend then takes no new ones off its queue).
    bool holding() const { return !pending_.empty(); }
    // Called by the backend's wait with an event it took off the window system's queue.
    void take(const Event& event) { pending_.push_back(event); }
    // Forgets the events not yet passed on (the program has ended).
    void clear() { pending_.clear(); }

    // Called by the backend's pump at `now_us`: passes the held events, then those that
    // next(Event&) yields until it returns false, to deliver(event), stopping at a button
    // change (is_button(event)) while the machine's last one is unread and recent.
    template <typename IsButton, typename Next, typename Deliver>
    void pump(const Machine& m, int64_t now_us, IsButton is_button, Next next, Deliver deliver) {
        auto held = [&](const Event& e) {
            return is_button(e) && m.mouse.changed && now_us < shownUs_ + kButtonGapUs;
        };
        auto pass = [&](const Event& e) {
            deliver(e);
            if (is_button(e)) shownUs_ = now_us;
        };
        size_t used = 0;
        while (used < pending_.size() && !held(pending_[used])) pass(pending_[used++]);
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(used));
        if (!pending_.empty()) return;
        Event event;
        while (next(event)) {
            if (held(event)) {
                pending_.push_back(event);
                return;
            }
            pass(event);
        }
    }

   private:
    std::vector<Event> pending_;       // taken off the window system's queue, not yet passed on
    int64_t shownUs_ = -kButtonGapUs;  // when the last button change was passed on
};

}  // namespace host
