// Tells whether the display would show anything new, far cheaper than drawing it: an idle
// program then costs the window nothing at all between ticks.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace host {

class Machine;

class DisplayWatch {
   public:
    // True when what Machine::render would draw may differ from the last time this answered
    // true (always true the first time); keeps what it compared for the next call.
    bool changed(const Machine& m, int64_t tick);
    // True when the last few answers found the graphics picture unchanged and `m` at `tick`
    // still shows it (nothing drawn since, no page flip waiting for the retrace): with no
    // input it stays so. The text screen's cursor blinks on its own, so text never stands
    // still. Called by a window backend before it rests.
    bool stands_still(const Machine& m, int64_t tick) const;

   private:
    // True when `m` at `tick` shows what the last answer kept; `state` gets its registers.
    bool shows_kept(const Machine& m, int64_t tick, std::vector<uint8_t>& state) const;

    static constexpr int kQuietAnswers = 2;  // unchanged answers before a picture stands still

    std::vector<uint8_t> memory_;  // the video memory the picture comes from
    std::vector<uint8_t> state_;   // registers, palette, pointer and cursor
    bool primed_ = false;
    bool graphics_ = false;  // the last answer was about the graphics picture
    int unchanged_ = 0;      // answers in a row that found nothing new
};

}  // namespace host
