/*
 * Tells whether the machine's display differs from the snapshot taken at the last change, without
 * drawing it. `changed` serialises the registers the renderer reads (mode, palette, pointer or
 * cursor) and copies the video memory the picture comes from; both checks go through `shows_kept`,
 * which compares these against the snapshot. `stands_still` only reads: it needs enough unchanged
 * graphics answers from `changed` in a row, so `changed` must be called first.
 */
#include "display_watch.h"

#include <cstring>
#include <utility>

#include "machine.h"

namespace host {

namespace {

template <typename T>
void append(std::vector<uint8_t>& out, const T& value) {
    // Appends the raw bytes of `value`, so states are compared byte for byte.
    const auto* bytes = reinterpret_cast<const uint8_t*>(&value);
    out.insert(out.end(), bytes, bytes + sizeof value);
}

// Everything Machine::render reads besides the bulk of video memory.
std::vector<uint8_t> display_state(const Machine& m, int64_t tick) {
    std::vector<uint8_t> s;
    // The mode goes first, so a mode switch alone changes the state.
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
            // X is halved first, so a move from 100 to 101 counts as no change.
            append(s, static_cast<int>(m.mouse.x) / 2);
            append(s, static_cast<int>(m.mouse.y));
        }
    } else {
        append(s, m.text.attrs);
        append(s, m.text.cursorVisible);
        append(s, m.text.column);
        append(s, m.text.row);
        // This flips every kCursorBlinkTicks ticks, so the text state changes on its own.
        append(s, tick / kCursorBlinkTicks % 2);
    }
    return s;
}

// The memory the picture of `m` comes from: text cells, chained or unchained video memory.
std::pair<const uint8_t*, size_t> display_memory(const Machine& m) {
    if (m.vga.mode != kGraphicsMode) return {&m.text.chars[0][0], sizeof m.text.chars};
    if (m.vga.chain4()) return {m.vga.linear.data(), m.vga.linear.size()};
    return {&m.vga.planes[0][0], sizeof m.vga.planes};
}

}  // namespace

bool DisplayWatch::shows_kept(const Machine& m, int64_t tick, std::vector<uint8_t>& state) const {
    const auto [memory, size] = display_memory(m);
    state = display_state(m, tick);
    // `primed_` is false until the first `changed`, so that call answers true; the size test keeps
    // memcmp in bounds when the memory region switches between modes.
    return primed_ && state == state_ && memory_.size() == size &&
           std::memcmp(memory_.data(), memory, size) == 0;
}

bool DisplayWatch::changed(const Machine& m, int64_t tick) {
    std::vector<uint8_t> state;
    const bool same = shows_kept(m, tick, state);
    graphics_ = m.vga.mode == kGraphicsMode;
    // Counts answers in a row that found nothing new; any change resets it.
    unchanged_ = same ? unchanged_ + 1 : 0;
    if (same) return false;
    primed_ = true;
    // The snapshot is replaced only on a change, so it is always the last picture answered true.
    state_ = std::move(state);
    const auto [memory, size] = display_memory(m);
    memory_.assign(memory, memory + size);
    return true;
}

bool DisplayWatch::stands_still(const Machine& m, int64_t tick) const {
    if (!graphics_ || unchanged_ < kQuietAnswers) return false;
    // A start address written since the last retrace shows at the next one.
    const uint16_t pending = static_cast<uint16_t>((m.vga.crtc[vga::kCrtcStartHigh] << 8) |
                                                   m.vga.crtc[vga::kCrtcStartLow]);
    // In unchained mode a start address not yet shown means a page flip waits for the retrace.
    if (!m.vga.chain4() && pending != m.vga.displayedStart) return false;
    std::vector<uint8_t> state;
    // Rechecks against the snapshot without updating it or the counter.
    return shows_kept(m, tick, state);
}

}  // namespace host
