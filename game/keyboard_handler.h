// The game's own interrupt-9 handler: fifteen key flags, 1 while the key is held.
#pragma once

#include <cstdint>

namespace game {

// Keeps the interrupt-9 handler installed now and puts keyboard_handler in its place.
void install_keyboard_handler();
// Puts back the handler that was installed before install_keyboard_handler.
void remove_keyboard_handler();
// The interrupt handler: reads port 60h, acknowledges the keyboard and the interrupt
// controller, then applies the code to the key flags.
void keyboard_handler();
// Looks `code` up in the code table and stores its value in its flag; other codes
// (prefixes E0h/E1h, letters, function keys...) change nothing.
void apply_scan_code(uint8_t code);

}  // namespace game
