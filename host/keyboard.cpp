/*
 * Models the keyboard device and the BIOS interrupt-9 handler. host_key, host_pause and
 * repeat_until append set-1 bytes to a raw queue. deliver drains that queue through port 60h,
 * either into the program's handler or into bios_translate, which tracks shift states and prefixes
 * and fills the key buffer that take_key empties. The functions in host::keyboard reach the same
 * Keyboard through machine().
 */
#include "keyboard.h"

#include <iterator>

#include "key_names.h"
#include "machine.h"

namespace host {

namespace {

constexpr int64_t kTypematicDelayUs = 500000;  // first repeat after half a second
// 1000000 / 92000 is about 10.87 repeats a second.
constexpr int64_t kTypematicRateUs = 92000;    // then about 10.9 a second
constexpr uint8_t kBreakBit = 0x80;
constexpr uint8_t kExtendedPrefix = 0xE0;
constexpr uint8_t kPausePrefix = 0xE1;     // starts each half of the Pause key's sequence
constexpr int kPauseHalfBytes = 2;         // bytes after each E1h prefix
// Sits above any byte value, so one int holds both the scan code and the extended flag.
constexpr int kExtendedRepeatBit = 0x100;  // marks an E0-prefixed key in repeatScan_

constexpr uint8_t kScanCtrl = 0x1D, kScanLeftShift = 0x2A, kScanRightShift = 0x36, kScanAlt = 0x38,
                  kScanCapsLock = 0x3A, kScanKeypadMinus = 0x4A, kScanKeypadPlus = 0x4E,
                  kScanEnter = 0x1C, kScanSlash = 0x35;

}  // namespace

void Keyboard::host_key(uint8_t scan, bool extended, bool down, int64_t now_us) {
    if (extended) raw_.push_back(kExtendedPrefix);
    raw_.push_back(down ? scan : static_cast<uint8_t>(scan | kBreakBit));
    // For example grey Up (48h with E0h) gets id 148h, distinct from keypad 8 at 48h.
    const int id = scan | (extended ? kExtendedRepeatBit : 0);
    if (down) {
        // Another press of the key already repeating keeps its schedule; a different key takes the
        // repeat over with a fresh half-second delay.
        if (repeatScan_ != id) {
            repeatScan_ = id;
            nextRepeatUs_ = now_us + kTypematicDelayUs;
        }
    } else if (repeatScan_ == id) {
        repeatScan_ = -1;
    }
}

void Keyboard::host_pause() {
    raw_.insert(raw_.end(), std::begin(kPauseSequence), std::end(kPauseSequence));
    repeatScan_ = -1;
}

void Keyboard::repeat_until(int64_t now_us) {
    // Catches up on every due repeat, make code only: a key pressed at 0 and polled at 684000 gets
    // repeats at 500000, 592000 and 684000.
    while (repeatScan_ >= 0 && nextRepeatUs_ <= now_us) {
        if (repeatScan_ & kExtendedRepeatBit) raw_.push_back(kExtendedPrefix);
        raw_.push_back(static_cast<uint8_t>(repeatScan_ & 0xFF));
        nextRepeatUs_ += kTypematicRateUs;
    }
}

bool Keyboard::deliver() {
    bool keyBuffered = false;
    while (!raw_.empty()) {
        const uint8_t byte = raw_.front();
        raw_.pop_front();
        // Set before each handler call, so the handler reads the byte it is called for.
        port60 = byte;
        // With a program handler installed, bios_translate sees no bytes, so its shift and prefix
        // states are not updated meanwhile.
        if (int9)
            int9();
        else if (bios_translate(byte))
            keyBuffered = true;
    }
    return keyBuffered;
}

uint8_t Keyboard::take_key() {
    // Callers check key_waiting first, since the deque must not be empty here.
    const uint8_t code = buffer_.front();
    buffer_.pop_front();
    return code;
}

bool Keyboard::bios_translate(uint8_t byte) {
    // The BIOS passes over the Pause key's bytes: its 1Dh/9Dh are no Ctrl key and its 45h is
    // no key for the buffer.
    if (byte == kPausePrefix) {
        // The two bytes after each E1h are passed over, so both halves of the Pause sequence are
        // swallowed.
        e1Skip_ = kPauseHalfBytes;
        e0Pending_ = false;
        return false;
    }
    if (e1Skip_ > 0) {
        --e1Skip_;
        return false;
    }
    if (byte == kExtendedPrefix) {
        e0Pending_ = true;
        return false;
    }
    // An E0h prefix applies to the next byte only.
    const bool extended = e0Pending_;
    e0Pending_ = false;
    const bool down = (byte & kBreakBit) == 0;
    const uint8_t scan = byte & 0x7F;
    switch (scan) {
        case kScanCtrl:
            ctrl_ = down;
            return false;
        case kScanAlt:
            alt_ = down;
            return false;
        case kScanLeftShift:
            if (!extended) leftShift_ = down;  // E0 2A is a keyboard's fake shift
            return false;
        case kScanRightShift:
            if (!extended) rightShift_ = down;
            return false;
        case kScanCapsLock:
            // Toggles on each make code, including typematic repeats of the key.
            if (down) capsLock_ = !capsLock_;
            return false;
        default:
            break;
    }
    // Break codes of keys other than the modifiers change nothing.
    if (!down) return false;
    const bool shift = leftShift_ || rightShift_;
    char ch = 0;
    // Of the grey keys only keypad Enter and keypad slash type a character; the others go in as
    // 00h and their scan code.
    if (extended) {
        if (scan == kScanEnter) ch = 13;
        if (scan == kScanSlash) ch = '/';
    } else if (scan < kMainBlockEnd) {
        ch = shift ? key_chars(scan).shifted : key_chars(scan).plain;
        // Caps Lock inverts a letter's case against Shift: Shift+A with Caps Lock on gives 'a'.
        if (ch >= 'a' && ch <= 'z' && capsLock_)
            ch = static_cast<char>(ch - 'a' + 'A');
        else if (ch >= 'A' && ch <= 'Z' && capsLock_)
            ch = static_cast<char>(ch - 'A' + 'a');
    } else if (scan == kScanKeypadMinus) {
        ch = '-';
    } else if (scan == kScanKeypadPlus) {
        ch = '+';
    }
    // Space and control characters (Enter, Tab, Backspace, Esc) survive Alt; printable ones become
    // extended codes.
    if (alt_ && ch > ' ') ch = 0;  // Alt+key: extended code
    // Ctrl maps '@'..'_' (letters first made upper case) to 0..31, e.g. Ctrl+C: 'c' becomes 'C'
    // (43h), minus 40h gives 3. Enter, Backspace and Esc keep their codes, and anything else
    // becomes an extended code.
    if (ctrl_ && ch) {
        const char upper = (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 32) : ch;
        if (upper >= '@' && upper <= '_')
            ch = static_cast<char>(upper - '@');
        else if (ch != 13 && ch != 8 && ch != 27)
            ch = 0;
    }
    // A key without a character goes in as two bytes, e.g. F1 gives 00h then 3Bh; the extended
    // flag is not kept in the buffer.
    if (ch) {
        buffer_.push_back(static_cast<uint8_t>(ch));
    } else {
        buffer_.push_back(0x00);
        buffer_.push_back(scan);
    }
    // True for every make code of a non-modifier key, including keys that type no character.
    return true;
}

namespace keyboard {

InterruptHandler get_int9_vector() {
    return machine().keyboard.int9;
}

void set_int9_vector(InterruptHandler handler) {
    machine().keyboard.int9 = handler;
}

uint8_t read_data_port() {
    return machine().keyboard.port60;
}

uint8_t read_control_port() {
    return machine().keyboard.port61;
}

void write_control_port(uint8_t value) {
    machine().keyboard.port61 = value;
}

// There is no interrupt controller state to reset, so the write has no effect.
void end_of_interrupt() {}

}  // namespace keyboard

}  // namespace host
