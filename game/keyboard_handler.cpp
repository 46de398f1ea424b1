/*
 * Turns the raw scan codes of interrupt 9 into held-key flags in the shared state record.
 * install_keyboard_handler keeps the vector it replaces in state().keys.savedVector, which
 * remove_keyboard_handler puts back, so remove is meant to follow install. Each interrupt stores
 * the raw byte in lastCode, acknowledges the keyboard and the interrupt controller, then sets one
 * flag from the code table.
 */
#include "keyboard_handler.h"

#include "game_state.h"
#include "host/keyboard.h"

namespace game {

namespace {

constexpr uint8_t kAckSet = 0x82;  // bit 7 pulses the acknowledge, bit 1 stays set
constexpr uint8_t kAckClear = 0x7F;

// flag indexes state().keys.flags; value is 1 for a make code and 0 for its break code, which is
// the make code with bit 7 set (0x48 Up sets kKeyUp, 0xC8 clears it).
struct CodeEntry {
    uint8_t code;
    uint8_t flag;
    uint8_t value;
};

// Make codes first, then break codes, each in ascending code order.
constexpr CodeEntry kCodeTable[] = {
    {0x01, kKeyEsc, 1},       {0x1C, kKeyEnter, 1},      {0x1D, kKeyCtrl, 1},
    {0x2A, kKeyLeftShift, 1}, {0x36, kKeyRightShift, 1}, {0x38, kKeyAlt, 1},
    {0x39, kKeySpace, 1},     {0x47, kKeyHome, 1},       {0x48, kKeyUp, 1},
    {0x49, kKeyPageUp, 1},    {0x4B, kKeyLeft, 1},       {0x4D, kKeyRight, 1},
    {0x4F, kKeyEnd, 1},       {0x50, kKeyDown, 1},       {0x51, kKeyPageDown, 1},
    {0x81, kKeyEsc, 0},       {0x9C, kKeyEnter, 0},      {0x9D, kKeyCtrl, 0},
    {0xAA, kKeyLeftShift, 0}, {0xB6, kKeyRightShift, 0}, {0xB8, kKeyAlt, 0},
    {0xB9, kKeySpace, 0},     {0xC7, kKeyHome, 0},       {0xC8, kKeyUp, 0},
    {0xC9, kKeyPageUp, 0},    {0xCB, kKeyLeft, 0},       {0xCD, kKeyRight, 0},
    {0xCF, kKeyEnd, 0},       {0xD0, kKeyDown, 0},       {0xD1, kKeyPageDown, 0},
};

}  // namespace

void install_keyboard_handler() {
    state().keys.savedVector = host::keyboard::get_int9_vector();
    host::keyboard::set_int9_vector(keyboard_handler);
}

void remove_keyboard_handler() {
    host::keyboard::set_int9_vector(state().keys.savedVector);
}

void apply_scan_code(uint8_t code) {
    // A linear scan over the 30 entries; the first match is applied and the scan stops.
    for (const CodeEntry& e : kCodeTable) {
        if (e.code == code) {
            state().keys.flags[e.flag] = e.value;
            return;
        }
    }
}

void keyboard_handler() {
    state().keys.lastCode = host::keyboard::read_data_port();
    const uint8_t control = host::keyboard::read_control_port();
    host::keyboard::write_control_port(control | kAckSet);
    // The second write clears bit 7 but keeps bit 1: with control 0x00, 0x82 is written, then 0x82
    // & 0x7F = 0x02.
    host::keyboard::write_control_port((control | kAckSet) & kAckClear);
    host::keyboard::end_of_interrupt();
    apply_scan_code(static_cast<uint8_t>(state().keys.lastCode));
}

}  // namespace game
