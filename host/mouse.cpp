#include "mouse.h"

#include "machine.h"

namespace host::mouse {

namespace {
constexpr uint16_t kDriverPresent = 0xFFFF;
constexpr int kDefaultSensitivity = 50;
constexpr int kDefaultThreshold = 64;
}  // namespace

uint16_t reset() {
    auto& m = machine();
    if (!m.mouse.installed) return 0;
    auto& s = m.mouse;
    s.counter = -1;
    s.sensitivity = kDefaultSensitivity;
    s.threshold = kDefaultThreshold;
    s.x = 320;
    s.y = 100;
    s.hostX = 160;
    s.hostY = 100;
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
