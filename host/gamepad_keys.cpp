#include "gamepad_keys.h"

namespace host {

namespace {

struct KeyScan {
    uint8_t scan;
    bool extended;
};

// The grey arrows, left Ctrl and Esc, in the order of GamepadKeys' keys.
constexpr KeyScan kKeyScans[] = {
    {0x48, true}, {0x50, true}, {0x4B, true}, {0x4D, true}, {0x1D, false}, {0x01, false},
};

// Source ids: the controls by their number, the stick's four directions after them.
constexpr int kStickSourceBase = 100;

}  // namespace

void GamepadKeys::set(int pad, int source, Key key, bool down, std::vector<PadKey>& out) {
    bool& held = pads_[pad].held[source * kKeyCount + key];
    if (held == down) return;
    held = down;
    holders_[key] += down ? 1 : -1;
    // Only the first source down and the last one up reach the keyboard.
    if ((down && holders_[key] == 1) || (!down && holders_[key] == 0))
        out.push_back({kKeyScans[key].scan, kKeyScans[key].extended, down});
}

std::vector<PadKey> GamepadKeys::control(int pad, PadControl control, bool down) {
    static constexpr Key kControlKeys[] = {kUp, kDown, kLeft, kRight, kCtrl, kCtrl, kEsc};
    std::vector<PadKey> out;
    const int id = static_cast<int>(control);
    set(pad, id, kControlKeys[id], down, out);
    return out;
}

std::vector<PadKey> GamepadKeys::axis(int pad, PadAxis axis, int value) {
    std::vector<PadKey> out;
    const bool horizontal = axis == PadAxis::leftX;
    const Key negative = horizontal ? kLeft : kUp;
    const Key positive = horizontal ? kRight : kDown;
    const int source = kStickSourceBase + static_cast<int>(axis);
    auto direction = [&](Key key, int travel) {
        const bool wasHeld = pads_[pad].held[source * kKeyCount + key];
        const bool held = wasHeld ? travel > kStickReleaseTravel : travel > kStickPressTravel;
        set(pad, source, key, held, out);
    };
    // The direction being let go first, so that a flick across never holds both keys.
    if (value >= 0) {
        direction(negative, -value);
        direction(positive, value);
    } else {
        direction(positive, value);
        direction(negative, -value);
    }
    return out;
}

std::vector<PadKey> GamepadKeys::removed(int pad) {
    std::vector<PadKey> out;
    const auto it = pads_.find(pad);
    if (it == pads_.end()) return out;
    for (auto& [id, held] : it->second.held)
        if (held) set(pad, id / kKeyCount, static_cast<Key>(id % kKeyCount), false, out);
    pads_.erase(pad);
    return out;
}

}  // namespace host
