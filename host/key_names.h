// Names of PC keys, their set-1 scan codes and the characters they type, for scripts, the
// backends and the BIOS keyboard.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace host {

struct KeyCode {
    uint8_t scan = 0;       // set-1 make code
    bool extended = false;  // sent with an E0h prefix (grey keys)
    bool shift = false;     // typing this character needs Shift held (for `type`)
    bool pause = false;     // the Pause key: a press sends kPauseSequence, a release nothing
};

// What the Pause key sends when pressed: E1h 1Dh 45h, then E1h 9Dh C5h, all at once and never
// repeated; its release sends nothing.
constexpr uint8_t kPauseSequence[] = {0xE1, 0x1D, 0x45, 0xE1, 0x9D, 0xC5};

// The characters a main-block key types on a US keyboard, without and with Shift (0: none).
struct KeyChars {
    char plain, shifted;
};
constexpr uint8_t kMainBlockEnd = 0x3A;  // the main block's make codes are 00h..39h
// The characters of the key with make code `scan`; {0, 0} outside the main block.
KeyChars key_chars(uint8_t scan);

// A key by name: "Esc", "Enter", "Up", "KP8", "Ctrl", "RCtrl", "F1", "A", "7", "\\" ...
// Names are case-insensitive; single characters name the key that types them.
std::optional<KeyCode> key_by_name(const std::string& name);
// The key (and Shift) that types printable ASCII character `c` on a US keyboard.
std::optional<KeyCode> key_for_char(char c);

}  // namespace host
