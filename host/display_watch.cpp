#include "display_watch.h"

#include <cstring>

#include "machine.h"

namespace host {

namespace {

template <typename T>
void append(std::vector<uint8_t>& out, const T& value) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&value);
    out.insert(out.end(), bytes, bytes + sizeof value);
}

// Everything Machine::render reads besides the bulk of video memory.
std::vector<uint8_t> display_state(const Machine& m, int64_t tick) {
    std::vector<uint8_t> s;
    append(s, m.vga.mode);
    const bool graphics = m.vga.mode == kGraphicsMode;
    if (graphics) {
        append(s, m.vga.chain4());
        append(s, m.vga.displayedStart);
        append(s, m.vga.crtc[vga::kCrtcOffset]);
        append(s, m.dac.pelMask);
        append(s, m.dac.rgb);
        const bool pointer = m.mouse.visible();
        append(s, pointer);
        if (pointer) {
            append(s, static_cast<int>(m.mouse.x) / 2);
            append(s, static_cast<int>(m.mouse.y));
        }
    } else {
        append(s, m.text.attrs);
        append(s, m.text.cursorVisible);
        append(s, m.text.column);
        append(s, m.text.row);
        append(s, tick / kCursorBlinkTicks % 2);
    }
    return s;
}

}  // namespace

bool DisplayWatch::changed(const Machine& m, int64_t tick) {
    const uint8_t* memory = nullptr;
    size_t size = 0;
    if (m.vga.mode != kGraphicsMode) {
        memory = &m.text.chars[0][0];
        size = sizeof m.text.chars;
    } else if (m.vga.chain4()) {
        memory = m.vga.linear.data();
        size = m.vga.linear.size();
    } else {
        memory = &m.vga.planes[0][0];
        size = sizeof m.vga.planes;
    }
    std::vector<uint8_t> state = display_state(m, tick);
    const bool same = primed_ && state == state_ && memory_.size() == size &&
                      std::memcmp(memory_.data(), memory, size) == 0;
    graphics_ = m.vga.mode == kGraphicsMode;
    unchanged_ = same ? unchanged_ + 1 : 0;
    if (same) return false;
    primed_ = true;
    state_ = std::move(state);
    memory_.assign(memory, memory + size);
    return true;
}

}  // namespace host
