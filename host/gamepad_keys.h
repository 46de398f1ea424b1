// Gamepads as keyboard keys: the d-pad and the left stick press the arrow keys, A and B the
// Ctrl key, Start the Esc key, with the scan codes a keyboard sends for them. The programs
// see a keyboard and nothing else. The backend turns its controller events into these calls.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace host {

// The controls that press a key. Others (shoulders, X, Y, Back...) press nothing.
enum class PadControl { up, down, left, right, a, b, start };
// Stick axes of the left stick.
enum class PadAxis { leftX, leftY };

// A key going down or up, as Machine::host_key takes it.
struct PadKey {
    uint8_t scan = 0;       // set-1 make code
    bool extended = false;  // sent after an E0h prefix
    bool down = false;
    bool operator==(const PadKey&) const = default;
};

// Stick travel (of 32767) past which a stick direction presses its arrow key, and below
// which it lets go again; the gap keeps a stick near the mark from chattering.
constexpr int kStickPressTravel = 16000;
constexpr int kStickReleaseTravel = 12000;

class GamepadKeys {
   public:
    // Control `control` of pad `pad` went down or up: the key events that follow (a key goes
    // down when its first control goes down and up when its last control lets go).
    std::vector<PadKey> control(int pad, PadControl control, bool down);
    // An axis of pad `pad`'s left stick moved to `value` (-32768..32767; negative is left or
    // up): the key events that follow.
    std::vector<PadKey> axis(int pad, PadAxis axis, int value);
    // Pad `pad` went away (unplugged): every key it held goes up.
    std::vector<PadKey> removed(int pad);

   private:
    enum Key { kUp, kDown, kLeft, kRight, kCtrl, kEsc, kKeyCount };
    // One pad's sources: which controls and stick directions hold which key.
    struct Pad {
        std::map<int, bool> held;  // source id -> held
    };
    // Source `source` (a control or a stick direction) of `pad` now holds `key` or not.
    void set(int pad, int source, Key key, bool down, std::vector<PadKey>& out);

    std::map<int, Pad> pads_;
    int holders_[kKeyCount] = {};  // how many sources hold each key, over all pads
};

}  // namespace host
