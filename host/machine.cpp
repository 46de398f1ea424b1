#include "machine.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "cp437.h"
#include "dac.h"
#include "key_names.h"
#include "mouse.h"
#include "rom_font.h"
#include "text_screen.h"

namespace host {

namespace {

thread_local Machine* g_machine = nullptr;

constexpr int64_t kTypematicDelayUs = 500000;  // first repeat after half a second
constexpr int64_t kTypematicRateUs = 92000;    // then about 10.9 a second
constexpr uint8_t kBreakBit = 0x80;
constexpr uint8_t kExtendedPrefix = 0xE0;

constexpr uint8_t kScanCtrl = 0x1D, kScanLeftShift = 0x2A, kScanRightShift = 0x36, kScanAlt = 0x38,
                  kScanCapsLock = 0x3A, kScanKeypadMinus = 0x4A, kScanKeypadPlus = 0x4E,
                  kScanEnter = 0x1C, kScanSlash = 0x35;

// A text cell on the display: 8 pixels wide, the font's 8 rows each shown twice.
constexpr int kCellWidth = 8;
constexpr int kCellHeight = 16;
// Pixel rows of a cell the underline cursor lights.
constexpr int kCursorTop = 13, kCursorBottom = 14;

// CGA text colours as 8-bit RGB.
constexpr uint8_t kTextColours[16][3] = {
    {0, 0, 0},     {0, 0, 170},     {0, 170, 0},    {0, 170, 170},  {170, 0, 0},   {170, 0, 170},
    {170, 85, 0},  {170, 170, 170}, {85, 85, 85},   {85, 85, 255},  {85, 255, 85}, {85, 255, 255},
    {255, 85, 85}, {255, 85, 255},  {255, 255, 85}, {255, 255, 255}};

// The mouse pointer: an arrow, 'X' black outline, 'o' white body.
constexpr const char* kPointer[] = {"X       ", "XX      ", "XoX     ", "XooX    ", "XoooX   ",
                                    "XooooX  ", "XoooooX ", "XooooooX", "XooooXXX", "XoXooX  ",
                                    "XX XooX ", "X  XooX ", "    XooX", "     XX "};

}  // namespace

Machine& machine() {
    if (!g_machine) {
        std::cerr << "host: no machine is running\n";
        std::abort();
    }
    return *g_machine;
}

void set_machine(Machine* m) {
    g_machine = m;
}

const std::array<std::array<uint8_t, 3>, 256>& default_vga_palette() {
    static const auto palette = [] {
        std::array<std::array<uint8_t, 3>, 256> p{};
        constexpr uint8_t ega[16][3] = {{0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},
                                        {42, 0, 0},   {42, 0, 42},  {42, 21, 0},  {42, 42, 42},
                                        {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
                                        {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63}};
        for (int i = 0; i < 16; ++i) p[i] = {ega[i][0], ega[i][1], ega[i][2]};
        constexpr uint8_t greys[16] = {0, 5, 8, 11, 14, 17, 20, 24, 28, 32, 36, 40, 45, 50, 56, 63};
        for (int i = 0; i < 16; ++i) p[16 + i] = {greys[i], greys[i], greys[i]};
        // Nine groups of 24 hues: three intensities times three saturations, each group
        // a ring through blue, magenta, red, yellow, green and cyan over five levels.
        constexpr uint8_t levels[9][5] = {
            {0, 16, 31, 47, 63}, {31, 39, 47, 55, 63}, {45, 49, 54, 58, 63},
            {0, 7, 14, 21, 28},  {14, 17, 21, 24, 28}, {20, 22, 24, 26, 28},
            {0, 4, 8, 12, 16},   {8, 10, 12, 14, 16},  {11, 12, 13, 15, 16}};
        constexpr uint8_t ring[24][3] = {
            {0, 0, 4}, {1, 0, 4}, {2, 0, 4}, {3, 0, 4}, {4, 0, 4}, {4, 0, 3}, {4, 0, 2}, {4, 0, 1},
            {4, 0, 0}, {4, 1, 0}, {4, 2, 0}, {4, 3, 0}, {4, 4, 0}, {3, 4, 0}, {2, 4, 0}, {1, 4, 0},
            {0, 4, 0}, {0, 4, 1}, {0, 4, 2}, {0, 4, 3}, {0, 4, 4}, {0, 3, 4}, {0, 2, 4}, {0, 1, 4}};
        for (int g = 0; g < 9; ++g)
            for (int h = 0; h < 24; ++h)
                p[32 + g * 24 + h] = {levels[g][ring[h][0]], levels[g][ring[h][1]],
                                      levels[g][ring[h][2]]};
        return p;
    }();
    return palette;
}

std::vector<uint8_t> VgaState::displayed_indices() const {
    if (chain4()) return {linear.begin(), linear.begin() + vga::kLinearSize};
    std::vector<uint8_t> indices(vga::kLinearSize);
    const int pitch = crtc[vga::kCrtcOffset] * 2;
    for (int y = 0; y < vga::kHeight; ++y)
        for (int x = 0; x < vga::kWidth; ++x)
            indices[size_t(y) * vga::kWidth + x] =
                planes[x & 3][static_cast<uint16_t>(displayedStart + y * pitch + x / 4)];
    return indices;
}

void TextState::clear() {
    for (auto& line : chars) line.fill(' ');
    for (auto& line : attrs) line.fill(text::kDefaultAttribute);
    column = row = 0;
}

Machine::Machine(const RunOptions& options, std::unique_ptr<Backend> backend)
    : options_(options), backend_(std::move(backend)) {
    mouse.installed = options.mousePresent;
    vga.sequencer[vga::kSeqMemoryMode] = 0x0E;
    vga.sequencer[vga::kSeqMapMask] = 0x0F;
    vga.graphics[vga::kGcBitMask] = 0xFF;
    vga.crtc[vga::kCrtcOffset] = 0x28;
    text.clear();
    dac.rgb = default_vga_palette();
    mixer[0x80] = 0x02;  // IRQ 5
    mixer[0x81] = 0x22;  // 8-bit DMA 1, 16-bit DMA 5
}

Machine::~Machine() {
    for (auto& [handle, open] : files)
        if (open.file) std::fclose(open.file);
}

void Machine::sync() {
    backend_->pump(*this);
    const int64_t now = now_us();
    // Typematic repeat of the last key pressed, as the keyboard itself sends it.
    while (keyboard.repeatScan >= 0 && keyboard.nextRepeatUs <= now) {
        if (keyboard.repeatScan & 0x100) keyboard.raw.push_back(kExtendedPrefix);
        keyboard.raw.push_back(static_cast<uint8_t>(keyboard.repeatScan & 0xFF));
        keyboard.nextRepeatUs += kTypematicRateUs;
    }
    deliver_keyboard_bytes();
    const int64_t tick = tick_of(now);
    if (tick != lastTick) {
        lastTick = tick;
        vga.displayedStart = static_cast<uint16_t>((vga.crtc[vga::kCrtcStartHigh] << 8) |
                                                   vga.crtc[vga::kCrtcStartLow]);
        ++presentedTicks;
        backend_->present(*this);
    }
}

void Machine::sleep_until(int64_t deadline, bool wakeOnInput) {
    input_arrived = false;
    for (;;) {
        sync();
        const int64_t now = now_us();
        if (now >= deadline || (wakeOnInput && input_arrived)) return;
        const int64_t nextTick = tick_start(tick_of(now) + 1);
        backend_->wait(std::min(deadline, nextTick), wakeOnInput);
    }
}

void Machine::idle_poll() {
    if (backend_->script_finished(now_us())) throw ScriptEnded{};
    const int64_t limit = options_.maxVirtualMs;
    if (limit > 0 && now_us() >= limit * 1000) throw ScriptEnded{};
    sleep_until(tick_start(tick_of(now_us()) + 1), true);
}

void Machine::host_pointer_moved(double x, double y) {
    x = std::clamp(x, 0.0, 319.999);
    y = std::clamp(y, 0.0, 199.999);
    const double dx = x - mouse.hostX, dy = y - mouse.hostY;
    mouse.hostX = x;
    mouse.hostY = y;
    if (mouse.sensitivity == kOneToOneSensitivity) {
        mouse.x = x * 2;
        mouse.y = y;
    } else {
        const double scale = double(mouse.sensitivity) / kOneToOneSensitivity;
        mouse.x = std::clamp(mouse.x + dx * 2 * scale, 0.0, double(mouse::kMaxX));
        mouse.y = std::clamp(mouse.y + dy * scale, 0.0, double(mouse::kMaxY));
        // The next motion starts from where the driver's pointer now stands; the window
        // moves the host pointer there too, so every corner stays within reach.
        mouse.hostX = mouse.x / 2;
        mouse.hostY = mouse.y;
    }
    mouse.changed = true;
    input_arrived = true;
}

void Machine::host_button(int button, bool down) {
    const uint16_t bit = static_cast<uint16_t>(1u << button);
    const uint16_t before = mouse.buttons;
    mouse.buttons = down ? (mouse.buttons | bit) : (mouse.buttons & ~bit);
    if (mouse.buttons != before) {
        mouse.changed = true;
        input_arrived = true;
    }
}

void Machine::host_key(uint8_t scan, bool extended, bool down) {
    if (extended) keyboard.raw.push_back(kExtendedPrefix);
    keyboard.raw.push_back(down ? scan : static_cast<uint8_t>(scan | kBreakBit));
    start_repeat(scan, extended, down);
    input_arrived = true;
}

void Machine::start_repeat(uint8_t scan, bool extended, bool down) {
    const int id = scan | (extended ? 0x100 : 0);
    if (down) {
        if (keyboard.repeatScan != id) {
            keyboard.repeatScan = id;
            keyboard.nextRepeatUs = now_us() + kTypematicDelayUs;
        }
    } else if (keyboard.repeatScan == id) {
        keyboard.repeatScan = -1;
    }
}

void Machine::deliver_keyboard_bytes() {
    while (!keyboard.raw.empty()) {
        const uint8_t byte = keyboard.raw.front();
        keyboard.raw.pop_front();
        keyboard.port60 = byte;
        if (keyboard.int9)
            keyboard.int9();
        else
            bios_translate(byte);
    }
}

void Machine::bios_translate(uint8_t byte) {
    if (byte == kExtendedPrefix) {
        e0Pending_ = true;
        return;
    }
    const bool extended = e0Pending_;
    e0Pending_ = false;
    const bool down = (byte & kBreakBit) == 0;
    const uint8_t scan = byte & 0x7F;
    auto& k = keyboard;
    switch (scan) {
        case kScanCtrl:
            k.ctrl = down;
            return;
        case kScanAlt:
            k.alt = down;
            return;
        case kScanLeftShift:
            if (!extended) k.leftShift = down;  // E0 2A is a keyboard's fake shift
            return;
        case kScanRightShift:
            if (!extended) k.rightShift = down;
            return;
        case kScanCapsLock:
            if (down) k.capsLock = !k.capsLock;
            return;
        default:
            break;
    }
    if (!down) return;
    const bool shift = k.leftShift || k.rightShift;
    char ch = 0;
    if (extended) {
        if (scan == kScanEnter) ch = 13;
        if (scan == kScanSlash) ch = '/';
    } else if (scan < kMainBlockEnd) {
        ch = shift ? key_chars(scan).shifted : key_chars(scan).plain;
        if (ch >= 'a' && ch <= 'z' && k.capsLock)
            ch = static_cast<char>(ch - 'a' + 'A');
        else if (ch >= 'A' && ch <= 'Z' && k.capsLock)
            ch = static_cast<char>(ch - 'A' + 'a');
    } else if (scan == kScanKeypadMinus) {
        ch = '-';
    } else if (scan == kScanKeypadPlus) {
        ch = '+';
    }
    if (k.alt && ch > ' ') ch = 0;  // Alt+key: extended code
    if (k.ctrl && ch) {
        const char upper = (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 32) : ch;
        if (upper >= '@' && upper <= '_')
            ch = static_cast<char>(upper - '@');
        else if (ch != 13 && ch != 8 && ch != 27)
            ch = 0;
    }
    if (ch) {
        k.buffer.push_back(static_cast<uint8_t>(ch));
    } else {
        k.buffer.push_back(0x00);
        k.buffer.push_back(scan);
    }
    input_arrived = true;
}

Picture Machine::render(bool withPointer) {
    Picture f;
    if (vga.mode != kGraphicsMode) {
        constexpr int kTextWidth = text::kColumns * kCellWidth;
        f.width = kTextWidth;
        f.height = text::kRows * kCellHeight;
        f.rgb.assign(size_t(f.width) * f.height * 3, 0);
        const bool blinkOn = (tick_of(now_us()) / kCursorBlinkTicks) % 2 == 0;
        for (int row = 0; row < text::kRows; ++row)
            for (int col = 0; col < text::kColumns; ++col) {
                const uint8_t attr = text.attrs[row][col];
                const uint8_t* glyph = rom_glyph(text.chars[row][col]);
                const bool cursorHere =
                    text.cursorVisible && row == text.row && col == text.column && blinkOn;
                for (int y = 0; y < kCellHeight; ++y) {
                    const uint8_t bits = glyph[y / 2];
                    for (int x = 0; x < kCellWidth; ++x) {
                        bool on = (bits >> (7 - x)) & 1;
                        if (cursorHere && y >= kCursorTop && y <= kCursorBottom) on = true;
                        const uint8_t* c = kTextColours[on ? (attr & 0x0F) : ((attr >> 4) & 0x07)];
                        uint8_t* px = &f.rgb[(size_t(row * kCellHeight + y) * kTextWidth +
                                              col * kCellWidth + x) *
                                             3];
                        px[0] = c[0];
                        px[1] = c[1];
                        px[2] = c[2];
                    }
                }
            }
        return f;
    }
    f.width = vga::kWidth;
    f.height = vga::kHeight;
    f.rgb.resize(size_t(vga::kLinearSize) * 3);
    std::array<std::array<uint8_t, 3>, 256> rgb8;
    for (int i = 0; i < 256; ++i)
        for (int c = 0; c < 3; ++c) rgb8[i][c] = host::dac::to_8bit(dac.rgb[i][c]);
    const std::vector<uint8_t> indices = vga.displayed_indices();
    for (size_t i = 0; i < indices.size(); ++i) {
        const auto& c = rgb8[indices[i] & dac.pelMask];
        uint8_t* px = &f.rgb[i * 3];
        px[0] = c[0];
        px[1] = c[1];
        px[2] = c[2];
    }
    if (withPointer && mouse.visible()) {
        const int px0 = static_cast<int>(mouse.x) / 2, py0 = static_cast<int>(mouse.y);
        for (int row = 0; row < int(std::size(kPointer)); ++row)
            for (int col = 0; kPointer[row][col]; ++col) {
                const char c = kPointer[row][col];
                const int x = px0 + col, y = py0 + row;
                if (c == ' ' || x >= 320 || y >= 200) continue;
                const uint8_t v = c == 'o' ? 255 : 0;
                uint8_t* px = &f.rgb[(size_t(y) * 320 + x) * 3];
                px[0] = px[1] = px[2] = v;
            }
    }
    return f;
}

void Machine::echo(const std::string& utf8) {
    output += utf8;
    if (options_.echoText) {
        std::cout << utf8;
        std::cout.flush();
    }
}

}  // namespace host
