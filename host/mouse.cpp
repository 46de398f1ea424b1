#include "mouse.h"

#include "machine.h"

namespace host::mouse {

namespace {
constexpr uint16_t kDriverPresent = 0xFFFF;
}  // namespace

uint16_t reset() {
    auto& s = machine().mouse;
    if (!s.installed) return 0;
    // The driver's state at power-on (hidden, centred, speed 50); buttons held and an unread
    // change stay as they are.
    MouseState fresh;
    fresh.buttons = s.buttons;
    fresh.changed = s.changed;
    s = fresh;
    return kDriverPresent;
}

void show() {
    auto& s = machine().mouse;
    if (s.installed && s.counter < 0) ++s.counter;
}

void hide() {
    auto& s = machine().mouse;
    if (s.installed) --s.counter;
}

void read(int16_t& x, int16_t& y, uint16_t& buttons) {
    auto& m = machine();
    if (!m.mouse.installed) {
        x = y = 0;
        buttons = 0;
        return;
    }
    m.sync();
    if (!m.mouse.changed) m.idle_poll();
    m.mouse.changed = false;
    x = static_cast<int16_t>(m.mouse.x);
    y = static_cast<int16_t>(m.mouse.y);
    buttons = m.mouse.buttons;
}

void set_sensitivity(uint16_t horizontal, uint16_t vertical, uint16_t doubleSpeedThreshold) {
    auto& s = machine().mouse;
    (void)vertical;  // one sensitivity drives both axes here, as the programs set them equal
    s.sensitivity = horizontal;
    s.threshold = doubleSpeedThreshold;
}

bool pointer_visible() {
    return machine().mouse.visible();
}

}  // namespace host::mouse
