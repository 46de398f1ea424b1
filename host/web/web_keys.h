// Browser keys to PC keys: KeyboardEvent.code names the physical key, whatever the layout.
#pragma once

#include <cstdint>
#include <string_view>

namespace host {

// The set-1 make code of the key the browser calls `code` ("KeyA", "ArrowUp", "NumpadEnter"
// ...), with `extended` true for a key that sends an E0h prefix first. False for a key the
// PC keyboard does not have.
bool web_scan_code(std::string_view code, uint8_t& scan, bool& extended);

}  // namespace host
