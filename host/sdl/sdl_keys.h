// The PC keyboard's set-1 scan codes of SDL's physical keys.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace host {

// The make code of `key` and whether the keyboard sends it after an E0h prefix (the grey
// keys, right Ctrl and Alt, keypad Enter and /). False for keys a PC keyboard lacks.
bool pc_scan_code(SDL_Scancode key, uint8_t& scan, bool& extended);

}  // namespace host
