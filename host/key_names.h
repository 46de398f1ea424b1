// Names of PC keys and their set-1 scan codes, for scripts and the backends.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace host {

struct KeyCode {
    uint8_t scan = 0;       // set-1 make code
    bool extended = false;  // sent with an E0h prefix (grey keys)
    bool shift = false;     // typing this character needs Shift held (for `type`)
};

// A key by name: "Esc", "Enter", "Up", "KP8", "Ctrl", "RCtrl", "F1", "A", "7", "\\" ...
// Names are case-insensitive; single characters name the key that types them.
std::optional<KeyCode> key_by_name(const std::string& name);
// The key (and Shift) that types printable ASCII character `c` on a US keyboard.
std::optional<KeyCode> key_for_char(char c);

}  // namespace host
