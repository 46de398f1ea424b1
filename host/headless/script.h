// Scenario scripts: the input and snapshots of a headless run, as timed events.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "../script_place.h"

namespace host {

struct ScriptEvent {
    enum class Kind { move, button, key, pause, snapshot, textDump, close };
    Kind kind = Kind::move;
    int64_t timeUs = 0;     // when it happens on the virtual clock
    int x = 0, y = 0;       // move: screen pixel (0..319, 0..199)
    int button = 0;         // button: 0 left, 1 right
    bool down = false;      // button or key pressed (true) or released (pause: always a press)
    uint8_t scan = 0;       // key: set-1 make code
    bool extended = false;  // key: sent with the E0h prefix
    std::string path;       // snapshot / textDump file
    int line = 0;           // script line it came from
};

struct Script {
    std::vector<ScriptEvent> events;  // in time order
    int64_t endUs = 0;                // the script's last moment (after its final wait)
};

// Parses a script (see docs/host.md); `move` and `click` may name one of `places` instead of
// giving x and y. On a line it cannot read, returns false with `error` = "script line N: ..."
// and nothing else.
bool parse_script(const std::string& text, Script& script, std::string& error,
                  const ScriptPlaces& places = {});

}  // namespace host
