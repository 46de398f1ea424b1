#include "mouse.h"

#include <algorithm>
#include <iterator>

#include "machine.h"

namespace host {

namespace {

constexpr uint16_t kDriverPresent = 0xFFFF;
// The host pointer's last position inside a 320 x 200 screen.
constexpr double kHostMaxX = 319.999, kHostMaxY = 199.999;

// The mouse pointer: an arrow, 'X' black outline, 'o' white body.
constexpr const char* kPointer[] = {"X       ", "XX      ", "XoX     ", "XooX    ", "XoooX   ",
                                    "XooooX  ", "XoooooX ", "XooooooX", "XooooXXX", "XoXooX  ",
                                    "XX XooX ", "X  XooX ", "    XooX", "     XX "};
constexpr uint8_t kPointerBody = 255, kPointerOutline = 0;

}  // namespace

void Mouse::host_pointer_moved(double newX, double newY) {
    newX = std::clamp(newX, 0.0, kHostMaxX);
    newY = std::clamp(newY, 0.0, kHostMaxY);
    const double dx = newX - hostX, dy = newY - hostY;
    hostX = newX;
    hostY = newY;
    if (sensitivity == kOneToOneSensitivity) {
        x = newX * 2;
        y = newY;
    } else {
        const double scale = double(sensitivity) / kOneToOneSensitivity;
        x = std::clamp(x + dx * 2 * scale, 0.0, double(mouse::kMaxX));
        y = std::clamp(y + dy * scale, 0.0, double(mouse::kMaxY));
        // The next motion starts from where the driver's pointer now stands; the window
        // moves the host pointer there too, so every corner stays within reach.
        hostX = x / 2;
        hostY = y;
    }
    changed = true;
}

bool Mouse::host_button(int button, bool down) {
    const uint16_t bit = static_cast<uint16_t>(1u << button);
    const uint16_t before = buttons;
    buttons = down ? (buttons | bit) : (buttons & ~bit);
    if (buttons == before) return false;
    changed = true;
    return true;
}

void Mouse::draw_pointer(Picture& picture) const {
    if (!visible()) return;
    const int px0 = static_cast<int>(x) / 2, py0 = static_cast<int>(y);
    for (int row = 0; row < int(std::size(kPointer)); ++row)
        for (int col = 0; kPointer[row][col]; ++col) {
            const char c = kPointer[row][col];
            const int px = px0 + col, py = py0 + row;
            if (c == ' ' || px >= picture.width || py >= picture.height) continue;
            const uint8_t v = c == 'o' ? kPointerBody : kPointerOutline;
            uint8_t* rgb = &picture.rgb[(size_t(py) * picture.width + px) * 3];
            rgb[0] = rgb[1] = rgb[2] = v;
        }
}

namespace mouse {

uint16_t reset() {
    auto& s = machine().mouse;
    if (!s.installed) return 0;
    // The driver's state at power-on (hidden, centred, speed 50); buttons held and an unread
    // change stay as they are.
    Mouse fresh;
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
    if (!m.mouse.changed) m.clock.idle_poll();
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

}  // namespace mouse

}  // namespace host
